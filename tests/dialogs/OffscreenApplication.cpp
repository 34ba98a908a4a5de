/*
 * Keeps one QApplication alive for the whole test run and rewrites the user settings file for
 * tests that need a given sound entry.
 */
#include "dialogs/OffscreenApplication.h"

#include "platform/SettingsStore.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

class OffscreenApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Both variables go in before QApplication is constructed, since it chooses its platform
        // plugin then.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("SELVANE_SETTINGS_DIR", m_settings.path().toUtf8());
        // QApplication keeps referring to argc and argv, so they are static and outlive it.
        static int argc = 1;
        static char name[] = "gui_tests";
        static char* argv[] = {name, nullptr};
        m_application = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    QTemporaryDir m_settings;
    std::unique_ptr<QApplication> m_application;
};

// Initialised before main, so the environment is registered by the time the tests start; gtest
// takes ownership of it.
[[maybe_unused]] const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new OffscreenApplication);

} // namespace

void WriteSoundScheme(const std::string& eventName, const char* text, bool keyExists)
{
    const std::string key = "AppEvents\\Schemes\\Apps\\Zelmar\\" + eventName + "\\.current";
    // Deleting the whole file also clears entries written for other events.
    std::filesystem::remove(CSettingsStore::FromEnvironment().GetLocations().userFile);
    CSettingsStore store = CSettingsStore::FromEnvironment();
    if (!keyExists)
        return;
    if (text)
        ASSERT_EQ(store.WriteValue(CSettingsStore::Hive::User, key, {}, CSettingValue::String(text)), 0);
    else
        ASSERT_EQ(store.Change(CSettingsStore::Hive::User, [&](CSettingsHive& hive) {
            hive.CreateKey(key);
            return CSettingsStore::kSuccess;
        }), 0);
}
