#include "app/StudyPrintCommands.h"

#include "views/3WaySplitterFrame.h"
#include "views/GraphPrintCommand.h"

bool CStudyPrintCommands::OnCommand(int id, QWidget* parent) const
{
    CGraphPrintCommand::Kind kind;
    switch (id) {
    case kFilePrint: kind = CGraphPrintCommand::Kind::print; break;
    case kFilePrintDirect: kind = CGraphPrintCommand::Kind::printDirect; break;
    case kFilePrintPreview: kind = CGraphPrintCommand::Kind::printPreview; break;
    default: return false;
    }
    if (!m_frame || !GetCommandState(m_frame, id)->enabled)
        return false;
    CGraphPrintCommand(m_frame->GetDocument(), m_frame->GetGraphView(), m_program).Run(kind, parent);
    return true;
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
