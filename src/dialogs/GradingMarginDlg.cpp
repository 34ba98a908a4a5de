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
    m_editCurrent->setText(QString::fromStdString(CNumberField::Text(m_dCurrent)));
}

void CGradingMarginDlg::OnOK()
{
    if (CNumberField::Read(*m_editCurrent, 1.0, 1000000.0, m_dCurrent))
        accept();
}
