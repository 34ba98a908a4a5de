/*
 * Run hides a margin that is shown; otherwise it runs the dialog, searches for the smallest margin
 * and shows it there. Cancel leaves the margin hidden.
 */
#include "dialogs/GradingMarginCommand.h"

#include "dialogs/DialogRunner.h"
#include "dialogs/GradingParametersDlg.h"
#include "study/GradingMargin.h"
#include "study/MainDoc.h"

void CGradingMarginCommand::Run(CMainDoc& doc)
{
    if (doc.IsMarginShown()) {
        doc.HideMargin();
        return;
    }
    CGradingParametersDlg dlg(&doc, doc.m_dMaxTripTime);
    if (RunModalDialog(dlg) != QDialog::Accepted) {
        doc.HideMargin();
        return;
    }
    // The search is given only the study, so the dialog's choices are stored there first.
    doc.m_dMaxTripTime = dlg.m_dMaxTripTime;
    doc.m_nFaultType = dlg.m_nFaultType;
    double smallest = 0.0;
    CGradingMargin(doc).FindMinimumMargin(smallest);
    doc.ShowMarginAt(smallest);
}

bool CGradingMarginCommand::UpdateEnabled(const CMainDoc& doc)
{
    return doc.CountGradingDevices() >= 2;
}
