/*
 * Checks the functions that read settings by key and value name on top of CSettingsStore, with
 * hive files written as text into a temporary folder. The policy readers look in the policy key
 * first, then in the normal key, and tell by their result where the value came from. The plain
 * readers return the store's error codes, and the profile functions work on the user hive with a
 * default.
 */
#include "platform/RegistrySettings.h"

#include "platform/SettingsStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

namespace {

class RegistrySettingsTest : public ::testing::Test {
protected:
    RegistrySettingsTest() : store(CSettingsLocations::InFolder(folder.path().toStdString())) {}

    void Write(const char* file, const std::string& text) { std::ofstream(folder.filePath(file).toStdString()) << text; }

    // Must stay declared before store, whose constructor argument is built from this folder's
    // path.
    QTemporaryDir folder;
    CSettingsStore store;
};

TEST_F(RegistrySettingsTest, PolicyComesBeforeTheNormalKey)
{
    const std::string normalDword = "[SOFTWARE\\Zelmar\\Selvane]\n\"Value\"=dword:00000005\n";
    const std::string normalString = "[SOFTWARE\\Zelmar\\Selvane]\n\"Value\"=\"five\"\n";
    // The result is 2 for a value from the policy key, 1 from the normal key, 0 when neither has
    // it and -1 when the value found is of the wrong type or malformed. A bad policy value does
    // not fall through: with "9" as text in the policy and 5 in the normal key, the answer is -1
    // and the default 77.
    const struct {
        std::string policy;
        std::string machine;
        int result;
        uint32_t value;
    } cases[] = {
        {"[SOFTWARE\\Policies\\Zelmar\\Selvane]\n\"Value\"=dword:00000009\n", normalDword, 2, 9},
        {"[SOFTWARE\\Policies\\Zelmar\\Selvane]\n\"Value\"=\"9\"\n", normalDword, -1, 77},
        {"", normalDword, 1, 5},
        {"[SOFTWARE\\Policies\\Zelmar\\Selvane]\n", normalDword, 1, 5},
        {"", normalString, -1, 77},
        {"", "", 0, 77},
        {"[SOFTWARE\\Policies\\Zelmar\\Selvane]\n\"Value\"=dword:\n", normalDword, -1, 77},
        {"", "[SOFTWARE\\Zelmar\\Selvane]\n\"Value\"=dword:zz\n", -1, 77},
    };
    for (const auto& c : cases) {
        Write("policy.reg", c.policy);
        Write("machine.reg", c.machine);
        // Differs from every expected value, so a call that left it untouched would show.
        uint32_t value = 1234;
        EXPECT_EQ(ReadPolicyRegistryDword(store, "Selvane", "value", value, 77), c.result) << c.policy << c.machine;
        EXPECT_EQ(value, c.value) << c.policy << c.machine;
    }
}

TEST_F(RegistrySettingsTest, StringsWantStringValues)
{
    Write("machine.reg", "[SOFTWARE\\Zelmar\\Selvane]\n\"SelvaneDevicesLocation\"=\"/srv/devices\"\n\"N\"=dword:00000001\n");
    std::string text;
    EXPECT_EQ(ReadPolicyRegistryString(store, "Selvane", "SelvaneDevicesLocation", text, "/default"), 1);
    EXPECT_EQ(text, "/srv/devices");
    EXPECT_EQ(ReadPolicyRegistryString(store, "Selvane", "N", text, "/default"), -1);
    EXPECT_EQ(text, "/default");
    // Here 2 means not found, for a missing value and a missing key alike; it is not the policy
    // result of the same number.
    EXPECT_EQ(ReadRegistryString(store, "SOFTWARE\\Zelmar\\Selvane", "Missing", text), 2);
    EXPECT_EQ(ReadRegistryString(store, "SOFTWARE\\Zelmar\\Nowhere", "N", text), 2);
}

// A key that cannot be opened answers with the reason, for strings as for numbers.
TEST_F(RegistrySettingsTest, AnUnreadableKeyGivesItsError)
{
    Write("machine.reg", "[SOFTWARE\\Zelmar\\Selvane]\n\"N\"=dword:zz\n");
    std::string text = "kept";
    uint32_t number = 7;
    // One malformed line spoils the file, and the caller's variables keep what they held.
    EXPECT_EQ(ReadRegistryString(store, "SOFTWARE\\Zelmar\\Selvane", "N", text), CSettingsStore::kCorrupt);
    EXPECT_EQ(ReadRegistryDword(store, "SOFTWARE\\Zelmar\\Selvane", "N", number), CSettingsStore::kCorrupt);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(number, 7u);
}

TEST_F(RegistrySettingsTest, ProfileValuesRoundTripAndDefault)
{
    // No user.reg exists yet, so the default comes back.
    EXPECT_EQ(GetProfileInt(store, "ReportedMinSpecMem2008", 3), 3u);
    EXPECT_TRUE(WriteProfileInt(store, "ReportedMinSpecMem2008", 1));
    EXPECT_EQ(GetProfileInt(store, "reportedminspecmem2008", 3), 1u);
    Write("user.reg", "[Software\\Zelmar\\SELVANE\\Settings]\n\"ReportedNT4\"=\"1\"\n");
    // The text "1" is not converted to a number: the wrong type gives the default 0.
    EXPECT_EQ(GetProfileInt(store, "ReportedNT4", 0), 0u);
}

} // namespace
