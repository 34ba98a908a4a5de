// What the device library folder holds, as the device selection dialog
// lists it: folders and files by name, in an order that does not depend on
// the file system (names compared without case, as a Windows listing shows
// them), in the program's own text. A folder that cannot be read lists
// nothing.
#pragma once

#include <string>
#include <vector>

class CLibraryListing {
public:
    // The folders in folder, by their whole names.
    static std::vector<std::string> Folders(const std::string& folder);
    // The names, without extension, of the files in folder whose extension
    // is extension in any case.
    static std::vector<std::string> FilesOfType(const std::string& folder, const std::string& extension);
};
