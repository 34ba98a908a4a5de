// The 11 bytes that open a study file, before any archive data: the maker's
// word and the electrical standard the study was made for.
#pragma once

#include <array>
#include <string_view>

using StudyHeaderBytes = std::array<char, 11>;

// What this program writes.
inline constexpr std::string_view kStudyHeader = "ZELMAR IEC ";

// True when the bytes are a header at all (a file without one starts with its data).
bool IsStudyHeader(const StudyHeaderBytes& bytes);
// True when the header names the other standard, whose studies this program cannot show.
bool IsOtherStandardHeader(const StudyHeaderBytes& bytes);
