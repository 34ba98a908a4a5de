/*
 * Turns a family entry into a device of the study's chain. CreateDeviceInstance reads the entry's
 * records and stops there; AddDeviceFromFamily and ReplaceDevice then build the variables and put
 * the instance into the document's item list. RunDeviceWizard obtains the entry from a plug-in and
 * hands it to one of these two, going through PlaceAfter when a device is added. The document is
 * touched only once the records have been read, which is why a failed read changes nothing in it.
 */
#include "study/DeviceLoader.h"

#include "framework/Exception.h"
#include "framework/MessageBox.h"
#include "library/FamilyEntry.h"
#include "study/DeviceInstance.h"
#include "study/DeviceWizard.h"
#include "study/DocumentMessages.h"
#include "study/LibraryPath.h"
#include "study/MainDoc.h"

namespace {

constexpr const char* kWizardFile = "Pickwend\\wizard";
constexpr const char* kWizardExtension = ".so";
constexpr const char* kWizardPictureExtension = ".bmp";

// A time setting is either one value named T or a band, and a band counts only when both edges,
// T_1 and T_2, exist. The search reads m_Variables, so BuildVariables must have run first.
bool HasTimeSetting(const CDeviceInstance& device)
{
    return device.FindSettingByName("T") >= 0 ||
           (device.FindSettingByName("T_1") >= 0 && device.FindSettingByName("T_2") >= 0);
}

// Compares pointers, not names, so it finds this very object.
int IndexOf(const CMainDoc& document, const std::shared_ptr<CDeviceInstance>& device)
{
    for (size_t i = 0; i < document.m_items.GetSize(); ++i) {
        if (document.m_items.GetAt(i) == device)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

CDeviceLoader::CDeviceLoader(CMainDoc& document, std::string libraryFolder)
    : m_document(document), m_strLibraryFolder(std::move(libraryFolder))
{
}

std::shared_ptr<CDeviceInstance> CDeviceLoader::CreateDeviceInstance(const CFamilyEntry& entry,
                                                                     const std::string& familyName,
                                                                     const std::string& deviceName) const
{
    std::optional<CDeviceDataReader::Records> records = CDeviceDataReader(m_strLibraryFolder).ReadEntry(entry, familyName);
    if (!records)
        return nullptr;
    auto instance = std::make_shared<CDeviceInstance>();
    instance->m_FamilyEntry = entry;
    instance->m_strReference = deviceName;
    instance->m_strFamily = familyName;
    instance->m_strDeviceName = entry.m_strName;
    // The instance takes over the records here, but its m_Variables stay empty: the caller still
    // has to run BuildVariables.
    for (std::shared_ptr<CDevice>& device : *records)
        instance->AddDevice(std::move(device));
    return instance;
}

int CDeviceLoader::AddDeviceFromFamily(const CFamilyEntry& entry, const std::string& familyName,
                                       const std::string& deviceName, int index)
{
    std::shared_ptr<CDeviceInstance> instance = CreateDeviceInstance(entry, familyName, deviceName);
    if (!instance)
        return 1;
    instance->BuildVariables();
    if (!HasTimeSetting(*instance)) {
        AfxMessageBox(LoadDocumentString(kNoTimeExpressionId), MB_OK);
        instance->ReleaseDeviceData();
        return 1;
    }
    // Inserting clears the selection and updates the views and combo boxes.
    m_document.InsertDeviceItem(instance, index);
    // The position is looked up again because the requested index may be negative, and the
    // document then decides where the device goes.
    m_document.m_nSelected = IndexOf(m_document, instance);
    m_document.ChainChanged(deviceName);
    return 0;
}

int CDeviceLoader::ReplaceDevice(const CFamilyEntry& entry, const std::string& familyName, int index)
{
    // Only a device is replaced: any other item, or none, is refused.
    std::shared_ptr<CDeviceInstance> old = m_document.GetDeviceAt(index);
    if (!old)
        return 1;
    // The new device takes the old one's reference, so whatever finds it by name still does.
    // Building it before the selection is touched lets a failed read return with nothing changed.
    std::shared_ptr<CDeviceInstance> instance = CreateDeviceInstance(entry, familyName, old->m_strReference);
    if (!instance)
        return 1;
    if (m_document.m_nSelected >= 0) {
        m_document.m_nSelected = -1;
        m_document.UpdateAllViews(nullptr);
    }
    instance->BuildVariables();
    // The record in Dravelink is the device's, whatever it is built from.
    instance->m_nDravelinkId = old->m_nDravelinkId;
    m_document.m_items.SetAt(static_cast<size_t>(index), instance);
    // Released only after the slot holds the new instance, so the chain does not contain an
    // emptied device at any point.
    old->ReleaseDeviceData();
    m_document.m_nSelected = index;
    m_document.UpdateAllViews(nullptr);
    return 0;
}

bool CDeviceLoader::RunDeviceWizard(const std::string& manufacturerFolder, int replace, int index)
{
    // Declared before entry and result so that it is destroyed after them: the plug-in stays
    // loaded as long as the values it filled exist.
    std::unique_ptr<CDeviceWizard> wizard;
    try {
        wizard = LoadDeviceWizard(WizardPath(m_strLibraryFolder, manufacturerFolder));
    } catch (const CException&) {
        return false;
    }
    if (!wizard)
        return false;
    CFamilyEntry entry;
    std::string result;
    if (wizard->DoWizard(CDeviceWizard::kModeChooseDevice, entry, result) != CDeviceWizard::kDeviceChosen)
        return false;
    const std::string familyName = FamilyNameFromWizardResult(result);
    if (replace == 1)
        return ReplaceDevice(entry, familyName, index) == 0;
    return m_document.CanAddDevice() && PlaceAfter(entry, familyName, index) == 0;
}

int CDeviceLoader::PlaceAfter(const CFamilyEntry& entry, const std::string& familyName, int index)
{
    const int count = static_cast<int>(m_document.m_items.GetSize());
    // With 5 items, index 2 gives 3, while index 4 (the last) and -1 both give -1, the insertion's
    // code for the end.
    const int at = (index >= 0 && index < count - 1) ? index + 1 : -1;
    return AddDeviceFromFamily(entry, familyName, m_document.MakeUniqueName("Device"), at);
}

std::string CDeviceLoader::WizardPath(const std::string& libraryFolder, const std::string& manufacturerFolder)
{
    return ResolveLibraryPath(libraryFolder, manufacturerFolder + "\\" + kWizardFile, kWizardExtension);
}

std::string CDeviceLoader::WizardPicturePath(const std::string& libraryFolder, const std::string& manufacturerFolder)
{
    return ResolveLibraryPath(libraryFolder, manufacturerFolder + "\\" + kWizardFile, kWizardPictureExtension);
}

std::string CDeviceLoader::FamilyNameFromWizardResult(const std::string& result)
{
    const size_t separator = result.rfind('\\');
    // "Maker\Range" gives "Range". A text without a separator, or one ending in it such as
    // "Maker\", comes back whole, so a non-empty result does not yield an empty name.
    if (separator == std::string::npos || separator + 1 == result.size())
        return result;
    return result.substr(separator + 1);
}
