// The installation's own values of this program, kept in the machine hive
// under "SOFTWARE\Zelmar\Selvane\<section>", and the list of update messages
// the user has dismissed, shared by the maker's programs under "Common".
// Writing needs "SOFTWARE\Zelmar" to exist already: the installer makes it,
// and without it nothing is written and the writers answer false.
#pragma once

#include "settings/SettingValue.h"

#include <cstdint>
#include <string>

class CSettingsStore;

// Only a value of the wanted type counts; anything else gives the default.
std::string ReadProductRegistryString(const CSettingsStore& store, const std::string& section,
                                      const std::string& name, const std::string& defaultValue);
uint32_t ReadProductRegistryValue(const CSettingsStore& store, const std::string& section, const std::string& name,
                                  uint32_t defaultValue);
bool WriteProductRegistryString(CSettingsStore& store, const std::string& section, const std::string& name,
                                const std::string& value);
bool WriteProductRegistryValue(CSettingsStore& store, const std::string& section, const std::string& name,
                               uint32_t value);
// Writes below "SOFTWARE\Zelmar\<product>\<section>", making the two keys.
bool WriteMachineSetting(CSettingsStore& store, const std::string& product, const std::string& section,
                         const std::string& name, const CSettingValue& value);

// In memory every id is followed by a comma and the list starts with one
// (",12,15,"), so that ",<id>," finds an id; "," is the empty list.
std::string ReadMessagesRead(const CSettingsStore& store);
bool WriteMessagesRead(CSettingsStore& store, const std::string& list);
bool IsMessageRead(int id, const std::string& list);
