/*
 * Provides the rows, loading and reading back that supply dialogs share. DoModal and OnOK call the
 * virtual OnInitDialog and UpdateData, so a subclass that extends them has its own fields loaded
 * and read too.
 */
#include "dialogs/SupplyInfoDlg.h"

#include "dialogs/DialogForm.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/ItemFields.h"
#include "dialogs/NumberField.h"

#include <QFormLayout>
#include <QLineEdit>

CSupplyInfoDlg::CSupplyInfoDlg(const Texts& texts, QWidget* parent)
    : QDialog(parent), m_form(new QFormLayout(this)), m_blankReference(texts.blankReference)
{
    setWindowTitle(texts.title);
    m_editReference = CDialogForm::AddEdit(*m_form, texts.referenceLabel, kReferenceId);
    m_editDescription = CDialogForm::AddEdit(*m_form, texts.descriptionLabel, kDescriptionId);
    m_editVoltage = CDialogForm::AddEdit(*m_form, "Voltage (V)", kVoltageId);
}

// A subclass constructor calls this once its own rows are in; until then m_editPscc and
// m_btnCancel are null.
void CSupplyInfoDlg::FinishForm()
{
    m_editPscc = CDialogForm::AddEdit(*m_form, "Pscc (kA)", kPsccId);
    m_btnCancel = CDialogForm::AddOkCancel(*this, *m_form, [this] { OnOK(); });
}

int CSupplyInfoDlg::DoModal()
{
    OnInitDialog();
    return RunModalDialog(*this);
}

void CSupplyInfoDlg::OnInitDialog()
{
    CItemFields::ShowNames(*m_editReference, m_strReference, *m_editDescription, m_strDescription);
    // Pscc is not filled here; the subclass's override does that.
    m_editVoltage->setText(QString::fromStdString(CNumberField::Text(m_dVoltage)));
}

bool CSupplyInfoDlg::UpdateData()
{
    return CItemFields::ReadNames(*m_editReference, m_strReference, *m_editDescription, m_strDescription) &&
           CItemFields::ReadVoltage(*m_editVoltage, m_dVoltage);
}

void CSupplyInfoDlg::OnOK()
{
    // UpdateData goes first because CheckReference is given the m_strReference it has just stored.
    if (UpdateData() && CItemFields::CheckReference(*m_editReference, m_strReference, m_blankReference, m_referenceInUse))
        accept();
}
