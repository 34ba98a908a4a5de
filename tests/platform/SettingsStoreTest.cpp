/*
 * Exercises CSettingsStore on real hive files in a scratch folder: reading, writing, deleting, and
 * the error code for each way a file can fail. A change goes through read, edit and replace of the
 * whole file under a lock, while reads go through a cache that must notice every change on disk.
 * The tests therefore often write a file behind the store's back, or compare its exact text
 * afterwards. Success is 0 throughout.
 */
#include "platform/SettingsStore.h"

#include "platform/HiveFileCache.h"
#include "testsupport/SettingsFolder.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

using Hive = CSettingsStore::Hive;

class SettingsStoreTest : public ::testing::Test {
protected:
    // Must be declared before store: it sets up the environment that FromEnvironment reads on the
    // next line.
    SettingsFolder folder;
    CSettingsStore store = CSettingsStore::FromEnvironment();
};

} // namespace

TEST_F(SettingsStoreTest, TheVariablePutsAllThreeHivesInItsFolder)
{
    const CSettingsLocations& where = store.GetLocations();
    EXPECT_EQ(where.userFile, folder.File("user.reg"));
    EXPECT_EQ(where.machineFile, folder.File("machine.reg"));
    EXPECT_EQ(where.policyFile, folder.File("policy.reg"));
}

TEST_F(SettingsStoreTest, WrittenValuesReadBackWithTheirTypeWhateverTheCase)
{
    ASSERT_EQ(store.WriteValue(Hive::User, "Software\\Zelmar\\SELVANE\\Settings", "ReportedNT4", CSettingValue::Dword(1)), 0);
    // A text made of digits has to come back as text, not as a number.
    ASSERT_EQ(store.WriteValue(Hive::Machine, "SOFTWARE\\Zelmar\\Selvane", "Path", CSettingValue::String("12")), 0);

    CSettingValue value = CSettingValue::Dword(0);
    EXPECT_EQ(store.ReadValue(Hive::User, "SOFTWARE\\ZELMAR\\selvane\\settings", "reportednt4", value), 0);
    EXPECT_EQ(value, CSettingValue::Dword(1));
    EXPECT_EQ(store.ReadValue(Hive::Machine, "software\\zelmar\\selvane", "PATH", value), 0);
    // CSettingValue compares type as well as content, so Dword(12) would not pass here.
    EXPECT_EQ(value, CSettingValue::String("12"));
    // Each hive is its own file.
    EXPECT_EQ(store.ReadValue(Hive::User, "SOFTWARE\\Zelmar\\Selvane", "Path", value), CSettingsStore::kNotFound);
}

TEST_F(SettingsStoreTest, MissingFilesKeysAndValuesAreNotFound)
{
    CSettingValue value = CSettingValue::Dword(0);
    // Not even the file exists here; that counts as an empty hive and not as an access error.
    EXPECT_EQ(store.ReadValue(Hive::Policy, "SOFTWARE\\Policies\\Zelmar", "x", value), CSettingsStore::kNotFound);
    EXPECT_EQ(store.KeyExists(Hive::Machine, "SOFTWARE\\Zelmar"), CSettingsStore::kNotFound);
    folder.WriteFile("machine.reg", "[SOFTWARE\\Zelmar]\n");
    EXPECT_EQ(store.KeyExists(Hive::Machine, "software\\zelmar"), 0);
    // The key is there but holds no values, and the code is the same as for a missing key.
    // KeyExists is what tells the two apart.
    EXPECT_EQ(store.ReadValue(Hive::Machine, "SOFTWARE\\Zelmar", "x", value), CSettingsStore::kNotFound);
}

TEST_F(SettingsStoreTest, ThePolicyHiveIsReadButNeverWritten)
{
    folder.WriteFile("policy.reg", "[SOFTWARE\\Policies\\Zelmar\\Common\\UpdateNotification]\n\"Frequency\"=dword:00000002\n");
    CSettingValue value = CSettingValue::Dword(0);
    EXPECT_EQ(store.ReadValue(Hive::Policy, "SOFTWARE\\Policies\\Zelmar\\Common\\UpdateNotification", "Frequency", value), 0);
    EXPECT_EQ(value.GetDword(), 2u);

    std::string before = folder.ReadFile("policy.reg");
    // Refused because of the hive, whatever the key: this one does not even name the value in the
    // file.
    EXPECT_EQ(store.WriteValue(Hive::Policy, "SOFTWARE", "x", CSettingValue::Dword(1)), CSettingsStore::kAccessDenied);
    EXPECT_EQ(store.DeleteValue(Hive::Policy, "SOFTWARE\\Policies\\Zelmar\\Common\\UpdateNotification", "Frequency"),
              CSettingsStore::kAccessDenied);
    EXPECT_EQ(folder.ReadFile("policy.reg"), before);
    // The refusal comes before any lock is taken, so no lock file is left beside the policy file.
    EXPECT_FALSE(std::filesystem::exists(folder.File("policy.reg.lock")));
}

// A hive file someone damaged is reported, and no write replaces what it held.
TEST_F(SettingsStoreTest, ADamagedFileIsCorruptAndNeverOverwritten)
{
    // "dword:" without a digit is malformed, which makes the whole file unreadable and not just
    // this value.
    const std::string damaged = "[SOFTWARE\\Zelmar]\n\"Status\"=dword:\n";
    folder.WriteFile("machine.reg", damaged);
    CSettingValue value = CSettingValue::Dword(0);
    EXPECT_EQ(store.ReadValue(Hive::Machine, "SOFTWARE\\Zelmar", "Status", value), CSettingsStore::kCorrupt);
    EXPECT_EQ(store.KeyExists(Hive::Machine, "SOFTWARE\\Zelmar"), CSettingsStore::kCorrupt);
    // A write has to parse the file before it can add to it. If it went on with an empty hive
    // after a failure, the new file would hold the new value and nothing else.
    EXPECT_EQ(store.WriteValue(Hive::Machine, "SOFTWARE\\Zelmar", "Status", CSettingValue::Dword(0)), CSettingsStore::kCorrupt);
    EXPECT_EQ(folder.ReadFile("machine.reg"), damaged);
}

// Writers that need a key someone else must have made check for it inside
// the change; refusing leaves the file as it was.
TEST_F(SettingsStoreTest, AChangeThatRefusesWritesNothing)
{
    // The callback's result is what Change returns, and the edited hive is saved only when that is
    // kSuccess.
    auto writeUnderExistingKey = [&] {
        return store.Change(Hive::Machine, [](CSettingsHive& hive) {
            if (!hive.HasKey("SOFTWARE\\Zelmar"))
                return CSettingsStore::kNotFound;
            hive.SetValue("SOFTWARE\\Zelmar\\Selvane\\Updates", "Status", CSettingValue::Dword(1));
            return CSettingsStore::kSuccess;
        });
    };
    EXPECT_EQ(writeUnderExistingKey(), CSettingsStore::kNotFound);
    // A refused change must not leave an empty file behind either.
    EXPECT_FALSE(std::filesystem::exists(folder.File("machine.reg")));

    folder.WriteFile("machine.reg", "[SOFTWARE\\Zelmar]\n");
    EXPECT_EQ(writeUnderExistingKey(), 0);
    // The parent has no values and now has a key below it, so it loses its own line; the longer
    // line still implies it.
    EXPECT_EQ(folder.ReadFile("machine.reg"),
              "[SOFTWARE\\Zelmar\\Selvane\\Updates]\n\"Status\"=dword:00000001\n\n");
}

TEST_F(SettingsStoreTest, EveryReadSeesTheFileAsItIsNow)
{
    CSettingValue value = CSettingValue::Dword(0);
    folder.WriteFile("user.reg", "[K]\n\"v\"=\"one\"\n");
    ASSERT_EQ(store.ReadValue(Hive::User, "K", "v", value), 0);
    // The two writes can fall into the same tick of the file clock, so the modification time alone
    // may not show the second one.
    folder.WriteFile("user.reg", "[K]\n\"v\"=dword:00000002\n");
    ASSERT_EQ(store.ReadValue(Hive::User, "K", "v", value), 0);
    EXPECT_EQ(value, CSettingValue::Dword(2));
}

// The program asks for policy values several times a second; a file is
// parsed again only once it changed. Every change counts, also one that keeps
// the size and puts the modification time back, as a copy that keeps times
// does, and one that comes long after the file settled.
TEST_F(SettingsStoreTest, AFileIsReadAgainWhenItChangedInAnyWay)
{
    // With the cache's clock an hour ahead, a file written just now already looks old to it.
    // Otherwise the cache could pass this test simply by reparsing fresh files every time.
    const auto settledClock = CHiveFileCache::SetClock([] { return std::time(nullptr) + 3600; });
    const std::string policy = folder.File("policy.reg");
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    auto readAt = [&](const std::string& text, std::filesystem::file_time_type modified) {
        folder.WriteFile("policy.reg", text);
        // Set after the write, which would otherwise stamp the file with the current time.
        std::filesystem::last_write_time(policy, modified);
        CSettingValue value = CSettingValue::Dword(0);
        EXPECT_EQ(store.ReadValue(Hive::Policy, "K", "v", value), 0) << text;
        return value;
    };
    EXPECT_EQ(readAt("[K]\n\"v\"=dword:00000001\n", anHourAgo), CSettingValue::Dword(1));
    // Same size and same modification time as the text before; only the digit differs. A cache
    // that compares just those two would still answer 1.
    EXPECT_EQ(readAt("[K]\n\"v\"=dword:00000002\n", anHourAgo), CSettingValue::Dword(2));
    // Now the time moves by a second while the size stays.
    EXPECT_EQ(readAt("[K]\n\"v\"=dword:00000003\n", anHourAgo + std::chrono::seconds(1)), CSettingValue::Dword(3));
    // Now the time stays and the extra newline makes the file one byte longer.
    EXPECT_EQ(readAt("[K]\n\"v\"=dword:00000004\n\n", anHourAgo + std::chrono::seconds(1)), CSettingValue::Dword(4));

    // Replaced by another file, as every writer of the store does.
    std::filesystem::rename(policy, policy + ".old");
    // Size and time match the file just moved away. That one still exists under its new name, so
    // this is certain to be a different file to the system.
    folder.WriteFile("policy.reg", "[K]\n\"v\"=dword:00000005\n\n");
    std::filesystem::last_write_time(policy, anHourAgo + std::chrono::seconds(1));
    CSettingValue value = CSettingValue::Dword(0);
    EXPECT_EQ(store.ReadValue(Hive::Policy, "K", "v", value), 0);
    EXPECT_EQ(value, CSettingValue::Dword(5));
    std::filesystem::remove(policy);
    // Once the file is gone, the parsed copy must not answer for it.
    EXPECT_EQ(store.ReadValue(Hive::Policy, "K", "v", value), CSettingsStore::kNotFound);
    // The clock is set for the whole process, so later tests would inherit it. The checks above
    // are not fatal, so a failed one still gets here.
    CHiveFileCache::SetClock(settledClock);
}

TEST_F(SettingsStoreTest, DeletingAValueKeepsTheRest)
{
    ASSERT_EQ(store.WriteValue(Hive::Machine, "K", "a", CSettingValue::String("1")), 0);
    ASSERT_EQ(store.WriteValue(Hive::Machine, "K", "b", CSettingValue::String("2")), 0);
    EXPECT_EQ(store.DeleteValue(Hive::Machine, "k", "A"), 0);
    // The second deletion finds nothing, which is reported and not taken as success.
    EXPECT_EQ(store.DeleteValue(Hive::Machine, "K", "a"), CSettingsStore::kNotFound);
    EXPECT_EQ(folder.ReadFile("machine.reg"), "[K]\n\"b\"=\"2\"\n\n");
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReadIsAccessDenied)
{
    std::filesystem::create_directory(folder.File("user.reg"));  // a folder cannot be read as a file
    CSettingValue value = CSettingValue::Dword(0);
    EXPECT_EQ(store.ReadValue(Hive::User, "K", "v", value), CSettingsStore::kAccessDenied);
    // Only failure is required here; which code a write gives is left open.
    EXPECT_NE(store.WriteValue(Hive::User, "K", "v", CSettingValue::Dword(1)), 0);
}

TEST_F(SettingsStoreTest, ANamedPipeInPlaceOfAHiveIsAccessDeniedWithoutWaiting)
{
    // Opening a pipe to read normally waits until someone opens it to write. Nobody does, so a
    // store that opened it that way would hang the test here.
    ASSERT_EQ(::mkfifo(folder.File("user.reg").c_str(), 0600), 0);
    CSettingValue value = CSettingValue::Dword(0);
    EXPECT_EQ(store.ReadValue(Hive::User, "K", "v", value), CSettingsStore::kAccessDenied);
}

TEST_F(SettingsStoreTest, WritingCreatesTheHiveFolder)
{
    // Neither "a" nor "b" exists yet, so both levels have to be made.
    CSettingsStore nested(CSettingsLocations::InFolder(folder.File("a/b")));
    EXPECT_EQ(nested.WriteValue(Hive::User, "K", "v", CSettingValue::Dword(1)), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.File("a/b/user.reg")));
}

// Each change reads, edits and replaces the whole file: without the lock two
// writers at once would each drop what the other wrote.
TEST_F(SettingsStoreTest, WritersAtTheSameTimeLoseNothing)
{
    constexpr int kWritesEach = 40;
    auto writer = [&](const char* prefix) {
        // Each thread has a store of its own on the same files, like two programs, so nothing kept
        // inside one store object can hold them apart.
        CSettingsStore own(store.GetLocations());
        for (int i = 0; i < kWritesEach; ++i)
            own.WriteValue(Hive::User, "K", prefix + std::to_string(i), CSettingValue::Dword(static_cast<uint32_t>(i)));
    };
    std::thread first(writer, "a");
    std::thread second(writer, "b");
    // Both writers must be done before the file is loaded, or values still to come would count as
    // lost.
    first.join();
    second.join();

    CSettingsHive hive;
    ASSERT_EQ(store.Load(Hive::User, hive), 0);
    for (int i = 0; i < kWritesEach; ++i) {
        // The prefixes keep the 80 names distinct, so each missing one is a lost write and not one
        // writer replacing the other's value.
        EXPECT_NE(hive.FindValue("K", "a" + std::to_string(i)), nullptr) << i;
        EXPECT_NE(hive.FindValue("K", "b" + std::to_string(i)), nullptr) << i;
    }
}
