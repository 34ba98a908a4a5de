/*
 * Starts the user's settings file afresh and writes at most one event key into it.
 */
#include "testsupport/SoundScheme.h"

#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>

void WriteSoundScheme(const std::string& eventName, const char* text, bool keyExists)
{
    const std::string key = "AppEvents\\Schemes\\Apps\\Zelmar\\" + eventName + "\\.current";
    // Removing the whole file also drops what earlier calls wrote, for other events too.
    std::filesystem::remove(CSettingsStore::FromEnvironment().GetLocations().userFile);
    CSettingsStore store = CSettingsStore::FromEnvironment();
    if (!keyExists)
        return;
    if (text)
        ASSERT_EQ(store.WriteValue(CSettingsStore::Hive::User, key, {}, CSettingValue::String(text)), 0);
    else
        ASSERT_EQ(store.Change(CSettingsStore::Hive::User, [&](CSettingsHive& hive) {
            // A key without a value is a different case from no key at all.
            hive.CreateKey(key);
            return CSettingsStore::kSuccess;
        }), 0);
}
