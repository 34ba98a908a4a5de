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
    double pscc = 0.0;
    if (!CSupplyInfoDlg::UpdateData() || !CNumberField::Read(*m_editPscc, -kAny, kAny, pscc))
        return false;
    m_dPscc = CItemFields::AmperesOf(pscc);
    return true;
}
