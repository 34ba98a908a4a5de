// The study window's print commands: File > Print asks for the printer and
// the pages, the direct print goes to the default printer, the preview shows
// on screen the pages the printer would print, each in its own orientation. The graph view is not painted while a job runs.
// Devices whose formulas fail on the graph page are left out of it; the
// failure is shown and the devices removed once the job is over.
#pragma once

#include "views/GraphPrintJob.h"
#include "views/PreviewPrintTarget.h"

#include <functional>
#include <memory>
#include <vector>

class CGraphView;
class CMainDoc;
class QPagedPaintDevice;
class QPrinter;
class QString;
class QWidget;

class CGraphPrintCommand {
public:
    enum class Kind { print, printDirect, printPreview };

    CGraphPrintCommand(CMainDoc& doc, CGraphView* view, PrintProgramInfo program)
        : m_doc(doc), m_view(view), m_program(std::move(program))
    {
    }

    // Runs the command; false when cancelled or the printer refused.
    // printer: the program's printer settings, which the print dialog
    // changes; null prints with the default printer's.
    bool Run(Kind kind, QWidget* parent, QPrinter* printer = nullptr);
    // Prints the pages from..to (0: to the last) on the device and then
    // deals with failed devices.
    bool PrintOn(QPagedPaintDevice& device, bool colour, int fromPage = 1, int toPage = 0);
    bool PrintOn(CPrintTarget& target, int fromPage = 1, int toPage = 0);
    // The pages printing on this printer makes, each in its own layout, for
    // a screen of the pixel ratio.
    using PreviewPages = std::vector<std::shared_ptr<CPreviewPrintTarget::Page>>;
    PreviewPages Preview(QPrinter& printer, double pixelRatio = 1.0);
    static bool IsColour(const QPrinter& printer);
    // The pages the study prints on this printer.
    int CountPages(QPrinter& printer);

    // How File > Print asks for the printer and pages, offering outputFile
    // for printing to a file; tests answer without a dialog.
    using PrinterQuery =
        std::function<bool(QPrinter& printer, int pageCount, const QString& outputFile, QWidget* parent)>;
    static PrinterQuery SetPrinterQuery(PrinterQuery query);

private:
    void RemoveFailedDevices(const CGraphPrintJob& job);

    CMainDoc& m_doc;
    CGraphView* m_view;
    PrintProgramInfo m_program;
};
