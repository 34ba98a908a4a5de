// Names of library files come from family entries, which travel inside study
// files from anywhere: they are resolved only inside the device library folder.
// Libraries are often copied from Windows, so "\" separates folders and names
// match without regard to ASCII case.
#pragma once

#include <string>
#include <string_view>

// The path of the library file that name (plus extension) stands for, inside
// libraryFolder. Each folder and the file are matched against what is on disk
// without regard to case; a part that does not exist is kept as written, so
// opening the path then reports the missing file.
// Throws CFileException(badPath) with the name for an absolute name, a drive
// letter, a "\\" root, a ".." part, or a path that leaves the folder (through a
// link).
std::string ResolveLibraryPath(const std::string& libraryFolder, std::string_view name,
                               std::string_view extension = {});

// The path of a file in one of a manufacturer's own folders of the library
// ("Image", "Information"). Throws as ResolveLibraryPath does, and for a
// manufacturer that names more than one folder, so that the file stays in
// that manufacturer's folder.
std::string ResolveManufacturerPath(const std::string& libraryFolder, const std::string& manufacturer,
                                    std::string_view folder, std::string_view fileName);
