// The text form of a hive file, close to the registry editor's export so that
// an administrator can write a policy file by hand:
//
//   [SOFTWARE\Zelmar\Selvane\Updates]
//   "Status"=dword:ffffffff
//   "PatchName"="SERVICEPACK 1"
//   @="the key's default value"
//
// A byte order mark at the start, blank lines and lines starting with ';' or
// '#' are ignored. Inside quotes '\\', '"' and every control byte are escaped
// (\\ \" \n \r \t \xHH); in a key line '%', '[', ']' and control bytes are
// written %HH. No name or value can therefore end its quotes, start a line or
// open a key of its own: what was written reads back as the same data. Bytes
// above 0x7F are kept as they are.
#pragma once

#include "settings/SettingsHive.h"

#include <string>
#include <string_view>

class CSettingsText {
public:
    // Reads the whole text or nothing: on a malformed line the hive is left
    // as it was and error says which line and why.
    static bool Parse(std::string_view text, CSettingsHive& hive, std::string& error);
    static std::string Format(const CSettingsHive& hive);
};
