// "Source Information": the utility supply's reference, voltage and fault
// level. Pscc follows the fault level and voltage when either is left, but
// may be typed over; both are kept as typed.
#pragma once

#include "dialogs/SupplyInfoDlg.h"

class CSourceDlg : public CSupplyInfoDlg {
public:
    static constexpr int kTemplateId = 106;
    static constexpr int kFaultLevelId = 1223;

    explicit CSourceDlg(QWidget* parent = nullptr);

    void OnInitDialog() override;
    bool UpdateData() override;

    double m_dFaultLevel = 0.0; // VA
    QLineEdit* m_editFaultLevel;

private:
    void RecalculatePscc();
};
