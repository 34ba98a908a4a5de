/*
 * Builds the common controls of an error dialog into a dialog the caller supplies, and returns the
 * text widget for the caller to fill. Controls that carry an id have it as their object name, in
 * decimal.
 */
#include "dialogs/ErrorDialogFrame.h"

#include "platform/AppEventSound.h"
#include "dialogs/ErrorRichEdit.h"
#include "views/QtText.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kOkId = 1;
constexpr int kIconId = 1028;
constexpr int kHelpId = 1029;
constexpr int kIconSize = 32;

QLabel* ExclamationIcon(QDialog& dialog)
{
    auto* icon = NewPlainLabel({}, &dialog);
    icon->setObjectName(QString::number(kIconId));
    icon->setPixmap(dialog.style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kIconSize, kIconSize));
    icon->setAlignment(Qt::AlignTop);
    return icon;
}

QDialogButtonBox* Buttons(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QString::number(kOkId));
    ok->setDefault(true);
    buttons->addButton(QDialogButtonBox::Help)->setObjectName(QString::number(kHelpId));
    // Only OK closes the dialog from this box: Help has the help role, which emits helpRequested
    // and not accepted.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    return buttons;
}

} // namespace

CErrorRichEdit* BuildErrorDialogFrame(QDialog& dialog)
{
    dialog.setWindowTitle(QStringLiteral("Error"));
    auto* richEdit = new CErrorRichEdit(&dialog);
    auto* row = new QHBoxLayout;
    row->addWidget(ExclamationIcon(dialog));
    // The stretch of 1 gives the text the width the icon does not need; the row gets the spare
    // height below in the same way.
    row->addWidget(richEdit, 1);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(row, 1);
    layout->addWidget(Buttons(dialog));
    dialog.resize(420, 220);
    // The dialog owns the widget as its parent, so the pointer must not be deleted by the caller
    // or used after the dialog is gone.
    return richEdit;
}

void PlayErrorDialogSound()
{
    PlayAppEventSound("SelvaneError", "SystemExclamation");
}
