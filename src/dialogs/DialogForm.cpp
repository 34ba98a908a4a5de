#include "dialogs/DialogForm.h"

#include "dialogs/ControlId.h"

#include <QApplication>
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

// Enter presses OK without moving the focus, so the field it was pressed in
// would keep what leaving it works out (a fault current from a rating) out of
// date; OK takes the focus first, as a click on it does. A field that refuses
// its text on leaving keeps the focus, and its one message is enough.
void CDialogForm::AcceptFromOk(QDialog& dialog, QPushButton& ok, const std::function<void()>& onOk)
{
    ok.setFocus(Qt::OtherFocusReason);
    if (dialog.isActiveWindow() && QApplication::focusWidget() != &ok)
        return;
    onOk();
}

QPushButton* CDialogForm::AddOkCancel(QDialog& dialog, QFormLayout& form, std::function<void()> onOk)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    CControlId::Set(buttons->button(QDialogButtonBox::Ok), kOkId);
    QPushButton* cancel = CControlId::Set(buttons->button(QDialogButtonBox::Cancel), kCancelId);
    form.addRow(buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog,
                     [&dialog, ok, onOk = std::move(onOk)] { AcceptFromOk(dialog, *ok, onOk); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return cancel;
}
