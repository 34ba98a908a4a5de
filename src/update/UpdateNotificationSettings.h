// How often the program looks for updates, and whether it may. An
// administrator's policy comes before the installation's value, and the
// values shared by all the maker's programs ("Common") come before this
// program's own; the program itself writes only its own.
#pragma once

#include "platform/SettingsStore.h"

#include <cstdint>
#include <string>

class CUpdateNotificationSettings {
public:
    static constexpr int kFromPolicy = 2;
    static constexpr int kFromMachine = 1;
    static constexpr int kNotFound = 0;
    static constexpr int kFailed = -1;

    CUpdateNotificationSettings();
    virtual ~CUpdateNotificationSettings() = default;

    // Where the value came from (kFromPolicy, kFromMachine); otherwise value
    // is defaultValue and the result that of the last place read.
    int GetUpdateSetting(const std::string& section, const std::string& name, uint32_t& value,
                         uint32_t defaultValue) const;
    bool SetUpdateSetting(const std::string& section, const std::string& name, uint32_t value);
    bool IsUpdateNotificationDisabled() const;

private:
    CSettingsStore m_store;
};
