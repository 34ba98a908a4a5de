#include "dialogs/DeviceInfoDlg.h"

#include "dialogs/ControlId.h"
#include "dialogs/DialogForm.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/ItemFields.h"
#include "dialogs/NumberField.h"
#include "dialogs/TextField.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {

constexpr double kHighestCurrentKA = 1000000.0;

} // namespace

CDeviceInfoDlg::CDeviceInfoDlg(QWidget* parent)
    : QDialog(parent), m_btnDisableOC(CControlId::Set(new QCheckBox("Disable OC Settings"), kDisableOCId)),
      m_btnDisableEF(CControlId::Set(new QCheckBox("Disable EF Settings"), kDisableEFId))
{
    setWindowTitle("Device Information");
    auto* form = new QFormLayout(this);
    m_editReference = CDialogForm::AddEdit(*form, "Device Reference", kReferenceId);
    m_editPscc = CDialogForm::AddEdit(*form, "Pscc (kA)", kPsccId);
    m_editIef = CDialogForm::AddEdit(*form, "Ief (kA)", kIefId);
    form->addRow(m_btnDisableOC);
    form->addRow(m_btnDisableEF);
    CDialogForm::AddOkCancel(*this, *form, [this] { OnOK(); });
}

int CDeviceInfoDlg::DoModal()
{
    OnInitDialog();
    return RunModalDialog(*this);
}

void CDeviceInfoDlg::OnInitDialog()
{
    m_dPsccKA = CItemFields::WholeAmperesInKiloAmperes(m_dPscc);
    m_dIefKA = CItemFields::WholeAmperesInKiloAmperes(m_dIef);
    CTextField::Show(*m_editReference, m_strReference, CItemFields::kNameLimit);
    m_editPscc->setText(QString::fromStdString(CNumberField::Text(m_dPsccKA)));
    m_editIef->setText(QString::fromStdString(CNumberField::Text(m_dIefKA)));
    m_btnDisableOC->setChecked(m_bDisableOC != 0);
    m_btnDisableEF->setChecked(m_bDisableEF != 0);
    m_btnDisableEF->setEnabled(m_bHasEarthFaultSetting);
}

bool CDeviceInfoDlg::UpdateData()
{
    if (!CTextField::Read(*m_editReference, CItemFields::kNameLimit, m_strReference) ||
        !CNumberField::Read(*m_editPscc, 0.0, kHighestCurrentKA, m_dPsccKA) ||
        !CNumberField::Read(*m_editIef, 0.0, kHighestCurrentKA, m_dIefKA))
        return false;
    m_bDisableOC = m_btnDisableOC->isChecked() ? 1 : 0;
    m_bDisableEF = m_btnDisableEF->isChecked() ? 1 : 0;
    m_dPscc = CItemFields::AmperesOf(m_dPsccKA);
    m_dIef = CItemFields::AmperesOf(m_dIefKA);
    return true;
}

void CDeviceInfoDlg::OnOK()
{
    if (UpdateData() && CItemFields::CheckReference(*m_editReference, m_strReference,
                                                    "Device Reference cannot be blank", m_referenceInUse))
        accept();
}
