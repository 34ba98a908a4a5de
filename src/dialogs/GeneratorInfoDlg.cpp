#include "dialogs/GeneratorInfoDlg.h"

#include "dialogs/ItemFields.h"
#include "dialogs/NumberField.h"

#include <QLineEdit>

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

// A generator's fault current has the source's limits: a supply that feeds
// no fault, or less than none, would lose its markers from the graph.
bool CGeneratorInfoDlg::UpdateData()
{
    return CSupplyInfoDlg::UpdateData() && CItemFields::ReadPscc(*m_editPscc, m_dPscc);
}
