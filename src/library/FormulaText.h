// Formula texts arrive in library and study files from anywhere. A formula is
// evaluated at every point of a curve and its cost grows with its length, so
// a text longer than any device needs marks a damaged file.
#pragma once

#include "framework/Archive.h"

#include <cstddef>
#include <string>

// The longest formula text a file may hold.
constexpr size_t kMaxFormulaTextLength = 1024;

// Reads into a formula text in an archive chain: ar >> FormulaText(m_strText).
struct FormulaText {
    std::string& text;
};

// Throws CArchiveException(badIndex) for a text longer than kMaxFormulaTextLength.
CArchive& operator>>(CArchive& ar, FormulaText field);

// The characters that end a word of a formula text.
bool IsFormulaDelimiter(char c);
