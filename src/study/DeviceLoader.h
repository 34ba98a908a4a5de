// Brings protective devices from the device library into a study: builds a
// device instance from a family entry, adds it to the chain or puts it in the
// place of a device already there, and runs a manufacturer's device wizard.
// Every failure is reported and leaves the study as it was.
#pragma once

#include "study/DeviceDataReader.h"

#include <memory>
#include <string>

class CDevice;
class CDeviceInstance;
class CFamilyEntry;
class CMainDoc;

class CDeviceLoader {
public:
    CDeviceLoader(CMainDoc& document, std::string libraryFolder);

    // A new instance with the entry's library records, or null once the
    // failure has been reported.
    std::shared_ptr<CDeviceInstance> CreateDeviceInstance(const CFamilyEntry& entry, const std::string& familyName,
                                                          const std::string& deviceName) const;
    static unsigned ValidateCurveData(const CDevice& device) { return CDeviceDataReader::ValidateCurveData(device); }
    // 0 when the device was inserted at index (negative: at the end, before
    // a trailing motor), 1 otherwise.
    int AddDeviceFromFamily(const CFamilyEntry& entry, const std::string& familyName, const std::string& deviceName,
                            int index);
    // 0 when the device at index was replaced by one built from the entry
    // under the same name, 1 otherwise.
    int ReplaceDevice(const CFamilyEntry& entry, const std::string& familyName, int index);
    // True only when the wizard of the manufacturer's folder chose a device
    // and it went in: added after index, or put in the place of the device at
    // index. A refused add or replace is false, so the caller neither moves on
    // to the next place nor reports success.
    bool RunDeviceWizard(const std::string& manufacturerFolder, int replace, int index);

    // Where the manufacturer's wizard plug-in is, inside the library folder;
    // throws as ResolveLibraryPath does.
    static std::string WizardPath(const std::string& libraryFolder, const std::string& manufacturerFolder);
    // Where the picture of its button is, beside the plug-in.
    static std::string WizardPicturePath(const std::string& libraryFolder, const std::string& manufacturerFolder);

    // The family's name: what follows the last "\" of a wizard's result.
    static std::string FamilyNameFromWizardResult(const std::string& result);

    // Adds a device of a new unique name after the item at index, or at the
    // end when index is the last item or none; answers as AddDeviceFromFamily.
    int PlaceAfter(const CFamilyEntry& entry, const std::string& familyName, int index);

private:

    CMainDoc& m_document;
    std::string m_strLibraryFolder;
};
