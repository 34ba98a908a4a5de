#include "update/UpdateNotificationSettings.h"

#include "platform/ProductSettings.h"
#include "platform/RegistrySettings.h"

CUpdateNotificationSettings::CUpdateNotificationSettings() : m_store(CSettingsStore::FromEnvironment())
{
}

int CUpdateNotificationSettings::GetUpdateSetting(const std::string& section, const std::string& name,
                                                  uint32_t& value, uint32_t defaultValue) const
{
    const int common = ReadPolicyRegistryDword(m_store, "Common\\" + section, name, value, defaultValue);
    if (common > 0)
        return common;
    return ReadPolicyRegistryDword(m_store, "Selvane\\" + section, name, value, defaultValue);
}

bool CUpdateNotificationSettings::SetUpdateSetting(const std::string& section, const std::string& name,
                                                   uint32_t value)
{
    return WriteProductRegistryValue(m_store, section, name, value);
}

bool CUpdateNotificationSettings::IsUpdateNotificationDisabled() const
{
    uint32_t disable = 0;
    GetUpdateSetting("UpdateNotification", "Disable", disable, 0);
    return disable != 0;
}
