#include "app/PluginDeviceWizard.h"

#include "library/FamilyEntry.h"
#include "platform/DeviceWizardPlugin.h"

#include <QApplication>
#include <QWidget>
#include <cstring>

// The loader passes its mode and the wizard's answer straight through, so the
// plug-in interface and the study's wizard must give them the same numbers.
static_assert(kDeviceWizardMode == CDeviceWizard::kModeChooseDevice);
static_assert(kDeviceWizardChosen == CDeviceWizard::kDeviceChosen);

namespace {

// A wizard may fill a text to the brim without its ending zero.
std::string TextOf(const char* text, size_t size)
{
    return std::string(text, strnlen(text, size));
}

} // namespace

std::unique_ptr<CDeviceWizard> CPluginDeviceWizard::Load(const std::string& path)
{
    std::unique_ptr<CPluginDeviceWizard> wizard(new CPluginDeviceWizard);
    if (!wizard->m_library.Load(path))
        return nullptr;
    wizard->m_entryPoint = reinterpret_cast<void*>(wizard->m_library.ResolveAddress(kDeviceWizardEntryPoint));
    if (!wizard->m_entryPoint)
        return nullptr;
    return wizard;
}

int CPluginDeviceWizard::DoWizard(int mode, CFamilyEntry& entry, std::string& result)
{
    SelvaneWizardEntry chosen{};
    char text[SELVANE_WIZARD_TEXT_SIZE] = {};
    auto doWizard = reinterpret_cast<SelvaneDoWizard>(m_entryPoint);
    const int answer = doWizard(QApplication::activeWindow(), mode, &chosen, text, SELVANE_WIZARD_TEXT_SIZE);
    entry = CFamilyEntry(TextOf(chosen.name, sizeof chosen.name), TextOf(chosen.deviceFile, sizeof chosen.deviceFile),
                         TextOf(chosen.controlUnitFile, sizeof chosen.controlUnitFile),
                         TextOf(chosen.sensorFile, sizeof chosen.sensorFile), chosen.identifier);
    result = TextOf(text, sizeof text);
    return answer;
}
