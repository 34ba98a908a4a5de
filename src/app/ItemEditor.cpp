/*
 * Carries values between the items of a study and their modal dialogs. Source and generator share
 * a pair of templates, transformer and motor run through tables of member pointers, and the device
 * is copied field by field. Every edit installs the reference check before the dialog runs and
 * writes to the item only after acceptance, so a cancelled edit has nothing to undo. The study
 * itself is only read, through that check.
 */
#include "app/ItemEditor.h"

#include "dialogs/DeviceInfoDlg.h"
#include "dialogs/GeneratorInfoDlg.h"
#include "dialogs/MotorInfoDlg.h"
#include "dialogs/SourceDlg.h"
#include "dialogs/TransformerDlg.h"
#include "study/DeviceInstance.h"
#include "study/GeneratorInstance.h"
#include "study/MainDoc.h"
#include "study/MotorInstance.h"
#include "study/SourceInstance.h"
#include "study/TransformerInstance.h"

namespace {

// The motor's starting profile, which the dialog mirrors member for member.
struct ProfileValue {
    // Both pointers are to plain doubles, so the compiler accepts a row that pairs two different
    // quantities; each row has to name the same one on both sides.
    double CMotorInstance::*item;
    double CMotorInfoDlg::*dialog;
};

// EditMotor walks this table once to fill the dialog and once to take the values back, so a row
// added here is carried both ways. The order of the rows doesn't matter. Phases and starting
// method are copied by hand there, and the full-load current is left out because it only comes
// back.
constexpr ProfileValue kMotorValues[] = {
    {&CMotorInstance::m_dRating, &CMotorInfoDlg::m_dRating},
    {&CMotorInstance::m_dPowerFactor, &CMotorInfoDlg::m_dPowerFactor},
    {&CMotorInstance::m_dEfficiency, &CMotorInfoDlg::m_dEfficiency},
    {&CMotorInstance::m_dSubtransientTime, &CMotorInfoDlg::m_dSubtransientTime},
    {&CMotorInstance::m_dStage1SubMultiplier, &CMotorInfoDlg::m_dStage1SubMultiplier},
    {&CMotorInstance::m_dStage1TransTime, &CMotorInfoDlg::m_dStage1TransTime},
    {&CMotorInstance::m_dStage1TransMultiplier, &CMotorInfoDlg::m_dStage1TransMultiplier},
    {&CMotorInstance::m_dStage2SubMultiplier, &CMotorInfoDlg::m_dStage2SubMultiplier},
    {&CMotorInstance::m_dStage2TransTime, &CMotorInfoDlg::m_dStage2TransTime},
    {&CMotorInstance::m_dStage2TransMultiplier, &CMotorInfoDlg::m_dStage2TransMultiplier},
    {&CMotorInstance::m_dStage3SubMultiplier, &CMotorInfoDlg::m_dStage3SubMultiplier},
    {&CMotorInstance::m_dStage3TransTime, &CMotorInfoDlg::m_dStage3TransTime},
    {&CMotorInstance::m_dStage3TransMultiplier, &CMotorInfoDlg::m_dStage3TransMultiplier},
    {&CMotorInstance::m_dStage4SubMultiplier, &CMotorInfoDlg::m_dStage4SubMultiplier},
    {&CMotorInstance::m_dStage4TransTime, &CMotorInfoDlg::m_dStage4TransTime},
    {&CMotorInstance::m_dStage4TransMultiplier, &CMotorInfoDlg::m_dStage4TransMultiplier},
    {&CMotorInstance::m_dSynchronousTime, &CMotorInfoDlg::m_dSynchronousTime},
    {&CMotorInstance::m_dLockedRotorMultiplier, &CMotorInfoDlg::m_dLockedRotorMultiplier},
    {&CMotorInstance::m_dStallTime, &CMotorInfoDlg::m_dStallTime},
};

// The transformer's values that the dialog shows and takes back.
struct TransformerValue {
    double CTransformerInstance::*item;
    double CTransformerDlg::*dialog;
};

// Holds only the doubles that travel both ways. The winding and the texts are copied separately in
// EditTransformer, as is the secondary fault, which is only read back.
constexpr TransformerValue kTransformerValues[] = {
    {&CTransformerInstance::m_dPrimaryVoltage, &CTransformerDlg::m_dPrimaryVoltage},
    {&CTransformerInstance::m_dSecondaryVoltage, &CTransformerDlg::m_dSecondaryVoltage},
    {&CTransformerInstance::m_dImpedance, &CTransformerDlg::m_dImpedance},
    {&CTransformerInstance::m_dRating, &CTransformerDlg::m_dRating},
    {&CTransformerInstance::m_dThroughFault, &CTransformerDlg::m_dThroughFault},
    {&CTransformerInstance::m_dDamageTime, &CTransformerDlg::m_dDamageTime},
    {&CTransformerInstance::m_dRatedPrimary, &CTransformerDlg::m_dRatedPrimary},
    {&CTransformerInstance::m_dInrushMultiplier, &CTransformerDlg::m_dInrushMultiplier},
    {&CTransformerInstance::m_dEarthFault, &CTransformerDlg::m_dEarthFault},
};

// The values the supply dialogs share.
template <class Item>
void FillSupply(CSupplyInfoDlg& dlg, const CMainDoc& study, const Item& item)
{
    // The check needs the item itself, not just its reference, so that keeping the present
    // reference isn't taken for a duplicate.
    dlg.m_referenceInUse = CItemEditor::OtherItemsOf(study, item);
    dlg.m_strReference = item.m_strReference;
    dlg.m_strDescription = item.m_strDescription;
    dlg.m_dVoltage = item.m_dVoltage;
    dlg.m_dPscc = item.m_dPscc;
}

// Mirrors FillSupply: a value added to one belongs in the other too, or the user's change is lost
// or the item receives a value that was never filled in from it.
template <class Item>
void TakeSupply(Item& item, const CSupplyInfoDlg& dlg)
{
    item.m_strReference = dlg.m_strReference;
    item.m_strDescription = dlg.m_strDescription;
    item.m_dVoltage = dlg.m_dVoltage;
    item.m_dPscc = dlg.m_dPscc;
}

} // namespace

// The returned function holds references to the study and the item, not copies, so both must
// outlive it. The edits here meet this because the dialog that keeps it is a local that ends
// before they return. The item is identified by its address, so pass the object being edited, not
// a copy of it.
CItemFields::ReferenceInUse CItemEditor::OtherItemsOf(const CMainDoc& study, const CObject& item)
{
    return [&study, &item](const std::string& reference) { return study.IsReferenceTaken(reference, &item); };
}

bool CItemEditor::EditSource(const CMainDoc& study, CSourceInstance& source, QWidget* parent)
{
    CSourceDlg dlg(parent);
    FillSupply(dlg, study, source);
    // The fault level is the one value a source has beyond the shared supply values, so it is
    // copied here and taken back after TakeSupply.
    dlg.m_dFaultLevel = source.m_dFaultLevel;
    if (dlg.DoModal() != QDialog::Accepted)
        return false;
    TakeSupply(source, dlg);
    source.m_dFaultLevel = dlg.m_dFaultLevel;
    return true;
}

bool CItemEditor::EditGenerator(const CMainDoc& study, CGeneratorInstance& generator, QWidget* parent)
{
    CGeneratorInfoDlg dlg(parent);
    FillSupply(dlg, study, generator);
    if (dlg.DoModal() != QDialog::Accepted)
        return false;
    TakeSupply(generator, dlg);
    return true;
}

bool CItemEditor::EditTransformer(const CMainDoc& study, CTransformerInstance& transformer, QWidget* parent)
{
    CTransformerDlg dlg(parent);
    dlg.m_referenceInUse = OtherItemsOf(study, transformer);
    // Member access binds tighter than the .* operator, so value.dialog is looked up first and the
    // pointer it yields is then applied to dlg.
    for (const TransformerValue& value : kTransformerValues)
        dlg.*value.dialog = transformer.*value.item;
    dlg.m_strReference = transformer.m_strReference;
    dlg.m_strDescription = transformer.m_strDescription;
    dlg.m_nWinding = transformer.m_nWinding;
    if (dlg.DoModal() != QDialog::Accepted)
        return false;
    for (const TransformerValue& value : kTransformerValues)
        transformer.*value.item = dlg.*value.dialog;
    transformer.m_strReference = dlg.m_strReference;
    transformer.m_strDescription = dlg.m_strDescription;
    transformer.m_nWinding = dlg.m_nWinding;
    // Nothing fills this in before the dialog opens: it is a result of the dialog, stored with the
    // inputs it was accepted with. On cancel the transformer keeps its former figure.
    transformer.m_dSecondaryFault = dlg.m_dSecondaryFault;
    return true;
}

bool CItemEditor::EditDevice(const CMainDoc& study, CDeviceInstance& device, QWidget* parent)
{
    CDeviceInfoDlg dlg(parent);
    dlg.m_referenceInUse = OtherItemsOf(study, device);
    dlg.m_strReference = device.m_strReference;
    dlg.m_dPscc = device.m_dPscc;
    dlg.m_dIef = device.m_dIef;
    dlg.m_bDisableOC = device.m_bDisableOC;
    dlg.m_bDisableEF = device.m_bDisableEF;
    // FindSettingByName answers with a position, where 0 is a valid find and a negative number
    // means there is none, hence the comparison with 0. The flag only informs the dialog and isn't
    // written back.
    dlg.m_bHasEarthFaultSetting = device.FindSettingByName("TE") >= 0;
    if (dlg.DoModal() != QDialog::Accepted)
        return false;
    device.m_strReference = dlg.m_strReference;
    device.m_dPscc = dlg.m_dPscc;
    device.m_dIef = dlg.m_dIef;
    device.m_bDisableOC = dlg.m_bDisableOC;
    device.m_bDisableEF = dlg.m_bDisableEF;
    return true;
}

bool CItemEditor::EditMotor(const CMainDoc& study, CMotorInstance& motor, int supplyVoltage, QWidget* parent)
{
    CMotorInfoDlg dlg(parent);
    dlg.m_referenceInUse = OtherItemsOf(study, motor);
    dlg.m_strReference = motor.m_strReference;
    for (const ProfileValue& value : kMotorValues)
        dlg.*value.dialog = motor.*value.item;
    dlg.m_nPhases = motor.m_nPhases;
    dlg.m_nStartingMethod = motor.m_nStartingMethod;
    // The voltage comes from the caller and goes one way, into the dialog; the motor's own fields
    // don't receive it.
    dlg.m_nVoltage = supplyVoltage;
    if (dlg.DoModal() != QDialog::Accepted)
        return false;
    motor.m_strReference = dlg.m_strReference;
    for (const ProfileValue& value : kMotorValues)
        motor.*value.item = dlg.*value.dialog;
    motor.m_nPhases = dlg.m_nPhases;
    motor.m_nStartingMethod = dlg.m_nStartingMethod;
    // Taken from the dialog without having been filled in, so the stored current belongs to the
    // values accepted with it. Code that changes the motor's values or its supply voltage
    // elsewhere doesn't refresh it through this method.
    motor.m_dFullLoadCurrent = dlg.m_dFullLoadCurrent;
    return true;
}
