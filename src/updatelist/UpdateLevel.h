// Names of update levels and the links of update items. Both come from the
// update server and are read strictly: what does not match the expected shape
// is no level, or no link to download.
#pragma once

#include "updatelist/UpdateItem.h"

#include <string>
#include <string_view>

// Spaces and letter case do not matter ("servicepack1patch3" is (1, 3)).
// False for a level that names a zero patch or service pack; the level keeps
// what was read even then. A name that names no level at all is (0, 0) and
// true.
bool ParseUpdateLevel(std::string_view name, UpdateLevel& level);

// The parts of a link "scheme://host/path/file"; the file must lie inside at
// least one folder on the host.
struct UpdateLink {
    std::string host;
    std::string path;  // without its first and last slash
    std::string file;
};

// False, leaving parts empty, when the link has no such shape.
bool SplitUpdateLink(std::string_view link, UpdateLink& parts);

// A link to a program to download, as opposed to a page to read.
bool IsExecutableLink(std::string_view link);

// The integer a text starts with, read as the C library's atoi reads it
// (leading white space, a sign, digits; 0 when there are none), but held
// within the range of int instead of overflowing.
int LeadingInteger(std::string_view text);
