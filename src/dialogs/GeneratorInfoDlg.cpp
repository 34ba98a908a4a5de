#include "dialogs/GeneratorInfoDlg.h"

#include "dialogs/ItemFields.h"
#include "dialogs/NumberField.h"

#include <QLineEdit>

#include <limits>

CGeneratorInfoDlg::CGeneratorInfoDlg(QWidget* parent)
    : CSupplyInfoDlg({"Generator Information", "Generator Reference", "Generator Description",
                      "Generator Reference cannot be blank"},
                     parent)
{
    FinishForm();
}

void CGeneratorInfoDlg::OnInitDialog()
{
    CSupplyInfoDlg::OnInitDialog();
    m_editPscc->setText(QString::fromStdString(CNumberField::Text(m_dPscc / CItemFields::kAmperesPerKiloAmpere)));
}

bool CGeneratorInfoDlg::UpdateData()
{
    constexpr double kAny = std::numeric_limits<double>::max();
    return CSupplyInfoDlg::UpdateData() &&
           CNumberField::ReadScaled(*m_editPscc, -kAny, kAny, CItemFields::kAmperesPerKiloAmpere, m_dPscc);
}
