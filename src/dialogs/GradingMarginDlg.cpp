/*
 * Edits one current: the constructor shows it as text, OnOK checks the field and accepts, and the
 * caller then reads m_dCurrent.
 */
#include "dialogs/GradingMarginDlg.h"

#include "dialogs/NumberField.h"
#include "views/QtText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CGradingMarginDlg::CGradingMarginDlg(double current, QWidget* parent)
    : QDialog(parent), m_dCurrent(current), m_editCurrent(new QLineEdit)
{
    setWindowTitle("Set Grading Margin Current");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewPlainLabel("Current (A)"));
    layout->addWidget(m_editCurrent);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Kept for OnOK to compare with: if 1234.567 were shown as 1235, an untouched field would
    // still give back 1234.567.
    m_strShown = QString::fromStdString(CNumberField::CurrentText(m_dCurrent));
    m_editCurrent->setText(m_strShown);
}

// The current the grading found shows rounded; unless it is retyped, OK
// keeps it as found.
void CGradingMarginDlg::OnOK()
{
    double typed = 0.0;
    // The range applies to an untouched field too. When the read fails the dialog stays open and
    // m_dCurrent is unchanged, since the value goes into a local first.
    if (!CNumberField::Read(*m_editCurrent, 1.0, 1000000.0, typed))
        return;
    if (m_editCurrent->text() != m_strShown)
        m_dCurrent = typed;
    accept();
}
