// Names of library files come from family entries, which travel inside study
// files from anywhere: they are resolved only inside the device library folder.
// Libraries are often copied from Windows, so "\" separates folders and names
// match without regard to ASCII case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The longest name (with its extension) a library path may have, in bytes, and
// the most folders and file a name may hold: no library goes deeper.
constexpr size_t kMaxLibraryNameLength = 260;
constexpr size_t kMaxLibraryNameParts = 16;

// The path of the library file that name (plus extension) stands for, inside
// libraryFolder. Each folder and the file are matched against what is on disk
// without regard to case; a part that does not exist is kept as written, so
// opening the path then reports the missing file.
// Throws CFileException(badPath) with the name for an absolute name, a drive
// letter, a "\\" root, a ".." part, a path that leaves the folder (through a
// link), or a name longer or deeper than the bounds above.
std::string ResolveLibraryPath(const std::string& libraryFolder, std::string_view name,
                               std::string_view extension = {});

// The path of a file in one of a manufacturer's own folders of the library
// ("Image", "Information"). Throws as ResolveLibraryPath does, and for a
// manufacturer that names more than one folder, so that the file stays in
// that manufacturer's folder.
std::string ResolveManufacturerPath(const std::string& libraryFolder, const std::string& manufacturer,
                                    std::string_view folder, std::string_view fileName);
