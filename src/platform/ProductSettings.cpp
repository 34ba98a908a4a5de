/*
 * Reads and writes values of the machine hive through the settings store. The readers build a key
 * path, ask the store and fall back to a default, while the writers go through ChangeMachineKey,
 * which does the check and the edit within one Change of the store. The list of dismissed messages
 * has outer commas in memory but not in the store, so ReadMessagesRead and WriteMessagesRead must
 * be changed together.
 */
#include "platform/ProductSettings.h"

#include "platform/SettingsStore.h"

namespace {

constexpr const char* kMakerKey = "SOFTWARE\\Zelmar";
constexpr const char* kMessagesKey = "SOFTWARE\\Zelmar\\Common\\UpdateNotification";
constexpr const char* kMessagesRead = "MessagesRead";

std::string ProductKey(const std::string& product, const std::string& section)
{
    // Product "Selvane" and section "Setup" give "SOFTWARE\Zelmar\Selvane\Setup".
    return std::string(kMakerKey) + "\\" + product + "\\" + section;
}

bool ReadProductValue(const CSettingsStore& store, const std::string& section, const std::string& name,
                      CSettingValue& value)
{
    return store.ReadValue(CSettingsStore::Hive::Machine, ProductKey("Selvane", section), name, value) ==
           CSettingsStore::kSuccess;
}

// Edits a key below one that the installer made and that must exist.
bool ChangeMachineKey(CSettingsStore& store, const std::string& requiredKey, const std::string& key,
                      const std::function<void(CSettingsHive&)>& edit)
{
    return store.Change(CSettingsStore::Hive::Machine, [&](CSettingsHive& hive) {
               // The check must come before CreateKey, which makes missing parents itself and
               // would so create the required key. It looks at the same hive the edit then
               // changes.
               if (!hive.HasKey(requiredKey))
                   return CSettingsStore::kNotFound;
               hive.CreateKey(key);
               edit(hive);
               return CSettingsStore::kSuccess;
           }) == CSettingsStore::kSuccess;
}

} // namespace

std::string ReadProductRegistryString(const CSettingsStore& store, const std::string& section,
                                      const std::string& name, const std::string& defaultValue)
{
    CSettingValue value = CSettingValue::String({});
    // The type is tested before GetString is called, so a number stored under this name gives the
    // default.
    return ReadProductValue(store, section, name, value) && value.IsString() ? value.GetString() : defaultValue;
}

uint32_t ReadProductRegistryValue(const CSettingsStore& store, const std::string& section, const std::string& name,
                                  uint32_t defaultValue)
{
    CSettingValue value = CSettingValue::Dword(0);
    return ReadProductValue(store, section, name, value) && value.IsDword() ? value.GetDword() : defaultValue;
}

bool WriteMachineSetting(CSettingsStore& store, const std::string& product, const std::string& section,
                         const std::string& name, const CSettingValue& value)
{
    const std::string key = ProductKey(product, section);
    // Only the maker's key has to exist; the product and section keys are made by the first write.
    return ChangeMachineKey(store, kMakerKey, key, [&](CSettingsHive& hive) { hive.SetValue(key, name, value); });
}

bool WriteProductRegistryString(CSettingsStore& store, const std::string& section, const std::string& name,
                                const std::string& value)
{
    return WriteMachineSetting(store, "Selvane", section, name, CSettingValue::String(value));
}

bool WriteProductRegistryValue(CSettingsStore& store, const std::string& section, const std::string& name,
                               uint32_t value)
{
    return WriteMachineSetting(store, "Selvane", section, name, CSettingValue::Dword(value));
}

std::string ReadMessagesRead(const CSettingsStore& store)
{
    CSettingValue value = CSettingValue::String({});
    const bool found =
        store.ReadValue(CSettingsStore::Hive::Machine, kMessagesKey, kMessagesRead, value) == CSettingsStore::kSuccess;
    // A stored "12,15" becomes ",12,15,". A missing value, or one that is not a string, becomes
    // "," and so counts as nothing dismissed.
    return found && value.IsString() ? "," + value.GetString() + "," : ",";
}

bool WriteMessagesRead(CSettingsStore& store, const std::string& list)
{
    // Here "Common" itself must exist, one level below the key WriteMachineSetting asks for.
    return ChangeMachineKey(store, "SOFTWARE\\Zelmar\\Common", kMessagesKey, [&](CSettingsHive& hive) {
        // Takes off the outer commas: ",12,15," has 7 characters, so substr(1, 5) stores "12,15".
        // The empty list "," has size 1 and removes the value instead; that the value was already
        // absent is no failure.
        if (list.size() > 1)
            hive.SetValue(kMessagesKey, kMessagesRead, CSettingValue::String(list.substr(1, list.size() - 2)));
        else
            hive.DeleteValue(kMessagesKey, kMessagesRead);
    });
}

bool IsMessageRead(int id, const std::string& list)
{
    // The commas on both sides keep id 1 from being found inside ",12,15,".
    return list.find("," + std::to_string(id) + ",") != std::string::npos;
}
