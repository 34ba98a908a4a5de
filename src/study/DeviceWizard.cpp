/*
 * Holds one loader for the whole program, which SetDeviceWizardLoader swaps and LoadDeviceWizard
 * calls; it starts empty, so loading gives null until one is installed.
 */
#include "study/DeviceWizard.h"

namespace {

DeviceWizardLoader& CurrentLoader()
{
    static DeviceWizardLoader loader;
    return loader;
}

} // namespace

std::unique_ptr<CDeviceWizard> LoadDeviceWizard(const std::string& path)
{
    const DeviceWizardLoader& loader = CurrentLoader();
    return loader ? loader(path) : nullptr;
}

DeviceWizardLoader SetDeviceWizardLoader(DeviceWizardLoader loader)
{
    DeviceWizardLoader previous = std::move(CurrentLoader());
    CurrentLoader() = std::move(loader);
    return previous;
}
