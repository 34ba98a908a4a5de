#include "study/LibraryPath.h"

#include "framework/FileException.h"
#include "framework/StringUtil.h"
#include "framework/TextEncoding.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void RefusePath(std::string_view name)
{
    throw CFileException(CFileException::badPath, 0, std::string(name));
}

bool HasDriveLetter(std::string_view name)
{
    return name.size() >= 2 && name[1] == ':';
}

// The parts of a relative name. A folder named "." or "" says nothing and is
// dropped; the last part is the file's own name and stays as written, so that
// the extension joins it even when it is empty.
std::vector<std::string> SplitRelativeName(std::string_view name)
{
    std::string unified(name);
    for (char& c : unified) {
        if (c == '\\')
            c = '/';
    }
    if (unified.empty() || unified.front() == '/' || HasDriveLetter(unified))
        RefusePath(name);
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= unified.size()) {
        size_t end = unified.find('/', start);
        if (end == std::string::npos)
            end = unified.size();
        std::string part = unified.substr(start, end - start);
        if (part == "..")
            RefusePath(name);
        if (end == unified.size() || (!part.empty() && part != "."))
            parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

// The entry of folder spelled like part: the exact spelling when it exists,
// else the first that differs only in case; none when there is no such entry.
// Names copied from Windows arrive in UTF-8, while part is in the program's
// code page, so either spelling is taken.
std::optional<std::string> MatchEntry(const std::string& folder, const std::string& part)
{
    const std::string copied = Windows1252ToUtf8(part);
    std::error_code error;
    for (const std::string* spelling : {&part, &copied}) {
        if (fs::exists(fs::path(folder) / *spelling, error))
            return *spelling;
    }
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (EqualsNoCase(entry, part) || EqualsNoCase(entry, copied))
            return entry;
    }
    return std::nullopt;
}

void AppendPart(std::string& path, const std::string& part)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += part;
}

bool LiesUnder(const fs::path& path, const fs::path& folder)
{
    auto [folderEnd, pathIt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end();
}

fs::path WithoutTrailingSeparator(fs::path folder)
{
    return folder.has_filename() ? folder : folder.parent_path();
}

} // namespace

// The name is refused before any look at the disk when it is longer than a
// path may be or deeper than a library goes, and once a folder is missing the
// rest is kept as written: each part costs one look at one folder.
std::string ResolveLibraryPath(const std::string& libraryFolder, std::string_view name, std::string_view extension)
{
    if (name.size() + extension.size() > kMaxLibraryNameLength)
        RefusePath(name);
    std::vector<std::string> parts = SplitRelativeName(name);
    if (parts.size() > kMaxLibraryNameParts)
        RefusePath(name);
    parts.back() += extension;
    std::string path = libraryFolder;
    bool onDisk = true;
    for (const std::string& part : parts) {
        std::optional<std::string> entry = onDisk ? MatchEntry(path, part) : std::nullopt;
        onDisk = entry.has_value();
        AppendPart(path, entry.value_or(part));
    }

    std::error_code error;
    fs::path realFolder = WithoutTrailingSeparator(fs::weakly_canonical(libraryFolder, error));
    fs::path realPath = fs::weakly_canonical(path, error);
    if (error || !LiesUnder(realPath, realFolder))
        RefusePath(name);
    return path;
}

std::string ResolveManufacturerPath(const std::string& libraryFolder, const std::string& manufacturer,
                                    std::string_view folder, std::string_view fileName)
{
    std::string name = manufacturer + "\\" + std::string(folder) + "\\" + std::string(fileName);
    if (manufacturer.find_first_of("\\/") != std::string::npos)
        RefusePath(name);
    return ResolveLibraryPath(libraryFolder, name);
}
