#include "formula/FormulaReporter.h"
#include "study/CableInstance.h"
#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "testsupport/TestDevices.h"
#include "views/GraphPrintCommand.h"
#include "views/GraphView.h"
#include "views/PainterPrintTarget.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using test_devices::MakeDevice;

// The page sizes of a PDF, in points, in page order.
std::vector<std::pair<int, int>> MediaBoxes(const QByteArray& pdf)
{
    std::vector<std::pair<int, int>> boxes;
    QRegularExpression box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
    for (auto it = box.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        auto match = it.next();
        boxes.emplace_back(qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble()));
    }
    return boxes;
}

class PrintCommand : public testing::Test {
protected:
    PrintCommand() : doc(&combos)
    {
        auto source = std::make_shared<CSourceInstance>();
        source->m_dVoltage = 400.0;
        doc.m_items.Add(source);
        doc.m_items.Add(MakeDevice("B1", CDevice::kindMccb, true, {{"T", "100/I", true}}));
        for (int i = 0; i < 40; ++i)
            doc.m_items.Add(std::make_shared<CCableInstance>());
        doc.SetTitle("Study.sel");
    }

    QByteArray PrintToPdf(CGraphView* view = nullptr)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&buffer);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setResolution(300);
            EXPECT_TRUE(CGraphPrintCommand(doc, view, PrintProgramInfo{"Selvane", "1.0"}).PrintOn(pdf, true));
        }
        return buffer.data();
    }

    CStudyCombos combos;
    CMainDoc doc;
};

TEST_F(PrintCommand, PdfHasTheGraphPageInLandscapeBetweenPortraitPages)
{
    auto boxes = MediaBoxes(PrintToPdf());
    // One report page, the graph, two diagram pages of 42 items.
    ASSERT_EQ(boxes.size(), 4u);
    std::pair<int, int> portrait{595, 842};
    std::pair<int, int> landscape{842, 595};
    EXPECT_EQ(boxes[0], portrait);
    EXPECT_EQ(boxes[1], landscape);
    EXPECT_EQ(boxes[2], portrait);
    EXPECT_EQ(boxes[3], portrait);
}

TEST_F(PrintCommand, PreviewShowsTheSamePagesAndTheViewIsNotPaintedMeanwhile)
{
    CGraphView view(doc);
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintPreviewWidget preview(&printer);
    bool paintedWhilePrinting = true;
    CGraphPrintCommand command(doc, &view, PrintProgramInfo{"Selvane", "1.0"});
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* p) {
        command.PrintOn(*p, CGraphPrintCommand::IsColour(*p));
        paintedWhilePrinting = false;
    });
    preview.updatePreview();
    EXPECT_FALSE(paintedWhilePrinting);
    EXPECT_EQ(preview.pageCount(), 4);
    // Once the job is over the view paints again.
    QImage image = view.grab().toImage();
    EXPECT_FALSE(image.isNull());
}

TEST_F(PrintCommand, FailingDeviceIsReportedOnceAndRemovedAfterTheJob)
{
    doc.m_items.InsertAt(1, MakeDevice("Bad", CDevice::kindMccb, true, {{"T", "FOO(1)", true}}));
    std::vector<FormulaFailure> shown;
    FormulaReporter previous = SetFormulaReporter([&shown](const FormulaFailure& f) { shown.push_back(f); });
    {
        CGraphView view(doc);
        // Twice before the event loop runs, as the preview renders its pages.
        PrintToPdf(&view);
        PrintToPdf(&view);
        EXPECT_TRUE(shown.empty()); // nothing is shown while the job runs
        EXPECT_GE(doc.FindDevice("Bad"), 0);
        QCoreApplication::processEvents();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].label, "Bad/Family");
        EXPECT_EQ(doc.FindDevice("Bad"), -1);
        EXPECT_GE(doc.FindDevice("B1"), 0);
    }
    SetFormulaReporter(previous);
}

TEST_F(PrintCommand, PrintDialogChoosesThePages)
{
    QTemporaryDir folder;
    QString path = folder.filePath("out.pdf");
    int offered = 0;
    auto previous = CGraphPrintCommand::SetPrinterQuery([&](QPrinter& printer, int pages, QWidget*) {
        offered = pages;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setResolution(150);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
        return true;
    });
    CGraphPrintCommand command(doc, nullptr, PrintProgramInfo{"Selvane", "1.0"});
    EXPECT_TRUE(command.Run(CGraphPrintCommand::Kind::print, nullptr));
    EXPECT_EQ(offered, 4);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto boxes = MediaBoxes(file.readAll());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_GT(boxes[0].first, boxes[0].second); // the graph, in landscape

    CGraphPrintCommand::SetPrinterQuery([](QPrinter&, int, QWidget*) { return false; });
    EXPECT_FALSE(command.Run(CGraphPrintCommand::Kind::print, nullptr));
    CGraphPrintCommand::SetPrinterQuery(previous);
}

TEST(PrintColour, GreyScalePrintersAreMonochrome)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setColorMode(QPrinter::Color);
    EXPECT_TRUE(CGraphPrintCommand::IsColour(printer));
    printer.setColorMode(QPrinter::GrayScale);
    EXPECT_FALSE(CGraphPrintCommand::IsColour(printer));
}

} // namespace

namespace {

// An A4 PDF at 300 dpi written into memory.
struct A4Pdf {
    A4Pdf()
    {
        buffer.open(QIODevice::WriteOnly);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
    }
    QBuffer buffer;
    QPdfWriter writer{&buffer};
};

TEST(PainterPrintTarget, EachPageTakesTheSizeOfItsOrientation)
{
    A4Pdf pdf;
    CPainterPrintTarget target(pdf.writer, true);
    DeviceCaps measured = target.MeasuringDC().GetCaps();
    EXPECT_EQ(measured.logPixelsY, 300);
    EXPECT_LT(measured.horzRes, measured.vertRes);
    CDC* portrait = target.StartPage(PageOrientation::Portrait);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->GetCaps().horzRes, measured.horzRes);
    CDC* landscape = target.StartPage(PageOrientation::Landscape);
    ASSERT_NE(landscape, nullptr);
    EXPECT_EQ(landscape->GetCaps().horzRes, measured.vertRes);
    EXPECT_EQ(landscape->GetCaps().vertRes, measured.horzRes);
    EXPECT_TRUE(landscape->IsPrinting());
    target.Finish();
}

// The diagram's units fit the page a whole number of times across and down,
// so a unit is a little more than its nominal pixels where the page is not
// a multiple of it.
TEST(PainterPrintTarget, ScaledUnitsFitThePageAWholeNumberOfTimes)
{
    A4Pdf pdf;
    CPainterPrintTarget target(pdf.writer, true);
    CDC* page = target.StartPage(PageOrientation::Portrait);
    ASSERT_NE(page, nullptr);
    const int width = page->GetCaps().horzRes;
    int unit = 9;
    while (width % unit == 0)
        ++unit;
    const CDC& scaled = target.ScaledDC(unit);
    EXPECT_DOUBLE_EQ(scaled.DeviceUnitsPerUnit(), static_cast<double>(width) / (width / unit));
    target.Finish();
}

} // namespace
