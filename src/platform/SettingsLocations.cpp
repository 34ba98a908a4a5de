/*
 * Works out the three hive paths from environment variables, the account database and, for the
 * machine and policy files, a look at which candidates exist. A folder given by the program's own
 * variable settles all three paths at once. Otherwise the machine and policy files are searched
 * for separately, so they may come from different folders. Nothing is created here, and a returned
 * path may name a file that does not exist.
 */
#include "platform/SettingsLocations.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kFolderVariable = "SELVANE_SETTINGS_DIR";
constexpr const char* kMakerFolder = "/Zelmar/";

// An unset variable and an empty one both come back as "", so callers need only one test.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder()
{
    std::string home = Environment("HOME");
    if (!home.empty())
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

// The XDG base directory rules ignore relative paths.
bool IsAbsolute(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

std::string UserConfigFolder()
{
    std::string folder = Environment("XDG_CONFIG_HOME");
    return IsAbsolute(folder) ? folder : HomeFolder() + "/.config";
}

std::vector<std::string> SystemConfigFolders()
{
    std::vector<std::string> folders;
    std::string list = Environment("XDG_CONFIG_DIRS");
    size_t start = 0;
    // "/a::b" yields "/a", "" and "b", of which only "/a" is kept; the last entry sets start past
    // the size and ends the loop.
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        std::string folder = list.substr(start, end - start);
        if (IsAbsolute(folder))
            folders.push_back(folder);
        start = end + 1;
    }
    // SystemFile calls front() on this list, so it must never be empty.
    if (folders.empty())
        folders.push_back("/etc/xdg");
    return folders;
}

std::string SystemFile(const std::vector<std::string>& folders, const char* name)
{
    for (const std::string& folder : folders) {
        std::string candidate = folder + kMakerFolder + name;
        struct stat info {};
        // stat asks only whether the path exists: a file this user may not read is still chosen,
        // not passed over for a later folder.
        if (::stat(candidate.c_str(), &info) == 0)
            return candidate;
    }
    return folders.front() + kMakerFolder + name;
}

} // namespace

CSettingsLocations CSettingsLocations::InFolder(const std::string& folder)
{
    return {folder + "/user.reg", folder + "/machine.reg", folder + "/policy.reg"};
}

CSettingsLocations CSettingsLocations::FromEnvironment()
{
    std::string folder = Environment(kFolderVariable);
    if (!folder.empty())
        return InFolder(folder);
    std::vector<std::string> systemFolders = SystemConfigFolders();
    return {UserConfigFolder() + kMakerFolder + "user.reg", SystemFile(systemFolders, "machine.reg"),
            SystemFile(systemFolders, "policy.reg")};
}
