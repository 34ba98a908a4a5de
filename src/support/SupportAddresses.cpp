/*
 * Reads the three support addresses from the machine settings, each falling back to its built-in
 * default on its own.
 */
#include "support/SupportAddresses.h"

#include "platform/SettingsStore.h"

namespace {

std::string ReadAddress(const CSettingsStore* settings, const char* name, const char* defaultAddress)
{
    CSettingValue value = CSettingValue::String({});
    // The null test must come first, as the later tests use the settings. An empty text counts as
    // missing too.
    if (!settings ||
        settings->ReadValue(CSettingsStore::Hive::Machine, CSupportAddresses::kKey, name, value) !=
            CSettingsStore::kSuccess ||
        !value.IsString() || value.GetString().empty())
        return defaultAddress;
    return value.GetString();
}

} // namespace

CSupportAddresses CSupportAddresses::Read(const CSettingsStore* settings)
{
    return {ReadAddress(settings, kMailValue, kDefaultMail), ReadAddress(settings, kPageValue, kDefaultPage),
            ReadAddress(settings, kSiteValue, kDefaultSite)};
}
