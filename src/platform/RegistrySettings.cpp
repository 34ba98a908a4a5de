/*
 * Reads typed values by key path, picking the policy or the machine hive from the path's
 * beginning, and keeps a small set of numbers in the user hive. The two policy readers share
 * ReadWithPolicy, which calls the matching plain reader first below the policy root and then, if
 * need be, below the normal root. The plain readers leave the caller's value alone on failure, and
 * ReadWithPolicy is where the default is filled in.
 */
#include "platform/RegistrySettings.h"

#include "framework/StringUtil.h"
#include "platform/SettingsStore.h"

#include <functional>
#include <string_view>

namespace {

constexpr int kWrongType = -1;
constexpr std::string_view kPolicyRoot = "SOFTWARE\\Policies\\Zelmar\\";
constexpr std::string_view kNormalRoot = "SOFTWARE\\Zelmar\\";
constexpr const char* kProfileKey = "Software\\Zelmar\\SELVANE\\Settings";

// Policies live in the administrator's own file, apart from the machine's.
CSettingsStore::Hive HiveOf(const std::string& keyPath)
{
    const std::string_view policies = "SOFTWARE\\Policies\\";
    // substr stops at the end of a shorter path, which then compares unequal and goes to the
    // machine hive. The closing backslash keeps a key such as "SOFTWARE\PoliciesOld" out of the
    // policy hive.
    const bool isPolicy = EqualsNoCase(std::string_view(keyPath).substr(0, policies.size()), policies);
    return isPolicy ? CSettingsStore::Hive::Policy : CSettingsStore::Hive::Machine;
}

template <class T>
using Reader = std::function<int(const CSettingsStore&, const std::string&, const std::string&, T&)>;

template <class T>
int ReadWithPolicy(const Reader<T>& read, const CSettingsStore& store, const std::string& subKey,
                   const std::string& name, T& value, const T& defaultValue)
{
    const int policy = read(store, std::string(kPolicyRoot) + subKey, name, value);
    // This 2 means "from the policy"; the plain readers' 2 means "not found", so the two kinds of
    // result must not be mixed.
    if (policy == CSettingsStore::kSuccess)
        return 2;
    // Only an absent policy lets the normal value count. A policy of the wrong type or one that
    // cannot be read ends the search with the default, so the installation's value never silently
    // takes the place of a broken policy.
    if (policy != CSettingsStore::kNotFound) {
        value = defaultValue;
        return -1;
    }
    const int normal = read(store, std::string(kNormalRoot) + subKey, name, value);
    if (normal == CSettingsStore::kSuccess)
        return 1;
    value = defaultValue;
    // With no value in either place the answer is 0; a normal value that is a string where a
    // number is wanted gives kWrongType and so -1.
    return normal == CSettingsStore::kNotFound ? 0 : -1;
}

} // namespace

int ReadRegistryDword(const CSettingsStore& store, const std::string& keyPath, const std::string& name,
                      uint32_t& value)
{
    CSettingValue found = CSettingValue::Dword(0);
    const int result = store.ReadValue(HiveOf(keyPath), keyPath, name, found);
    if (result != CSettingsStore::kSuccess)
        return result;
    if (!found.IsDword())
        return kWrongType;
    // Assigned only after both checks, so a failed read leaves value as the caller had it.
    value = found.GetDword();
    return CSettingsStore::kSuccess;
}

int ReadRegistryString(const CSettingsStore& store, const std::string& keyPath, const std::string& name,
                       std::string& value)
{
    CSettingValue found = CSettingValue::String({});
    const int result = store.ReadValue(HiveOf(keyPath), keyPath, name, found);
    if (result != CSettingsStore::kSuccess)
        return result;  // the key could not be opened, or the value is missing
    if (!found.IsString())
        return kWrongType;
    value = found.GetString();
    return CSettingsStore::kSuccess;
}

int ReadPolicyRegistryDword(const CSettingsStore& store, const std::string& subKey, const std::string& name,
                            uint32_t& value, uint32_t defaultValue)
{
    // The type is spelled out because it cannot be deduced from a plain function passed as a
    // std::function.
    return ReadWithPolicy<uint32_t>(ReadRegistryDword, store, subKey, name, value, defaultValue);
}

int ReadPolicyRegistryString(const CSettingsStore& store, const std::string& subKey, const std::string& name,
                             std::string& value, const std::string& defaultValue)
{
    return ReadWithPolicy<std::string>(ReadRegistryString, store, subKey, name, value, defaultValue);
}

uint32_t GetProfileInt(const CSettingsStore& store, const std::string& name, uint32_t defaultValue)
{
    CSettingValue found = CSettingValue::Dword(0);
    // A failed read and a value of another type end alike, so the caller cannot tell either from a
    // stored number equal to the default.
    if (store.ReadValue(CSettingsStore::Hive::User, kProfileKey, name, found) != CSettingsStore::kSuccess ||
        !found.IsDword())
        return defaultValue;
    return found.GetDword();
}

bool WriteProfileInt(CSettingsStore& store, const std::string& name, uint32_t value)
{
    return store.WriteValue(CSettingsStore::Hive::User, kProfileKey, name, CSettingValue::Dword(value)) ==
           CSettingsStore::kSuccess;
}
