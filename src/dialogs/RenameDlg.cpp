/*
 * Asks for one reference, with the wording taken from a Kind. DoModal loads the field, and OK
 * reads it, checks it and then accepts.
 */
#include "dialogs/RenameDlg.h"

#include "dialogs/DialogForm.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/ItemFields.h"
#include "dialogs/TextField.h"

#include <QFormLayout>
#include <QLineEdit>

CRenameDlg::CRenameDlg(const Kind& kind, QWidget* parent) : QDialog(parent), m_blankMessage(kind.blankMessage)
{
    setWindowTitle(kind.title);
    auto* form = new QFormLayout(this);
    m_editReference = CDialogForm::AddEdit(*form, kind.label, kind.editId);
    CDialogForm::AddOkCancel(*this, *form, [this] { OnOK(); });
}

int CRenameDlg::DoModal()
{
    CTextField::Show(*m_editReference, m_strReference, CItemFields::kNameLimit);
    return RunModalDialog(*this);
}

void CRenameDlg::OnOK()
{
    // The check needs the reference just read, so Read comes first. A reference refused by the
    // check has already replaced m_strReference.
    if (CTextField::Read(*m_editReference, CItemFields::kNameLimit, m_strReference) &&
        CItemFields::CheckReference(*m_editReference, m_strReference, m_blankMessage, m_referenceInUse))
        accept();
}
