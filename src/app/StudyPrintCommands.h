// The print commands of the active study's window: the print dialog, the
// direct print and the preview all print the graph view's pages with the
// program's printer settings, which Print Setup changes with or without a
// study. The graph cannot be printed while the information pane fills the
// window, and nothing can be printed without a study.
#pragma once

#include "app/CommandState.h"
#include "views/GraphPrintJob.h"

#include <functional>
#include <optional>
#include <string>

class C3WaySplitterFrame;
class QPrinter;
class QWidget;

class CStudyPrintCommands {
public:
    // frame: the active study's window, or null without one; printer: the
    // program's printer settings.
    CStudyPrintCommands(C3WaySplitterFrame* frame, PrintProgramInfo program, QPrinter& printer)
        : m_frame(frame), m_program(std::move(program)), m_printer(printer)
    {
    }

    // False for a command that is not a print command, or with no study to print.
    bool OnCommand(int id, QWidget* parent) const;
    // Prints every page on the printer named, or with the program's printer
    // settings when none is; false without a study or when the printer refused.
    bool PrintTo(const std::string& printerName) const;
    // The same rule as the study window's own, so the two never disagree.
    static std::optional<CCommandState> GetCommandState(const C3WaySplitterFrame* frame, int id);

    // Sets up the printers of PrintTo once they are chosen; tests send the pages to a file.
    using PrinterSetup = std::function<void(QPrinter& printer)>;
    static PrinterSetup SetPrinterSetup(PrinterSetup setup);

private:
    C3WaySplitterFrame* m_frame;
    PrintProgramInfo m_program;
    QPrinter& m_printer;
};
