// The demo device library as the build wrote it, and its devices loaded the
// way a study loads them: records from the family entry's data files, the
// instance's variables, and every keypad setting at its starting position.
#pragma once

#include "library/Family.h"
#include "study/DeviceInstance.h"

#include <memory>
#include <string>
#include <vector>

namespace DemoLibrary {

std::string Folder();
// Paths of every file of the library with this extension, relative to it.
std::vector<std::string> FilesWithExtension(const std::string& extension);
std::unique_ptr<CFamily> ReadFamily(const std::string& relativePath);

} // namespace DemoLibrary
