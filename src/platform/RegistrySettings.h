// The machine-wide settings with an administrator's policy before the
// installation's own value, and the user's profile of once-only notices.
// Results keep the registry's numbers: 0 success, 2 not found, the store's
// error when the key cannot be read, -1 a value of the wrong type; policy
// readers answer 2 (from the policy), 1 (from the normal key), 0 (neither:
// the default) or -1 (failure: the default). Nothing here throws.
#pragma once

#include <cstdint>
#include <string>

class CSettingsStore;

int ReadRegistryDword(const CSettingsStore& store, const std::string& keyPath, const std::string& name,
                      uint32_t& value);
int ReadRegistryString(const CSettingsStore& store, const std::string& keyPath, const std::string& name,
                       std::string& value);
int ReadPolicyRegistryDword(const CSettingsStore& store, const std::string& subKey, const std::string& name,
                            uint32_t& value, uint32_t defaultValue);
int ReadPolicyRegistryString(const CSettingsStore& store, const std::string& subKey, const std::string& name,
                             std::string& value, const std::string& defaultValue);

// The user's profile section "Settings" of this program; a missing or
// unreadable value reads as defaultValue.
uint32_t GetProfileInt(const CSettingsStore& store, const std::string& name, uint32_t defaultValue);
bool WriteProfileInt(CSettingsStore& store, const std::string& name, uint32_t value);
