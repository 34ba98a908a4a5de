/*
 * Reads a folder of descriptions into one CLibraryContent and writes that content out as a library
 * folder. WriteLibrary first makes sure that the folders it will remove may be replaced, then
 * writes everything into a staging folder and renames it to the target.
 */
#include "LibraryBuilder.h"

#include "DescriptionReader.h"
#include "framework/File.h"
#include "framework/FileException.h"
#include "library/LibraryFile.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Written into every library the builder makes. A folder is removed to make
// way for a new build only when it holds this mark, or nothing but files the
// new build writes itself (a library built before the mark was written).
constexpr const char* kBuiltMark = ".selvane-devicelib";

// The set has to match the names WriteContent uses, including the added ".Dev". Folders are
// ignored, so an empty folder passes, and generic_string gives forward slashes as in the content's
// paths.
bool HoldsOnlyFilesOf(const CLibraryContent& content, const fs::path& folder)
{
    std::set<std::string> written;
    for (const CLibraryContent::DeviceFile& device : content.m_devices)
        written.insert(device.path + ".Dev");
    for (const CLibraryContent::FamilyFile& family : content.m_families)
        written.insert(family.path);
    for (const CLibraryContent::PlainFile& file : content.m_files)
        written.insert(file.path);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory() && !written.count(fs::relative(entry.path(), folder).generic_string()))
            return false;
    }
    return true;
}

void RequireReplaceable(const CLibraryContent& content, const fs::path& folder)
{
    // The folder test comes before the listing because a plain file cannot be listed; a plain file
    // at this path is refused.
    if (!fs::exists(folder) || fs::exists(folder / kBuiltMark)
        || (fs::is_directory(folder) && HoldsOnlyFilesOf(content, folder)))
        return;
    throw CDescriptionError(folder.string(), "", "",
                            "is not a library this builder wrote, and is left as it is: name a new or empty folder");
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    CFile file(path.string(), CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), bytes.size());
    file.Close();
}

// Creates the parent folders, so callers can open the returned path for writing at once.
fs::path Prepared(const fs::path& root, const std::string& relative)
{
    fs::path path = root / relative;
    fs::create_directories(path.parent_path());
    return path;
}

void WriteContent(const CLibraryContent& content, const fs::path& root)
{
    for (const CLibraryContent::DeviceFile& device : content.m_devices)
        WriteLibraryRecord(*device.device, Prepared(root, device.path + ".Dev").string());
    for (const CLibraryContent::FamilyFile& family : content.m_families) {
        CFamily copy = family.family;
        WriteLibraryRecord(copy, Prepared(root, family.path).string());
    }
    for (const CLibraryContent::PlainFile& file : content.m_files)
        WriteBytes(Prepared(root, file.path), file.bytes);
    // Written last, so a marked folder has been through all the writes above.
    WriteBytes(root / kBuiltMark, "Written by selvane-devicelib; the next build replaces this folder.\n");
}

} // namespace

CLibraryContent CLibraryBuilder::ReadDescriptions(const std::string& descriptionFolder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(descriptionFolder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    if (error)
        throw CDescriptionError(descriptionFolder, "", "", "cannot be listed: " + error.message());
    // Directory listings come in no fixed order; sorting makes files be read, and errors be found,
    // in the same order each time.
    std::sort(files.begin(), files.end());

    CLibraryContent content;
    CDescriptionReader reader(content);
    for (const fs::path& file : files)
        reader.ReadFile(file.string(), file.filename().string());
    // Runs after the last file, so it sees the devices and families of all descriptions together.
    content.Check();
    return content;
}

void CLibraryBuilder::WriteLibrary(const CLibraryContent& content, const std::string& outputFolder)
{
    // Built beside the target and swapped in whole, so that no file of an
    // earlier build lingers and a failed write leaves the old library.
    fs::path target = fs::absolute(outputFolder);
    fs::path staging = target;
    // Appends to the name itself: "out/lib" becomes "out/lib.new", in the same parent folder,
    // where a rename does not have to copy files.
    staging += ".new";
    // Both folders are checked before either is removed, so a refusal leaves the disk untouched.
    RequireReplaceable(content, target);
    RequireReplaceable(content, staging);
    fs::remove_all(staging);
    fs::create_directories(staging);
    try {
        WriteContent(content, staging);
    } catch (...) {
        fs::remove_all(staging);
        throw;
    }
    // A folder cannot be renamed onto one that still holds files, so the old library goes first,
    // and only once the new one is complete.
    fs::remove_all(target);
    fs::rename(staging, target);
}
