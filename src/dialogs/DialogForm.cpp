#include "dialogs/DialogForm.h"

#include "dialogs/ControlId.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

QLineEdit* CDialogForm::AddEdit(QFormLayout& form, const char* label, int id)
{
    auto* edit = CControlId::Set(new QLineEdit, id);
    form.addRow(label, edit);
    return edit;
}

void CDialogForm::MakeReadOnly(QLineEdit& edit)
{
    edit.setReadOnly(true);
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit.setPalette(palette);
}

QPushButton* CDialogForm::AddOkCancel(QDialog& dialog, QFormLayout& form, std::function<void()> onOk)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    CControlId::Set(buttons->button(QDialogButtonBox::Ok), kOkId);
    QPushButton* cancel = CControlId::Set(buttons->button(QDialogButtonBox::Cancel), kCancelId);
    form.addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, std::move(onOk));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return cancel;
}
