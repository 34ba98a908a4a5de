/*
 * Builds the data folder's path from the program's folder and a list of candidates, probing each
 * for the first help page. The other methods only append names to that path and do not check that
 * the files exist.
 */
#include "platform/InstallLayout.h"

#include <filesystem>

namespace {

constexpr const char* kHelpFolder = "help/";
constexpr const char* kManual = "Selvane.pdf";
constexpr const char* kDeviceLibrary = "devicelib";

// Resolves ".." by text alone and ends the path in a slash: "/opt/bin/../share/selvane" becomes
// "/opt/share/selvane/".
std::string FolderPath(const std::filesystem::path& folder)
{
    std::string path = folder.lexically_normal().string();
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

} // namespace

CInstallLayout CInstallLayout::Locate(const std::string& programFolder, const std::vector<std::string>& candidates)
{
    std::vector<std::string> folders;
    for (const std::string& candidate : candidates)
        folders.push_back(FolderPath(std::filesystem::path(programFolder) / candidate));
    for (const std::string& folder : folders) {
        // With an error code, a folder that cannot be examined counts as no match instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(CInstallLayout(folder).HelpPage(kFirstHelpPage), error))
            return CInstallLayout(folder);
    }
    return CInstallLayout(folders.empty() ? FolderPath(programFolder) : folders.front());
}

CInstallLayout CInstallLayout::ForProgram(const std::string& programFolder)
{
    return Locate(programFolder, {SELVANE_INSTALLED_DATA_FOLDER, SELVANE_BUILD_DATA_FOLDER});
}

std::string CInstallLayout::HelpPage(const std::string& page) const
{
    return m_strDataFolder + kHelpFolder + page;
}

std::string CInstallLayout::Manual() const
{
    return m_strDataFolder + kManual;
}

std::string CInstallLayout::DeviceLibrary() const
{
    return m_strDataFolder + kDeviceLibrary;
}
