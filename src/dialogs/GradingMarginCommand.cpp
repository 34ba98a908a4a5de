#include "dialogs/GradingMarginCommand.h"

#include "dialogs/DialogRunner.h"
#include "dialogs/GradingParametersDlg.h"
#include "study/GradingMargin.h"
#include "study/MainDoc.h"

void CGradingMarginCommand::Run(CMainDoc& doc)
{
    if (doc.m_bMarginShown) {
        doc.m_bMarginShown = 0;
    } else {
        CGradingParametersDlg dlg(&doc, doc.m_dMaxTripTime);
        if (RunModalDialog(dlg) == QDialog::Accepted) {
            doc.m_dMaxTripTime = dlg.m_dMaxTripTime;
            doc.m_nFaultType = dlg.m_nFaultType;
            doc.m_dMarginCurrent = 0.0;
            CGradingMargin(doc).FindMinimumMargin(doc.m_dMarginCurrent);
            doc.m_bMarginShown = 1;
        } else {
            doc.m_bMarginShown = 0;
        }
    }
    doc.UpdateAllViews(nullptr);
}

bool CGradingMarginCommand::UpdateEnabled(CMainDoc& doc)
{
    if (doc.CountGradingDevices() >= 2)
        return true;
    doc.m_bMarginShown = 0;
    return false;
}
