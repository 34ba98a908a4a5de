/*
 * Edits a transformer's data and keeps its currents in step. The members hold the state:
 * OnInitDialog writes them to the controls and UpdateData reads them back. The formulas belong to
 * CTransformerInstance, so Values copies the members into a temporary instance, which calculates,
 * and the results are copied back. Leaving the rating or impedance reads the fields before
 * recalculating, whereas OK takes the currents as they stand and derives just the secondary fault
 * from them.
 */
#include "dialogs/TransformerDlg.h"

#include "dialogs/ControlId.h"
#include "dialogs/DialogForm.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/FocusLeaveWatcher.h"
#include "dialogs/ItemFields.h"
#include "dialogs/NumberField.h"
#include "framework/Numeric.h"
#include "framework/TextFormat.h"
#include "study/ConnectionCode.h"
#include "study/TransformerInstance.h"
#include "views/QtText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>


namespace {

constexpr double kVoltAmperesPerMVA = 1000000.0;
// The smallest current the fields show: a transformer carries some current
// and feeds some fault; only a winding without an earth path feeds no earth
// fault.
constexpr double kLowestCurrent = 0.01; // A

QString CurrentText(double amperes)
{
    return QString::fromStdString(CNumberField::CurrentText(amperes));
}

QString NumberText(double value)
{
    return QString::fromStdString(CNumberField::Text(value));
}

} // namespace

CTransformerDlg::CTransformerDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Transformer Information");
    auto* form = new QFormLayout(this);
    m_editReference = CDialogForm::AddEdit(*form, "Transformer Reference", kReferenceId);
    m_editDescription = CDialogForm::AddEdit(*form, "Transformer Description", kDescriptionId);
    m_editRating = CDialogForm::AddEdit(*form, "Rating (MVA)", kRatingId);
    m_editImpedance = CDialogForm::AddEdit(*form, "Percent Impedance", kImpedanceId);
    m_editPrimaryVoltage = CDialogForm::AddEdit(*form, "Primary Voltage (V)", kPrimaryVoltageId);
    m_editSecondaryVoltage = CDialogForm::AddEdit(*form, "Secondary Voltage (V)", kSecondaryVoltageId);
    m_editRatedPrimary = CDialogForm::AddEdit(*form, "Rated Primary (A)", kRatedPrimaryId);
    m_editInrushMultiplier = CDialogForm::AddEdit(*form, "Inrush Multiplier", kInrushMultiplierId);
    m_editThroughFault = CDialogForm::AddEdit(*form, "Max LV 3ph Fault (A)", kThroughFaultId);
    m_editDamageTime = CDialogForm::AddEdit(*form, "Damage Point (s)", kDamageTimeId);
    m_editEarthFault = CDialogForm::AddEdit(*form, "Max LV 1ph Earth Fault(A)", kEarthFaultId);
    m_comboWinding = CControlId::Set(new QComboBox, kWindingId);
    // The position in this list is the connection kind: OnInitDialog selects by it and TakeWinding
    // stores it. Reordering the items would change which winding is saved.
    m_comboWinding->addItems({"Delta-Star", "Star-Star", "Star-Delta"});
    form->addRow("Winding", m_comboWinding);
    m_btnCancel = CDialogForm::AddOkCancel(*this, *form, [this] { OnOK(); });

    // The primary voltage is for display; UpdateData does not read it.
    CDialogForm::MakeReadOnly(*m_editPrimaryVoltage);
    m_editPrimaryVoltage->setEnabled(false);
    // The validator admits digits but also an empty text, so UpdateData still has to check the
    // range.
    m_editSecondaryVoltage->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_editSecondaryVoltage));
    auto* ratingWatcher = new CFocusLeaveWatcher(*this, m_btnCancel, [this](QWidget*) { OnKillFocusRating(); });
    ratingWatcher->Watch(m_editRating);
    auto* impedanceWatcher = new CFocusLeaveWatcher(*this, m_btnCancel, [this](QWidget*) { OnKillFocusImpedance(); });
    impedanceWatcher->Watch(m_editImpedance);
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so filling
    // the dialog does not trigger a recalculation.
    connect(m_comboWinding, &QComboBox::activated, this, [this] { OnSelchangeWinding(); });

    // Gives the current members values that match the defaults even before the dialog runs.
    // OnInitDialog repeats this, as the caller may have changed the inputs since.
    CalcFaultCurrents();
    CalcRatedPrimary();
}

int CTransformerDlg::DoModal()
{
    OnInitDialog();
    return RunModalDialog(*this);
}

// The currents are copied along with the inputs, so that OnOK hands over the ones the user may
// have typed. The inrush multiplier and damage time are left out.
CTransformerInstance CTransformerDlg::Values() const
{
    CTransformerInstance values;
    values.m_dRating = m_dRating;
    values.m_dImpedance = m_dImpedance;
    values.m_dPrimaryVoltage = m_dPrimaryVoltage;
    values.m_dSecondaryVoltage = m_dSecondaryVoltage;
    values.m_nWinding = m_nWinding;
    values.m_dThroughFault = m_dThroughFault;
    values.m_dEarthFault = m_dEarthFault;
    values.m_dRatedPrimary = m_dRatedPrimary;
    return values;
}

// Replaces both fault currents together, including any that were typed over.
void CTransformerDlg::CalcFaultCurrents()
{
    CTransformerInstance values = Values();
    values.CalcFaultCurrents();
    m_dThroughFault = values.m_dThroughFault;
    m_dEarthFault = values.m_dEarthFault;
}

void CTransformerDlg::CalcRatedPrimary()
{
    CTransformerInstance values = Values();
    values.CalcRatedPrimary();
    m_dRatedPrimary = values.m_dRatedPrimary;
}

// The rating, impedance, voltages and winding must be set before this runs, because the currents
// are worked out from them here.
void CTransformerDlg::OnInitDialog()
{
    CalcFaultCurrents();
    CalcRatedPrimary();
    CItemFields::ShowNames(*m_editReference, m_strReference, *m_editDescription, m_strDescription);
    m_editRating->setText(NumberText(m_dRating / kVoltAmperesPerMVA));
    m_editImpedance->setText(NumberText(m_dImpedance));
    // Shown as a whole number, limited to the 32-bit range. The member keeps its exact value,
    // since the field is not read back.
    m_editPrimaryVoltage->setText(QString::fromStdString(Format("%d", SaturatingToInt32(m_dPrimaryVoltage))));
    m_editSecondaryVoltage->setText(NumberText(m_dSecondaryVoltage));
    m_editInrushMultiplier->setText(NumberText(m_dInrushMultiplier));
    m_editDamageTime->setText(NumberText(m_dDamageTime));
    const int32_t kind = GetConnectionKind(m_nWinding);
    // A kind beyond the three listed, such as 3, selects nothing. TakeWinding then leaves the
    // stored code as it is.
    m_comboWinding->setCurrentIndex(kind < m_comboWinding->count() ? kind : -1);
    ShowCurrents();
}

void CTransformerDlg::ShowCurrents()
{
    m_editRatedPrimary->setText(CurrentText(m_dRatedPrimary));
    m_editThroughFault->setText(CurrentText(m_dThroughFault));
    m_editEarthFault->setText(CurrentText(m_dEarthFault));
}

bool CTransformerDlg::UpdateData()
{
    double rating = 0.0;
    // The rating is read into a local because the field is in MVA and the member in VA: 1.5 typed
    // becomes 1500000.
    if (!CItemFields::ReadNames(*m_editReference, m_strReference, *m_editDescription, m_strDescription) ||
        !CNumberField::Read(*m_editRating, 0.01, 1000.0, rating))
        return false;
    m_dRating = rating * kVoltAmperesPerMVA;
    // A secondary of 0 V would make every current below the transformer
    // infinite, so it is refused like any voltage out of range.
    TakeWinding();
    // TakeWinding has to run before this chain, because LowestEarthFault in the last read depends
    // on m_nWinding. Reading stops at the first refusal, so one message appears at a time; the
    // members read before it already hold their new values.
    if (!CNumberField::Read(*m_editImpedance, 1.0, 25.0, m_dImpedance) ||
        !CNumberField::Read(*m_editSecondaryVoltage, 1.0, 1000000.0, m_dSecondaryVoltage) ||
        !CNumberField::Read(*m_editRatedPrimary, kLowestCurrent, CNumberField::kNoMaximum, m_dRatedPrimary) ||
        !CNumberField::Read(*m_editInrushMultiplier, 1.0, 30.0, m_dInrushMultiplier) ||
        !CNumberField::Read(*m_editThroughFault, kLowestCurrent, CNumberField::kNoMaximum, m_dThroughFault) ||
        !CNumberField::Read(*m_editDamageTime, 0.0, 30.0, m_dDamageTime) ||
        !CNumberField::Read(*m_editEarthFault, LowestEarthFault(), CNumberField::kNoMaximum, m_dEarthFault))
        return false;
    return true;
}

void CTransformerDlg::TakeWinding()
{
    // The index is -1 when nothing is selected, which is not a kind that may be stored.
    if (m_comboWinding->currentIndex() >= 0)
        m_nWinding = WithConnectionKind(m_nWinding, m_comboWinding->currentIndex());
}

double CTransformerDlg::LowestEarthFault() const
{
    // Tries the winding with a three-phase fault of 1 A. A result above zero means that it can
    // feed an earth fault, so the field must hold at least 0.01 A; otherwise 0 is accepted.
    const bool hasEarthPath = CTransformerInstance::EarthFaultFor(GetConnectionKind(m_nWinding), 1.0) > 0.0;
    return hasEarthPath ? kLowestCurrent : 0.0;
}

// The earth-fault current belongs to the winding: the one shown was worked
// out for the old winding, so it is replaced from the three-phase fault
// shown rather than checked.
void CTransformerDlg::OnSelchangeWinding()
{
    // Reads just the one field the calculation needs, so an unfinished entry elsewhere does not
    // get in the way. If it is refused, m_nWinding keeps the old winding until a later UpdateData
    // takes the one selected.
    if (!CNumberField::Read(*m_editThroughFault, kLowestCurrent, CNumberField::kNoMaximum, m_dThroughFault))
        return;
    TakeWinding();
    m_dEarthFault = CTransformerInstance::EarthFaultFor(GetConnectionKind(m_nWinding), m_dThroughFault);
    m_editEarthFault->setText(CurrentText(m_dEarthFault));
}

// UpdateData runs first so that the calculation uses the rating just typed. A refused field leaves
// the shown currents unchanged.
void CTransformerDlg::OnKillFocusRating()
{
    if (!UpdateData())
        return;
    CalcFaultCurrents();
    CalcRatedPrimary();
    ShowCurrents();
}

// The rated primary is not recalculated here, so one typed by the user survives a change of
// impedance. ShowCurrents does rewrite it to two decimals: 52.486 becomes 52.49.
void CTransformerDlg::OnKillFocusImpedance()
{
    if (!UpdateData())
        return;
    CalcFaultCurrents();
    ShowCurrents();
}

void CTransformerDlg::OnOK()
{
    // The reference is checked on the field's text, before UpdateData stores anything, so a blank
    // or duplicate one leaves the members unchanged.
    if (!CItemFields::CheckReference(*m_editReference, FromQString(m_editReference->text()),
                                     "Transformer Reference cannot be blank", m_referenceInUse) ||
        !UpdateData())
        return;
    // Worked out after UpdateData, from the values as typed, and stored before accept lets DoModal
    // return.
    CTransformerInstance values = Values();
    values.CalcSecondaryFault();
    m_dSecondaryFault = values.m_dSecondaryFault;
    accept();
}
