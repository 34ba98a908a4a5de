#include "app/StudyPrintCommands.h"

#include "study/CommandIds.h"
#include "views/3WaySplitterFrame.h"
#include "views/GraphPrintCommand.h"

#include "dialogs/DialogRunner.h"

#include <QPageSetupDialog>
#include <QPrinter>

#include <utility>

namespace {

CStudyPrintCommands::PrinterSetup& InstalledSetup()
{
    static CStudyPrintCommands::PrinterSetup setup;
    return setup;
}

} // namespace

CStudyPrintCommands::PrinterSetup CStudyPrintCommands::SetPrinterSetup(PrinterSetup setup)
{
    return std::exchange(InstalledSetup(), std::move(setup));
}

bool CStudyPrintCommands::OnCommand(int id, QWidget* parent) const
{
    std::optional<CCommandState> state = GetCommandState(m_frame, id);
    if (!state || !state->enabled)
        return false;
    if (id == cmd::kFilePrintSetup) {
        QPageSetupDialog dialog(&m_printer, parent);
        RunModalDialog(dialog);
        return true;
    }
    // A page range chosen for one job is not the next one's.
    m_printer.setPrintRange(QPrinter::AllPages);
    if (id == cmd::kFilePrintDirect) {
        PrintTo({});
        return true;
    }
    const auto kind = id == cmd::kFilePrint ? CGraphPrintCommand::Kind::print : CGraphPrintCommand::Kind::printPreview;
    CGraphPrintCommand(m_frame->GetDocument(), m_frame->GetGraphView(), m_program).Run(kind, parent, &m_printer);
    return true;
}

bool CStudyPrintCommands::PrintTo(const std::string& printerName) const
{
    if (!m_frame)
        return false;
    QPrinter named(QPrinter::HighResolution);
    named.setPrinterName(QString::fromStdString(printerName));
    QPrinter& printer = printerName.empty() ? m_printer : named;
    if (InstalledSetup())
        InstalledSetup()(printer);
    CGraphPrintCommand command(m_frame->GetDocument(), m_frame->GetGraphView(), m_program);
    return command.PrintOn(printer, CGraphPrintCommand::IsColour(printer));
}

std::optional<CCommandState> CStudyPrintCommands::GetCommandState(const C3WaySplitterFrame* frame, int id)
{
    switch (id) {
    case cmd::kFilePrintSetup: return CCommandState{true};
    case cmd::kFilePrint: return CCommandState{frame && frame->OnUpdateFilePrint()};
    case cmd::kFilePrintDirect:
    case cmd::kFilePrintPreview: return CCommandState{frame != nullptr};
    default: return std::nullopt;
    }
}
