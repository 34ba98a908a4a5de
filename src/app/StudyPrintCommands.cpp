#include "app/StudyPrintCommands.h"

#include "views/3WaySplitterFrame.h"
#include "views/GraphPrintCommand.h"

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
    if (id == kFilePrintDirect) {
        PrintTo({});
        return true;
    }
    const auto kind = id == kFilePrint ? CGraphPrintCommand::Kind::print : CGraphPrintCommand::Kind::printPreview;
    CGraphPrintCommand(m_frame->GetDocument(), m_frame->GetGraphView(), m_program).Run(kind, parent);
    return true;
}

bool CStudyPrintCommands::PrintTo(const std::string& printerName) const
{
    if (!m_frame)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!printerName.empty())
        printer.setPrinterName(QString::fromStdString(printerName));
    if (InstalledSetup())
        InstalledSetup()(printer);
    CGraphPrintCommand command(m_frame->GetDocument(), m_frame->GetGraphView(), m_program);
    return command.PrintOn(printer, CGraphPrintCommand::IsColour(printer));
}

std::optional<CCommandState> CStudyPrintCommands::GetCommandState(const C3WaySplitterFrame* frame, int id)
{
    switch (id) {
    case kFilePrint: return CCommandState{frame && frame->OnUpdateFilePrint()};
    case kFilePrintDirect:
    case kFilePrintPreview: return CCommandState{frame != nullptr};
    default: return std::nullopt;
    }
}
