#include "views/GraphPrintCommand.h"

#include "study/DeviceInstance.h"
#include "study/MainDoc.h"
#include "views/FormulaFailureCapture.h"
#include "views/GraphView.h"
#include "views/PainterPrintTarget.h"
#include "views/PrintFileOffer.h"
#include "views/PrintPreviewDlg.h"
#include "views/PrinterColour.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

bool AskWithPrintDialog(QPrinter& printer, int pageCount, const QString& outputFile, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    CPrintFileOffer::OfferIn(dialog, printer, outputFile);
    dialog.setMinMax(1, pageCount);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

CGraphPrintCommand::PrinterQuery& InstalledQuery()
{
    static CGraphPrintCommand::PrinterQuery query = AskWithPrintDialog;
    return query;
}

// Screen paints are held off while a job runs, so that they cannot change
// what the job is printing.
class PrintingFlag {
public:
    explicit PrintingFlag(CGraphView* view) : m_view(view)
    {
        if (m_view)
            m_view->SetPrinting(true);
    }
    // A paint held off during the job is made up for.
    ~PrintingFlag()
    {
        if (!m_view)
            return;
        m_view->SetPrinting(false);
        m_view->viewport()->update();
    }
    PrintingFlag(const PrintingFlag&) = delete;
    PrintingFlag& operator=(const PrintingFlag&) = delete;

private:
    CGraphView* m_view;
};

} // namespace

CGraphPrintCommand::PrinterQuery CGraphPrintCommand::SetPrinterQuery(PrinterQuery query)
{
    PrinterQuery previous = InstalledQuery();
    InstalledQuery() = query ? std::move(query) : AskWithPrintDialog;
    return previous;
}

bool CGraphPrintCommand::IsColour(const QPrinter& printer)
{
    PrinterColourInfo info;
    info.bitsPerPixel = printer.depth();
    info.settingsColour = printer.colorMode() == QPrinter::GrayScale ? 1 : 2;
    return IsColourPrinter(info);
}

int CGraphPrintCommand::CountPages(QPrinter& printer)
{
    CPainterPrintTarget target(printer, IsColour(printer));
    CGraphPrintJob job(m_doc, m_program);
    return job.Begin(target.MeasuringDC());
}

bool CGraphPrintCommand::PrintOn(QPagedPaintDevice& device, bool colour, int fromPage, int toPage)
{
    CPainterPrintTarget target(device, colour);
    return PrintOn(target, fromPage, toPage);
}

CGraphPrintCommand::PreviewPages CGraphPrintCommand::Preview(QPrinter& printer, double pixelRatio)
{
    CPreviewPrintTarget target(printer, IsColour(printer), CPrintPreviewDlg::kSheetLength, pixelRatio);
    PrintOn(target);
    return target.Pages();
}

bool CGraphPrintCommand::PrintOn(CPrintTarget& target, int fromPage, int toPage)
{
    CGraphPrintJob job(m_doc, m_program);
    job.Prepare(COleDateTime::GetCurrentTime());
    std::optional<FormulaFailure> failure;
    bool printed = false;
    {
        PrintingFlag printing(m_view);
        CFormulaFailureCapture capture;
        printed = job.Run(target, fromPage, toPage);
        failure = capture.Last();
    }
    if (job.FailedDevices().empty())
        return printed;
    auto devices = job.FailedDevices();
    // The command may be gone by then; the view and its document are not,
    // or the queued call is dropped with the view.
    CMainDoc* doc = &m_doc;
    CGraphView* view = m_view;
    auto remove = [doc, view, devices, failure] {
        // The preview renders its pages more than once: a device already
        // removed after an earlier rendering is neither reported nor removed again.
        std::vector<int> found;
        for (const auto& device : devices)
            for (size_t i = 0; i < doc->m_items.GetSize(); ++i)
                if (doc->m_items.GetAt(i) == device)
                    found.push_back(static_cast<int>(i));
        if (found.empty())
            return;
        if (failure)
            ReportFormulaFailure(*failure);
        if (view)
            view->clearFocus();
        doc->m_nSelected = -1;
        std::sort(found.rbegin(), found.rend());
        for (int index : found)
            doc->DeleteItem(index);
    };
    // The message and the removal wait until the job's caller is done with
    // the pages.
    if (m_view) {
        QTimer::singleShot(0, m_view, remove);
    } else {
        remove();
    }
    return printed;
}

bool CGraphPrintCommand::Run(Kind kind, QWidget* parent, QPrinter* programPrinter)
{
    QPrinter defaultPrinter(QPrinter::HighResolution);
    QPrinter& printer = programPrinter ? *programPrinter : defaultPrinter;
    if (kind == Kind::printPreview) {
        CPrintPreviewDlg preview(Preview(printer, parent ? parent->devicePixelRatioF() : 1.0), parent);
        if (preview.exec() != CPrintPreviewDlg::kPrintAnswer)
            return true;
        kind = Kind::print;
    }
    if (kind == Kind::print) {
        int pages = CountPages(printer);
        const QString outputFile = CPrintFileOffer::For(m_doc);
        // The job carries the study's name to the printer's queue.
        printer.setDocName(QFileInfo(outputFile).completeBaseName());
        if (!InstalledQuery()(printer, pages, outputFile, parent))
            return false;
    }
    int from = printer.printRange() == QPrinter::PageRange ? printer.fromPage() : 1;
    int to = printer.printRange() == QPrinter::PageRange ? printer.toPage() : 0;
    return PrintOn(printer, IsColour(printer), from, to);
}
