#include "platform/SettingsLocations.h"

#include "testsupport/ScopedVariable.h"
#include "testsupport/SettingsFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

// Without the settings variable the files follow the XDG base directories:
// the machine and policy files come from the first system folder that holds
// them, so an administrator's folder earlier in the list wins.
TEST(SettingsLocations, FollowTheXdgFoldersWithoutTheVariable)
{
    SettingsFolder scratch;
    qunsetenv("SELVANE_SETTINGS_DIR");
    std::filesystem::create_directories(scratch.File("second/Zelmar"));
    scratch.WriteFile("second/Zelmar/policy.reg", "");
    ScopedVariable home("XDG_CONFIG_HOME", scratch.File("home"));
    ScopedVariable dirs("XDG_CONFIG_DIRS", "relative/ignored:" + scratch.File("first") + ":" + scratch.File("second"));

    CSettingsLocations where = CSettingsLocations::FromEnvironment();
    EXPECT_EQ(where.userFile, scratch.File("home/Zelmar/user.reg"));
    EXPECT_EQ(where.machineFile, scratch.File("first/Zelmar/machine.reg"));
    EXPECT_EQ(where.policyFile, scratch.File("second/Zelmar/policy.reg"));
}

TEST(SettingsLocations, FallBackToHomeAndEtcXdg)
{
    SettingsFolder scratch;
    qunsetenv("SELVANE_SETTINGS_DIR");
    ScopedVariable home("HOME", scratch.Path());
    ScopedVariable userDir("XDG_CONFIG_HOME", "");
    ScopedVariable dirs("XDG_CONFIG_DIRS", "");

    CSettingsLocations where = CSettingsLocations::FromEnvironment();
    EXPECT_EQ(where.userFile, scratch.Path() + "/.config/Zelmar/user.reg");
    EXPECT_EQ(where.machineFile, "/etc/xdg/Zelmar/machine.reg");
    EXPECT_EQ(where.policyFile, "/etc/xdg/Zelmar/policy.reg");
}
