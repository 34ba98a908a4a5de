// A device wizard in a plug-in library, called through its C entry point.
#pragma once

#include "platform/PluginLibrary.h"
#include "study/DeviceWizard.h"

#include <memory>
#include <string>

class CPluginDeviceWizard : public CDeviceWizard {
public:
    // The wizard of the plug-in at path; null when it does not load or has
    // no wizard entry point. Fits DeviceWizardLoader.
    static std::unique_ptr<CDeviceWizard> Load(const std::string& path);

    int DoWizard(int mode, CFamilyEntry& entry, std::string& result) override;

private:
    CPluginDeviceWizard() = default;

    CPluginLibrary m_library;
    void* m_entryPoint = nullptr;
};
