// Conversions between the program's single-byte text (Windows-1252) and the
// encodings met at its edges.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// For display: every byte becomes its Windows-1252 character in UTF-8; the
// five bytes that code page leaves undefined map to the C1 controls.
std::string Windows1252ToUtf8(std::string_view text);

// For strings a Unicode program stored: characters the code page lacks become
// '?', and the text ends at the first U+0000.
std::string Utf16ToWindows1252(const std::vector<uint16_t>& text);

// For file names and paths, which the file system gives in UTF-8: characters
// the code page lacks, and bytes that are not UTF-8, become '?'.
std::string Utf8ToWindows1252(std::string_view text);
