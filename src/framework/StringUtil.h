// Helpers for the program's single-byte text. Character classes are ASCII
// only, so bytes above 0x7F are never changed or taken for white space.
#pragma once

#include <string>
#include <string_view>

// White space is the bytes 0x09 to 0x0D and 0x20.
bool IsSpaceByte(char c);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
char ToUpperAscii(char c);
// <0, 0 or >0, ignoring the case of ASCII letters.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Replaces every occurrence of what by with, literally (no format is read).
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
