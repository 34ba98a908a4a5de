// Where the three hive files of the settings store live.
#pragma once

#include <string>

struct CSettingsLocations {
    std::string userFile;     // the user's settings and the event sound scheme
    std::string machineFile;  // settings of the installation, for every user
    std::string policyFile;   // an administrator's policy; the program never writes it

    // With SELVANE_SETTINGS_DIR set, all three lie in that folder (InFolder).
    // Otherwise the user's file is Zelmar/user.reg under $XDG_CONFIG_HOME
    // (~/.config), and the machine and policy files are Zelmar/machine.reg and
    // Zelmar/policy.reg in the first folder of $XDG_CONFIG_DIRS (/etc/xdg)
    // that holds them, or in its first folder when none does.
    static CSettingsLocations FromEnvironment();
    // user.reg, machine.reg and policy.reg in the folder.
    static CSettingsLocations InFolder(const std::string& folder);
};
