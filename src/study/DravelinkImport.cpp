/*
 * Builds a study from a file exported by Dravelink. Run reads the file into a container, and
 * ImportContainer copies the project details, converts the elements one by one into study items,
 * and finally selects the device in focus and sets up the study. A device record either carries a
 * whole instance, which is taken over, or only names, from which the device is rebuilt out of the
 * library or replaced by a placeholder. Both ways end in TakeRecordValues, which copies the
 * record's currents and identifier and notes the focus device.
 */
#include "study/DravelinkImport.h"

#include "framework/Exception.h"
#include "framework/File.h"
#include "framework/MessageBox.h"
#include "library/Family.h"
#include "library/LibraryFile.h"
#include "study/AdjustSettingsMode.h"
#include "study/CableMaster.h"
#include "study/DeviceInstance.h"
#include "study/DeviceLoader.h"
#include "study/DravelinkItems.h"
#include "study/LibraryPath.h"
#include "study/MainDoc.h"
#include "study/SelvanePD.h"
#include "study/StudyValidator.h"

#include <unordered_set>

namespace {

constexpr const char* kCannotOpen = "Unable to open Dravelink Discrimination File";
constexpr const char* kInvalid = "The Single Line exported by Dravelink is invalid";
constexpr const char* kOtherStandard =
    "The IEC Version of Selvane Cannot Open Discrimination\r\nfiles created by the NEC version of Dravelink";
constexpr const char* kNoSource = "The Single Line exported by Dravelink does not include a Source";
constexpr const char* kNoPlaceholder = "Unexpected Error Reading Dravelink Data - No Unknown Device";

constexpr const char* kPlaceholderFamily = "Unknown - Replace this Device";
// Dravelink names the generic devices' folder by their standard.
constexpr const char* kGenericDevicesName = "BS Devices";
constexpr const char* kGenericDevicesFolder = "Generic";

std::string ManufacturerFolder(const std::string& manufacturer)
{
    return manufacturer == kGenericDevicesName ? kGenericDevicesFolder : manufacturer;
}

// The family file's title: its name without folders and extension.
std::string FamilyTitle(const std::string& family)
{
    size_t separator = family.rfind('\\');
    return separator == std::string::npos ? family : family.substr(separator + 1);
}

// The only text filled in is the marker name for a device the library lacks; the entry then goes
// through the same loader as a real one.
CFamilyEntry PlaceholderEntry()
{
    return CFamilyEntry("", "", std::string(CDeviceInstance::kUnknownDataFile), "", 0);
}

// The set remembers devices already handled: insert reports true only the first time, so an object
// met again through another array is skipped. Null and items that are not devices are ignored.
void ReleaseOnce(CObject* object, std::unordered_set<CDeviceInstance*>& released)
{
    auto* device = dynamic_cast<CDeviceInstance*>(object);
    if (device && released.insert(device).second)
        device->ReleaseDeviceData();
}

} // namespace

CDravelinkImport::CDravelinkImport(CMainDoc& document, std::string libraryFolder)
    : m_document(document), m_strLibraryFolder(std::move(libraryFolder)),
      m_unreadable(g_bAdjustSettingsMode)
{
}

bool CDravelinkImport::NewStudy(CMainDoc& document, bool& importPending, const std::string& importFile,
                                const std::string& libraryFolder)
{
    if (!importPending)
        return document.OnNewDocument();
    // Cleared before the import runs, so that a failed import is not tried again when the next new
    // study is made.
    importPending = false;
    return CDravelinkImport(document, libraryFolder).Run(importFile);
}

bool CDravelinkImport::Run(const std::string& path)
{
    CCableMaster container;
    return ReadContainer(path, container) && ImportContainer(container);
}

bool CDravelinkImport::ImportContainer(CCableMaster& container)
{
    m_document.m_bLocked = 1;
    TakeProjectDetails(container);
    // Must be set before the elements are imported, because TakeRecordValues compares each
    // device's identifier with it.
    m_nFocusId = container.m_nFocusId;
    bool imported = ImportElements(container);
    // The container lets go of its records whether or not the import succeeded; devices taken from
    // them live on through the document's own pointers.
    container.m_Elements.RemoveAll();
    if (!imported)
        return false;
    // Shown before the check for a source, so the user learns which devices were not found even
    // when the import then fails.
    if (m_unreadable.GetCount() != 0)
        AfxMessageBox(m_unreadable.GetText(), MB_ICONEXCLAMATION);
    if (!m_bSupplyFound) {
        AfxMessageBox(kNoSource, MB_OK);
        return false;
    }
    SelectFocusDevice();
    return m_document.SetUpNewStudy();
}

bool CDravelinkImport::ReadContainer(const std::string& path, CCableMaster& container) const
{
    // Opened for writing too: the same file takes the settings back.
    CFile file;
    if (!file.Open(path, CFile::modeReadWrite)) {
        AfxMessageBox(kCannotOpen, MB_OK);
        return false;
    }
    try {
        container.Load(file);
        // Closing is part of the attempt: an error here counts as an invalid file too.
        file.Close();
        return true;
    } catch (const std::exception&) {
        file.Abort();
    }
    AfxMessageBox(kInvalid, MB_OK);
    return false;
}

void CDravelinkImport::TakeProjectDetails(const CCableMaster& container)
{
    m_document.m_strEngineer = container.m_strEngineer;
    m_document.m_strJobID = container.m_strJobId;
    m_document.m_strModifiedBy = container.m_strModifiedBy;
    m_document.m_strNotes = container.m_strNotes;
    m_document.m_strProjectRef = container.m_strProjectReference;
    m_document.m_strRevision = container.m_strRevision;
    m_document.m_dtCreated = container.m_dtCreated;
    m_document.m_dtSaved = container.m_dtSaved;
    m_document.m_strTitle = container.m_strTitle;
}

// Dravelink lists the elements furthest from the supply first.
bool CDravelinkImport::ImportElements(CCableMaster& container)
{
    // Counts down so that the study is built from the supply outwards. With 3 elements it visits
    // 2, 1, 0; with none the body does not run, since the test comes before the decrement takes
    // effect in the body. An empty slot counts as done.
    for (size_t i = container.m_Elements.GetSize(); i-- > 0;) {
        const CObArray::Element& record = container.m_Elements.GetAt(i);
        switch (record ? ImportElement(*record) : Outcome::kDone) {
        case Outcome::kDone:
            break;
        case Outcome::kOtherStandard:
            AfxMessageBox(kOtherStandard, MB_OK);
            return false;
        case Outcome::kInvalid:
            AfxMessageBox(kInvalid, MB_OK);
            Abort(container);
            return false;
        case Outcome::kNoPlaceholder:
            AfxMessageBox(kNoPlaceholder, MB_OK);
            return false;
        }
    }
    // Devices carried whole come from the file with all their parts: one
    // built to mislead the views is refused like any other damage.
    if (!IsWellFormedItemArray(m_document.m_items)) {
        AfxMessageBox(kInvalid, MB_OK);
        Abort(container);
        return false;
    }
    return true;
}

CDravelinkImport::Outcome CDravelinkImport::ImportElement(const CObject& record)
{
    if (auto* device = DynamicDowncast<CSelvanePD>(&record))
        return ImportDevice(*device);
    // A record for which no study item is made adds nothing, yet it is still examined below as a
    // possible supply and for its standard.
    if (CObArray::Element item = MakeStudyItem(record))
        m_document.m_items.Add(std::move(item));
    m_bSupplyFound = m_bSupplyFound || IsSupplyRecord(record);
    return IsOtherStandardRecord(record) ? Outcome::kOtherStandard : Outcome::kDone;
}

CDravelinkImport::Outcome CDravelinkImport::ImportDevice(const CSelvanePD& record)
{
    // Every device is found by its name, so a name the study already has is damage.
    if (m_document.IsNameInUse(record.m_strName))
        return Outcome::kInvalid;
    // An instance carried in the record wins over the library, and only the first one is used.
    if (!record.m_DeviceInstances.IsEmpty())
        return TakeEmbeddedDevice(record, record.m_DeviceInstances.GetAt(0));
    return RebuildDevice(record);
}

CDravelinkImport::Outcome CDravelinkImport::TakeEmbeddedDevice(const CSelvanePD& record,
                                                               const std::shared_ptr<CObject>& object)
{
    std::shared_ptr<CDeviceInstance> device = DynamicDowncast<CDeviceInstance>(object);
    if (!device)
        return Outcome::kInvalid;
    // One device object named by two records would sit in the study twice.
    for (const CObArray::Element& item : m_document.m_items) {
        if (item == device)
            return Outcome::kInvalid;
    }
    // The record's name replaces the one stored in the instance, since it is the name just checked
    // for duplicates. It has to be in place before ChainChanged, which is given it.
    device->m_strReference = record.m_strName;
    m_document.m_items.Add(device);
    TakeRecordValues(device, record);
    // Add appends, so the new device is the last item: with four items its index is 3.
    m_document.m_nSelected = static_cast<int32_t>(m_document.m_items.GetSize() - 1);
    m_document.ChainChanged(device->m_strReference);
    return Outcome::kDone;
}

CDravelinkImport::Outcome CDravelinkImport::RebuildDevice(const CSelvanePD& record)
{
    if (std::optional<CFamilyEntry> entry = FindLibraryEntry(record)) {
        // A failure here has been reported by the loader; the record is passed over.
        AddFromLibrary(*entry, FamilyTitle(record.m_strFamily), record);
        return Outcome::kDone;
    }
    m_unreadable.Add(record.m_strManufacturer, record.m_strFamily, record.m_strRating);
    // Unlike a failed library device, which is passed over, a placeholder that cannot be built
    // ends the import.
    return AddFromLibrary(PlaceholderEntry(), kPlaceholderFamily, record) ? Outcome::kDone : Outcome::kNoPlaceholder;
}

// Nothing when the family file cannot be found or read, or lacks the entry.
std::optional<CFamilyEntry> CDravelinkImport::FindLibraryEntry(const CSelvanePD& record) const
{
    try {
        // Both names come from the outside file: they are resolved only inside the library.
        std::string path = ResolveLibraryPath(
            m_strLibraryFolder, ManufacturerFolder(record.m_strManufacturer) + "\\Family\\" + record.m_strFamily,
            ".fam");
        std::unique_ptr<CFamily> family = ReadLibraryFile<CFamily>(path);
        for (const CFamilyEntry& entry : family->m_entries) {
            // The name must match exactly, and the first match is taken. The entry is returned by
            // value because the family is destroyed on leaving the block.
            if (entry.m_strName == record.m_strRating)
                return entry;
        }
    } catch (const std::exception&) {
    }
    // A path outside the library, an unreadable file and a missing rating all end here, and the
    // caller answers each with a placeholder.
    return std::nullopt;
}

bool CDravelinkImport::AddFromLibrary(const CFamilyEntry& entry, const std::string& familyName,
                                      const CSelvanePD& record)
{
    // The loader answers 0 for success, so any other value means that no device was added.
    if (CDeviceLoader(m_document, m_strLibraryFolder).AddDeviceFromFamily(entry, familyName, record.m_strName, -1))
        return false;
    // The loader returns a status and not the device, so it is found again by name; ImportDevice
    // has made sure that the name was not in use before.
    if (std::shared_ptr<CDeviceInstance> device = m_document.GetDeviceAt(m_document.FindDevice(record.m_strName)))
        TakeRecordValues(device, record);
    return true;
}

// The identifier lets the settings go back to Dravelink's record, whichever
// way the device was built.
void CDravelinkImport::TakeRecordValues(const std::shared_ptr<CDeviceInstance>& device, const CSelvanePD& record)
{
    device->m_dPscc = record.m_dPscc;
    device->m_dIef = record.m_dIef;
    device->m_nDravelinkId = record.m_nId;
    // -1 is "no identifier": a container in focus on nothing selects nothing.
    if (record.m_nId == m_nFocusId && m_nFocusId != -1)
        m_focusDevice = device;
}

// Empties both the container and the study after damage was found. A carried device may be held by
// its record and by the study at once, so one set is shared by both loops and its data is released
// a single time. The arrays are cleared only after the loops, which keeps the raw pointers in the
// set valid while they are compared.
void CDravelinkImport::Abort(CCableMaster& container)
{
    std::unordered_set<CDeviceInstance*> released;
    for (const CObArray::Element& record : container.m_Elements) {
        if (auto* device = DynamicDowncast<CSelvanePD>(record.get())) {
            for (const CObArray::Element& object : device->m_DeviceInstances)
                ReleaseOnce(object.get(), released);
        }
    }
    for (const CObArray::Element& item : m_document.m_items)
        ReleaseOnce(item.get(), released);
    container.m_Elements.RemoveAll();
    m_document.m_items.RemoveAll();
    m_document.m_nSelected = -1;
}

void CDravelinkImport::SelectFocusDevice()
{
    if (!m_focusDevice)
        return;
    // Each imported device was selected as it was added, so the last one is selected by now. If
    // that is the focus device, nothing is left to do.
    int index = m_document.FindDevice(m_focusDevice->m_strReference);
    if (index >= 0 && index != m_document.m_nSelected) {
        m_document.FillDeviceCombo(m_focusDevice->m_strReference);
        m_document.UpdateAllViews(nullptr);
    }
}
