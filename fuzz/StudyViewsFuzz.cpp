// Opens arbitrary bytes as a study and shows it as the program would: the
// graph painted in colour, the study printed in monochrome, and each device's
// data sheet and settings form built. The views read everything a study file
// holds, so they are fuzzed as the readers are.
#include "formula/FormulaReporter.h"
#include "framework/MemFile.h"
#include "framework/MessageBox.h"
#include "study/MainDoc.h"
#include "study/StudyCombos.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingPrintTarget.h"
#include "views/GraphPainter.h"
#include "views/GraphPrintJob.h"
#include "views/InfoView.h"
#include "views/KeypadDlg.h"
#include "views/PainterDC.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

void StartQuietApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "StudyViewsFuzz";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });
    SetFormulaReporter([](const FormulaFailure&) {});
}

void PaintInColour(CMainDoc& doc)
{
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    CPainterDC dc(painter, DeviceCaps{96, 96, image.width(), image.height(), false});
    GraphViewState state;
    CGraphPainter(doc, state).DrawGraph(dc, GraphPaintOptions{});
}

void PrintInMonochrome(CMainDoc& doc)
{
    CRecordingPrintTarget paper(DeviceCaps{300, 300, 2480, 3508, true}, false);
    CGraphPrintJob job(doc, PrintProgramInfo{"Selvane", "1.0"});
    job.Prepare(COleDateTime(2026, 12, 31, 12, 0, 0));
    job.Run(paper);
}

void ShowEachDevice(CMainDoc& doc)
{
    CInfoView sheet(doc, "");
    CKeypadDlg form(doc);
    for (size_t item = 0; item < doc.m_items.GetSize(); ++item) {
        if (!doc.GetDeviceAt(static_cast<int>(item)))
            continue;
        doc.m_nSelected = static_cast<int32_t>(item);
        CRecordingDC dc;
        sheet.OnDraw(dc, 900, 600);
        form.OnUpdate(doc, nullptr, 0, nullptr);
    }
}

} // namespace

// Qt's font and glyph caches, and the font libraries under them, keep what a
// new text needs for the life of the process: not a leak of one input.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6Gui\nleak:libfontconfig\nleak:libharfbuzz\nleak:libfreetype\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = (StartQuietApplication(), true);
    (void)started;
    CStudyCombos combos;
    CMainDoc doc(&combos);
    CMemFile file(std::vector<unsigned char>(data, data + size), "fuzz.svs");
    if (!doc.OpenFromFile(file))
        return 0;
    PaintInColour(doc);
    PrintInMonochrome(doc);
    ShowEachDevice(doc);
    // Work a paint posted for later (a failed formula's report) is not wanted here.
    QCoreApplication::removePostedEvents(nullptr);
    return 0;
}
