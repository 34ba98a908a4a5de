/*
 * Carries out the commands that act on one item of the study's chain, where n is its index in
 * m_items. A handler first makes sure that n names a fitting item, through IsItem or a null test
 * on GetDeviceAt, and tells the item's kind by dynamic_cast. New items are filled in by a dialog
 * while still outside the chain, so Cancel simply drops them. Most handlers end in ChainChanged,
 * which is given a device's reference when the selection is to follow it. Handlers that rebuild a
 * device save its typed fault currents first and put them back afterwards.
 */
#include "app/GraphEditCommands.h"

#include "app/ItemEditor.h"
#include "app/LastSavedSettings.h"
#include "dialogs/AddGenericBreakerDlg.h"
#include "dialogs/DeviceSelectionDlg.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/GradingMarginDlg.h"
#include "dialogs/RenameDlg.h"
#include "framework/Exception.h"
#include "framework/MessageBox.h"
#include "framework/StringUtil.h"
#include "library/Device.h"
#include "study/CommandIds.h"
#include "study/DeviceInstance.h"
#include "study/DeviceLoader.h"
#include "study/GeneratorInstance.h"
#include "study/MainDoc.h"
#include "study/MotorInstance.h"
#include "study/SourceInstance.h"
#include "study/TransformerInstance.h"
#include "views/GraphContextMenu.h"

#include <QApplication>
#include <QWidget>

namespace {

constexpr int32_t kNewTransformerWinding = 0x40000;

// The reference an item is renamed by, with the dialog that renames its kind.
struct Renaming {
    // Both pointers lead elsewhere, the reference into the item itself, so a Renaming must not
    // outlive its item.
    const CRenameDlg::Kind* kind;
    std::string* reference;
};

std::optional<Renaming> RenamingOf(CObject* item)
{
    if (auto* device = dynamic_cast<CDeviceInstance*>(item))
        return Renaming{&CRenameDlg::kDevice, &device->m_strReference};
    if (auto* source = dynamic_cast<CSourceInstance*>(item))
        return Renaming{&CRenameDlg::kSource, &source->m_strReference};
    if (auto* transformer = dynamic_cast<CTransformerInstance*>(item))
        return Renaming{&CRenameDlg::kTransformer, &transformer->m_strReference};
    if (auto* generator = dynamic_cast<CGeneratorInstance*>(item))
        return Renaming{&CRenameDlg::kGenerator, &generator->m_strReference};
    if (auto* motor = dynamic_cast<CMotorInstance*>(item))
        return Renaming{&CRenameDlg::kMotor, &motor->m_strReference};
    // An item of any other kind has no renaming, and OnRename then does nothing.
    return std::nullopt;
}

// The supply that takes the place of the other kind, under the same
// reference with its kind's word changed.
template <class To, class From>
std::shared_ptr<To> SwapSupply(const From& from, std::string_view fromWord, std::string_view toWord)
{
    // Just the reference, the voltage and m_dPscc are carried over; the rest keeps the new kind's
    // defaults. "Source 1" becomes "Generator 1", while a reference without the word stays as it
    // is.
    auto to = std::make_shared<To>();
    to->m_strReference = ReplaceAll(from.m_strReference, fromWord, toWord);
    to->m_dVoltage = from.m_dVoltage;
    to->m_dPscc = from.m_dPscc;
    return to;
}

// The fault currents typed for a device are the study's, not the library's:
// they stay when the device is built again.
struct FaultCurrents {
    double pscc;
    double ief;
};

void RestoreFaultCurrents(const CMainDoc& doc, int n, const FaultCurrents& currents)
{
    // Looked up again by index, because the item at n may by now be a different object from the
    // one the currents were read from.
    if (std::shared_ptr<CDeviceInstance> device = doc.GetDeviceAt(n)) {
        device->m_dPscc = currents.pscc;
        device->m_dIef = currents.ief;
    }
}

} // namespace

CGraphEditCommands::CGraphEditCommands(CMainDoc& doc, std::string libraryFolder, QWidget* parent)
    : m_doc(doc), m_strLibraryFolder(std::move(libraryFolder)), m_parent(parent)
{
}

bool CGraphEditCommands::OnCommand(int id, int n)
{
    // True tells that the id is one of these, even when the handler turns n down.
    switch (id) {
    case cmd::kItemAddDevice: OnAddDevice(n); break;
    case cmd::kItemAddTransformer: OnAddTransformer(n); break;
    case cmd::kItemDelete: OnDelete(n); break;
    case cmd::kItemModify: OnModify(n); break;
    case cmd::kItemRename: OnRename(n); break;
    case cmd::kItemReplace: OnReplace(n); break;
    case cmd::kItemAddGenericBreaker: OnAddGenericBreaker(n); break;
    case cmd::kItemAddMotor: OnAddMotor(n); break;
    case cmd::kItemDefaultSettings: OnDefaultSettings(n); break;
    case cmd::kItemLastSavedSettings: OnLastSavedSettings(n); break;
    default: return false;
    }
    return true;
}

// Cancel leaves the margin where it was.
void CGraphEditCommands::OnPlotRightClick(double current)
{
    CGradingMarginDlg dlg(current, m_parent);
    if (RunModalDialog(dlg) != QDialog::Accepted)
        return;
    m_doc.MoveMarginTo(dlg.m_dCurrent);
}

bool CGraphEditCommands::IsItem(int n) const
{
    // Valid indexes run from 0 to the size less one, so an empty chain has none. The sign is
    // tested before the cast, which would turn -1 into a huge number.
    return n >= 0 && static_cast<size_t>(n) < m_doc.m_items.GetSize();
}

void CGraphEditCommands::OnAddDevice(int n)
{
    if (!IsItem(n))
        return;
    CDeviceSelectionDlg dlg(&m_doc, m_strLibraryFolder, m_parent);
    dlg.m_nMode = CDeviceSelectionDlg::kModeAdd;
    dlg.m_nIndex = n;
    dlg.DoModal();
    // Runs however the dialog ended, as its result is not looked at.
    m_doc.ChainChanged();
}

void CGraphEditCommands::OnAddTransformer(int n)
{
    if (!IsItem(n))
        return;
    auto transformer = std::make_shared<CTransformerInstance>();
    transformer->m_strReference = m_doc.MakeUniqueName("Transformer");
    // The walk brings the voltage reaching the new transformer up to date.
    m_doc.FillDeviceCombo();
    // The new transformer will stand right after item n, so the voltage is asked for at n + 1:
    // behind the supply at 0, that is place 1. Asking before the walk above could give a voltage
    // from before the latest change.
    transformer->m_dPrimaryVoltage = m_doc.GetSupplyVoltage(n + 1);
    transformer->m_nWinding = kNewTransformerWinding;
    if (!CItemEditor::EditTransformer(m_doc, *transformer, m_parent))
        return;
    m_doc.InsertTransformerItem(transformer, n);
    m_doc.ChainChanged();
}

void CGraphEditCommands::OnDelete(int n)
{
    if (!IsItem(n) || !m_doc.CanRemoveItem())
        return;
    CObject* item = m_doc.m_items.GetAt(static_cast<size_t>(n)).get();
    // The kind decides how the item goes: a device may be selected and have its settings open in
    // the form, so it needs the steps below, while a transformer or motor is simply removed. A
    // supply matches neither branch and stays.
    if (dynamic_cast<CDeviceInstance*>(item)) {
        // The settings form must not write into a device that is going.
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        // Cleared while the index still fits the chain, since removing an item shifts the ones
        // behind it.
        m_doc.m_nSelected = -1;
        m_doc.DeleteItem(n);
    } else if (dynamic_cast<CTransformerInstance*>(item) || dynamic_cast<CMotorInstance*>(item)) {
        m_doc.RemoveItem(n);
    }
}

void CGraphEditCommands::OnModify(int n)
{
    if (!IsItem(n))
        return;
    // The selected device keeps its selection under the reference it may
    // have been given.
    const std::shared_ptr<CDeviceInstance> selected = m_doc.GetSelectedDevice();
    CObject* item = m_doc.m_items.GetAt(static_cast<size_t>(n)).get();
    // The edit's result is not used, so the chain is brought up to date after Cancel as well.
    if (auto* source = dynamic_cast<CSourceInstance*>(item))
        CItemEditor::EditSource(m_doc, *source, m_parent);
    else if (auto* generator = dynamic_cast<CGeneratorInstance*>(item))
        CItemEditor::EditGenerator(m_doc, *generator, m_parent);
    else if (auto* transformer = dynamic_cast<CTransformerInstance*>(item))
        CItemEditor::EditTransformer(m_doc, *transformer, m_parent);
    else if (auto* device = dynamic_cast<CDeviceInstance*>(item))
        CItemEditor::EditDevice(m_doc, *device, m_parent);
    else if (auto* motor = dynamic_cast<CMotorInstance*>(item))
        CItemEditor::EditMotor(m_doc, *motor, m_doc.GetSupplyVoltage(n + 1), m_parent);
    // The reference is read after the dialog, so a device renamed in it is found under its new
    // name. With no selection, nullopt is passed.
    m_doc.ChainChanged(selected ? std::optional<std::string>(selected->m_strReference) : std::nullopt);
}

void CGraphEditCommands::OnRename(int n)
{
    if (!IsItem(n))
        return;
    CObject* item = m_doc.m_items.GetAt(static_cast<size_t>(n)).get();
    std::optional<Renaming> renaming = RenamingOf(item);
    if (!renaming)
        return;
    CRenameDlg dlg(*renaming->kind, m_parent);
    dlg.m_strReference = *renaming->reference;
    // The item being renamed is handed over to be left out, so that its own reference does not
    // count as taken.
    dlg.m_referenceInUse = CItemEditor::OtherItemsOf(m_doc, *item);
    // OK with the reference unchanged is treated like Cancel, which spares the chain an update.
    if (dlg.DoModal() != QDialog::Accepted || dlg.m_strReference == *renaming->reference)
        return;
    *renaming->reference = dlg.m_strReference;
    // Just a device's reference can name the selection; for the other kinds nullopt is passed.
    const bool isDevice = dynamic_cast<CDeviceInstance*>(item) != nullptr;
    m_doc.ChainChanged(isDevice ? std::optional<std::string>(dlg.m_strReference) : std::nullopt);
}

void CGraphEditCommands::OnReplace(int n)
{
    if (!IsItem(n))
        return;
    // An item that is not a device goes to ReplaceSupply, which returns without a change unless it
    // is a source or a generator.
    if (m_doc.GetDeviceAt(n))
        ReplaceDevice(n);
    else
        ReplaceSupply(n);
}

void CGraphEditCommands::ReplaceDevice(int n)
{
    std::shared_ptr<CDeviceInstance> device = m_doc.GetDeviceAt(n);
    // Copied before the dialog runs, because it may put another device at n. After Cancel the same
    // values are written back to the same device, which changes nothing.
    const FaultCurrents currents{device->m_dPscc, device->m_dIef};
    CDeviceSelectionDlg dlg(&m_doc, m_strLibraryFolder, m_parent);
    dlg.m_nMode = CDeviceSelectionDlg::kModeReplace;
    dlg.m_nIndex = n;
    dlg.DoModal();
    RestoreFaultCurrents(m_doc, n, currents);
    m_doc.ChainChanged();
}

// The supply is always the first item.
void CGraphEditCommands::ReplaceSupply(int n)
{
    CObject* item = m_doc.m_items.GetAt(static_cast<size_t>(n)).get();
    std::shared_ptr<CObject> replacement;
    if (auto* source = dynamic_cast<CSourceInstance*>(item))
        replacement = SwapSupply<CGeneratorInstance>(*source, "Source", "Generator");
    else if (auto* generator = dynamic_cast<CGeneratorInstance*>(item))
        replacement = SwapSupply<CSourceInstance>(*generator, "Generator", "Source");
    else
        return;
    // The replacement is complete before this point: item is a plain pointer into the chain and
    // may be gone once its place is removed. Inserting at 0 gives the same place because n is 0
    // for a supply.
    m_doc.m_items.RemoveAt(static_cast<size_t>(n));
    m_doc.m_items.InsertAt(0, std::move(replacement));
    m_doc.ChainChanged();
}

void CGraphEditCommands::OnAddGenericBreaker(int n)
{
    std::shared_ptr<CDeviceInstance> relay = m_doc.GetDeviceAt(n);
    if (!relay)
        return;
    CAddGenericBreakerDlg dlg(m_parent);
    // The voltage at the place behind the relay, offered as the start value for both the rated
    // voltage and the first voltage.
    const int voltage = m_doc.GetSupplyVoltage(n + 1);
    dlg.m_nRatedVoltage = voltage;
    dlg.m_nVoltage1 = voltage;
    if (dlg.DoModal() == QDialog::Accepted) {
        // Ahead of the relay's own records, so the relay is no longer one
        // that lacks a breaker.
        relay->m_Devices.InsertAt(0, CDevice::CreateGenericBreaker(dlg.GetGenericBreaker(),
                                                                   COleDateTime::GetCurrentTime()));
    }
    m_doc.ChainChanged();
}

void CGraphEditCommands::OnAddMotor(int n)
{
    // A motor can be added behind the last item alone: in a chain of four items, n must be 3.
    if (!IsItem(n) || static_cast<size_t>(n) + 1 != m_doc.m_items.GetSize())
        return;
    auto motor = std::make_shared<CMotorInstance>();
    motor->m_strReference = m_doc.MakeUniqueName("Motor");
    // As for a transformer, the walk has to come before the supply voltage at n + 1 is read.
    m_doc.FillDeviceCombo();
    if (CItemEditor::EditMotor(m_doc, *motor, m_doc.GetSupplyVoltage(n + 1), m_parent))
        m_doc.InsertMotorItem(motor);
}

void CGraphEditCommands::OnDefaultSettings(int n)
{
    std::shared_ptr<CDeviceInstance> device = m_doc.GetDeviceAt(n);
    if (!device)
        return;
    const FaultCurrents currents{device->m_dPscc, device->m_dIef};
    // Family and entry are copied out, so the loader does not work from fields of the device it is
    // replacing.
    const std::string family = device->m_strFamily;
    const CFamilyEntry entry = device->m_FamilyEntry;
    // A CException is shown to the user and ends there; the currents are then restored to
    // whichever device is at n, and the chain is updated as after a success.
    try {
        CDeviceLoader(m_doc, m_strLibraryFolder).ReplaceDevice(entry, family, n);
    } catch (const CException& error) {
        AfxMessageBox(error.GetErrorMessage(), MB_OK | MB_ICONSTOP);
    }
    RestoreFaultCurrents(m_doc, n, currents);
    m_doc.ChainChanged();
}

void CGraphEditCommands::OnLastSavedSettings(int n)
{
    std::shared_ptr<CDeviceInstance> device = m_doc.GetDeviceAt(n);
    // A study without a path has no saved file to read from.
    if (!device || m_doc.GetPathName().empty())
        return;
    // The result has two levels: an empty optional ends the command at once, while a null device
    // inside it replaces nothing but still lets ChainChanged run.
    std::optional<std::shared_ptr<CDeviceInstance>> saved =
        CLastSavedSettings::ReadDevice(m_doc.GetPathName(), device->m_strReference);
    if (!saved)
        return;
    if (*saved) {
        // The link to Dravelink's record is the device's identity, not a
        // setting: the study file does not keep it.
        (*saved)->m_nDravelinkId = device->m_nDravelinkId;
        // The order matters: the selection is cleared and the views updated first, so that they no
        // longer show the old device when its place is taken and its data released. The restored
        // device is then selected and drawn.
        m_doc.m_nSelected = -1;
        m_doc.UpdateAllViews(nullptr);
        m_doc.m_items.SetAt(static_cast<size_t>(n), *saved);
        // The local shared pointer still holds the old device here, though the chain has already
        // let go of it.
        device->ReleaseDeviceData();
        m_doc.m_nSelected = n;
        m_doc.UpdateAllViews(nullptr);
    }
    m_doc.ChainChanged();
}
