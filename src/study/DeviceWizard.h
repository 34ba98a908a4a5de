// A device wizard: a plug-in of a manufacturer, found in the library folder,
// that lets the user choose one of its devices. The core sees it through this
// interface; the program installs a loader that opens real plug-ins, and
// without one no wizard is found.
#pragma once

#include <functional>
#include <memory>
#include <string>

class CFamilyEntry;

class CDeviceWizard {
public:
    // The mode the program runs every wizard in.
    static constexpr int kModeChooseDevice = 511;
    // A wizard's answer when the user chose a device.
    static constexpr int kDeviceChosen = 12325;

    virtual ~CDeviceWizard() = default;

    // Fills entry with the chosen device and result with a text that ends in
    // its family's name.
    virtual int DoWizard(int mode, CFamilyEntry& entry, std::string& result) = 0;
};

// Opens the wizard plug-in at path; null when it cannot be loaded or lacks
// the wizard's entry point. Unloads it when the wizard is destroyed.
using DeviceWizardLoader = std::function<std::unique_ptr<CDeviceWizard>(const std::string& path)>;

std::unique_ptr<CDeviceWizard> LoadDeviceWizard(const std::string& path);
// Returns the loader it replaces; an empty loader finds no wizard at all.
DeviceWizardLoader SetDeviceWizardLoader(DeviceWizardLoader loader);
