/*
 * Looks up update settings by precedence: the Common section before the Selvane one and, within
 * each, the policy hive before the machine hive. The returned code tells which hive answered or
 * why none did, and the caller's value is always filled, with the default if need be.
 */
#include "platform/UpdateNotificationSettings.h"

#include "platform/ProductSettings.h"

namespace {

// Equal to none of the store's results, so text found where a number is wanted counts as a failure
// and not as a missing value.
constexpr int kWrongType = -1;

} // namespace

CUpdateNotificationSettings::CUpdateNotificationSettings() : m_store(CSettingsStore::FromEnvironment())
{
}

// Sets value only on success; ReadPolicyDword fills in the default on the other paths.
int CUpdateNotificationSettings::ReadDword(CSettingsStore::Hive hive, const std::string& key, const std::string& name,
                                           uint32_t& value) const
{
    CSettingValue found = CSettingValue::Dword(0);
    const int result = m_store.ReadValue(hive, key, name, found);
    if (result != CSettingsStore::kSuccess)
        return result;
    if (!found.IsDword())
        return kWrongType;
    value = found.GetDword();
    return CSettingsStore::kSuccess;
}

int CUpdateNotificationSettings::ReadPolicyDword(const std::string& subKey, const std::string& name, uint32_t& value,
                                                 uint32_t defaultValue) const
{
    const int policy = ReadDword(CSettingsStore::Hive::Policy, "SOFTWARE\\Policies\\Zelmar\\" + subKey, name, value);
    if (policy == CSettingsStore::kSuccess)
        return kFromPolicy;
    // A policy that cannot be read must not fall back to what it overrides.
    if (policy != CSettingsStore::kNotFound) {
        // For example, a policy value holding text gives kWrongType, so the machine hive is not
        // asked and the caller gets the default with kFailed.
        value = defaultValue;
        return kFailed;
    }
    const int machine = ReadDword(CSettingsStore::Hive::Machine, "SOFTWARE\\Zelmar\\" + subKey, name, value);
    if (machine == CSettingsStore::kSuccess)
        return kFromMachine;
    value = defaultValue;
    return machine == CSettingsStore::kNotFound ? kNotFound : kFailed;
}

int CUpdateNotificationSettings::GetUpdateSetting(const std::string& section, const std::string& name,
                                                  uint32_t& value, uint32_t defaultValue) const
{
    const int common = ReadPolicyDword("Common\\" + section, name, value, defaultValue);
    // Only a positive code ends the search; after any other, the second lookup overwrites both the
    // code and the value of the first.
    if (common > 0)
        return common;
    return ReadPolicyDword("Selvane\\" + section, name, value, defaultValue);
}

bool CUpdateNotificationSettings::SetUpdateSetting(const std::string& section, const std::string& name,
                                                   uint32_t value)
{
    return WriteProductRegistryValue(m_store, section, name, value);
}

bool CUpdateNotificationSettings::IsUpdateNotificationDisabled() const
{
    uint32_t disable = 0;
    // The code is ignored on purpose of the default: a missing or unreadable setting leaves 0,
    // which counts as not disabled.
    GetUpdateSetting("UpdateNotification", "Disable", disable, 0);
    return disable != 0;
}
