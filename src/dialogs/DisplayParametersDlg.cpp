/*
 * Builds the check boxes from one table and keeps, from the same rows, a list that ties each
 * control id to the member it mirrors. DoModal loads the boxes from the members before the run and
 * OnOK writes them back, so a caller sets the members first and reads them after acceptance.
 */
#include "dialogs/DisplayParametersDlg.h"

#include "dialogs/ControlId.h"
#include "dialogs/DialogForm.h"
#include "dialogs/DialogRunner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CDisplayParametersDlg::CDisplayParametersDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Display Parameters");
    struct Box {
        const char* group;
        int id;
        const char* text;
        int* member;
    };
    // In the order the template shows them, top to bottom.
    const Box boxes[] = {
        {"Device", kPsccIefId, "Pscc/Ief", &m_bShowPsccIef},
        {"Source/Generator", kSourcePsccId, "Pscc", &m_bShowSourcePscc},
        {"Transformer", kRatedPrimaryId, "Rated Primary Current", &m_bShowRatedPrimary},
        {"Transformer", kInrushId, "Inrush Current", &m_bShowInrush},
        {"Transformer", kMaxLV3phFaultId, "Max LV 3ph Fault", &m_bShowMaxLV3phFault},
        {"Transformer", kDamagePointId, "Damage Point", &m_bShowDamagePoint},
        {"Transformer", kMaxLV1phEarthFaultId, "Max LV 1ph Earth Fault", &m_bShowMaxLV1phEarthFault},
        {"Motor", kMotorStartingId, "Motor Starting Curve", &m_bShowMotorStarting},
        {"Cable", kLoadCurrentId, "Load Current", &m_bShowLoadCurrent},
    };
    auto* layout = new QHBoxLayout(this);
    auto* groups = new QVBoxLayout;
    layout->addLayout(groups);
    QGroupBox* group = nullptr;
    for (const Box& box : boxes) {
        // A group box is started whenever the group name differs from the one before, so rows of a
        // group must stand together: a Transformer row placed after Motor would open a second
        // Transformer box.
        if (!group || group->title() != box.group) {
            group = new QGroupBox(box.group);
            new QVBoxLayout(group);
            groups->addWidget(group);
        }
        group->layout()->addWidget(CControlId::Set(new QCheckBox(box.text), box.id));
        m_flags.push_back({box.id, box.member});
    }
    auto* side = new QFormLayout;
    layout->addLayout(side);
    QPushButton* cancel = CDialogForm::AddOkCancel(*this, *side, [this] { OnOK(); });
    // AddOkCancel hands back only the Cancel button, so the button box is reached as its parent to
    // stack the buttons.
    if (auto* buttons = qobject_cast<QDialogButtonBox*>(cancel->parent()))
        buttons->setOrientation(Qt::Vertical);
}

int CDisplayParametersDlg::DoModal()
{
    OnInitDialog();
    return RunModalDialog(*this);
}

void CDisplayParametersDlg::OnInitDialog()
{
    for (const Flag& flag : m_flags)
        CControlId::Find<QCheckBox>(*this, flag.id)->setChecked(*flag.member != 0);
}

// The members change only here, so after Cancel they still hold what the caller put in.
void CDisplayParametersDlg::OnOK()
{
    for (const Flag& flag : m_flags)
        *flag.member = CControlId::Find<QCheckBox>(*this, flag.id)->isChecked() ? 1 : 0;
    accept();
}
