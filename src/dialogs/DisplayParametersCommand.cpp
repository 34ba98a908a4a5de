/*
 * Copies the study's display flags into the dialog, runs it, and on OK copies them back and
 * updates the views. Both copies walk one table of member pointers, so a flag added there travels
 * both ways.
 */
#include "dialogs/DisplayParametersCommand.h"

#include "dialogs/DisplayParametersDlg.h"
#include "study/MainDoc.h"

namespace {

// Each study flag with the dialog member that mirrors it.
struct FlagPair {
    BYTE CMainDoc::*flag;
    int CDisplayParametersDlg::*member;
};

constexpr FlagPair kFlags[] = {
    {&CMainDoc::m_bShowInrush, &CDisplayParametersDlg::m_bShowInrush},
    {&CMainDoc::m_bShowDamagePoint, &CDisplayParametersDlg::m_bShowDamagePoint},
    {&CMainDoc::m_bShowMaxLV3phFault, &CDisplayParametersDlg::m_bShowMaxLV3phFault},
    {&CMainDoc::m_bShowMaxLV1phEarthFault, &CDisplayParametersDlg::m_bShowMaxLV1phEarthFault},
    {&CMainDoc::m_bShowRatedPrimary, &CDisplayParametersDlg::m_bShowRatedPrimary},
    {&CMainDoc::m_bShowPsccIef, &CDisplayParametersDlg::m_bShowPsccIef},
    {&CMainDoc::m_bShowSourcePscc, &CDisplayParametersDlg::m_bShowSourcePscc},
    {&CMainDoc::m_bShowMotorStarting, &CDisplayParametersDlg::m_bShowMotorStarting},
    {&CMainDoc::m_bShowLoadCurrent, &CDisplayParametersDlg::m_bShowLoadCurrent},
};

} // namespace

void CDisplayParametersCommand::Run(CMainDoc& doc)
{
    CDisplayParametersDlg dlg;
    for (const FlagPair& pair : kFlags)
        dlg.*pair.member = doc.*pair.flag;
    // Cancel leaves the study untouched, because the dialog edits only its own members.
    if (dlg.DoModal() != QDialog::Accepted)
        return;
    // The dialog holds ints and the study BYTEs, so a nonzero member is stored as 1; a plain copy
    // would cut 256 to 0.
    for (const FlagPair& pair : kFlags)
        doc.*pair.flag = dlg.*pair.member != 0 ? 1 : 0;
    doc.UpdateAllViews(nullptr);
}
