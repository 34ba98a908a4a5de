/*
 * Adds a fault level to the shared supply dialog and derives Pscc from it. Leaving the fault level
 * or voltage runs RecalculatePscc, which reads the fields through UpdateData and rewrites the Pscc
 * text. OK uses the same UpdateData without recalculating, so a Pscc typed over is kept.
 */
#include "dialogs/SourceDlg.h"

#include "dialogs/DialogForm.h"
#include "dialogs/FocusLeaveWatcher.h"
#include "dialogs/ItemFields.h"
#include "dialogs/NumberField.h"
#include "framework/TextFormat.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

constexpr double kVoltAmperesPerMVA = 1000000.0;
constexpr double kLowestFaultLevel = 1.0; // MVA
constexpr double kHighestFaultLevel = 50000.0;

} // namespace

CSourceDlg::CSourceDlg(QWidget* parent)
    : CSupplyInfoDlg({"Source Information", "Source Reference", "Source Description", "Source Reference cannot be blank"},
                     parent)
{
    m_editFaultLevel = CDialogForm::AddEdit(*m_form, "Fault (MVA)", kFaultLevelId);
    // Must follow the fault level row, to keep Pscc below it, and precede the watcher, which needs
    // the m_btnCancel created here.
    FinishForm();
    auto* watcher = new CFocusLeaveWatcher(*this, m_btnCancel, [this](QWidget*) { RecalculatePscc(); });
    watcher->Watch(m_editFaultLevel);
    watcher->Watch(m_editVoltage);
}

void CSourceDlg::OnInitDialog()
{
    CSupplyInfoDlg::OnInitDialog();
    // Rounding to whole VA first hides stray fractions: 499999999.9999 VA shows as 500.
    m_editFaultLevel->setText(QString::fromStdString(CNumberField::Text(std::round(m_dFaultLevel) / kVoltAmperesPerMVA)));
    m_editPscc->setText(QString::fromStdString(CNumberField::Text(CItemFields::WholeAmperesInKiloAmperes(m_dPscc))));
}

bool CSourceDlg::UpdateData()
{
    double faultLevel = 0.0;
    if (!CSupplyInfoDlg::UpdateData() ||
        !CNumberField::Read(*m_editFaultLevel, kLowestFaultLevel, kHighestFaultLevel, faultLevel))
        return false;
    m_dFaultLevel = faultLevel * kVoltAmperesPerMVA;
    return CItemFields::ReadPscc(*m_editPscc, m_dPscc);
}

void CSourceDlg::RecalculatePscc()
{
    if (!UpdateData())
        return;
    // Three-phase current from apparent power: 500 MVA at 11000 V gives about 26243 A, shown as
    // 26.24.
    m_dPscc = m_dFaultLevel / (std::sqrt(3.0) * m_dVoltage);
    m_editPscc->setText(QString::fromStdString(Format("%.02lf", m_dPscc / CItemFields::kAmperesPerKiloAmpere)));
}
