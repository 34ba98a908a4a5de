/*
 * Finds and reads the files of the built demo library, whose folder is fixed at compile time;
 * paths are handed out relative to that folder, and ReadFamily joins them to it again.
 */
#include "DemoLibrary.h"

#include "library/LibraryFile.h"

#include <algorithm>
#include <filesystem>

namespace DemoLibrary {

std::string Folder()
{
    return SELVANE_DEMO_LIBRARY;
}

std::vector<std::string> FilesWithExtension(const std::string& extension)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder())) {
        // The extension includes its dot and has to match in case.
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(std::filesystem::relative(entry.path(), Folder()).string());
    }
    // Directory iteration has no specified order; sorting gives the tests a stable one.
    std::sort(files.begin(), files.end());
    return files;
}

std::unique_ptr<CFamily> ReadFamily(const std::string& relativePath)
{
    return ReadLibraryFile<CFamily>((std::filesystem::path(Folder()) / relativePath).string());
}

} // namespace DemoLibrary
