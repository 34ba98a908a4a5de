/*
 * Reads formula texts with a length limit and tells which characters separate their words.
 */
#include "library/FormulaText.h"

#include "framework/ArchiveException.h"

CArchive& operator>>(CArchive& ar, FormulaText field)
{
    ar >> field.text;
    // The limit itself passes: 1024 characters load, 1025 throw.
    if (field.text.size() > kMaxFormulaTextLength)
        ar.ThrowArchiveException(CArchiveException::badIndex);
    return ar;
}

bool IsFormulaDelimiter(char c)
{
    // The blank is not listed, so FormulaCost reads "J N" as the one word JN.
    switch (c) {
    case ';': case '*': case '/': case '+': case '-': case '(': case ')': case ',': case '\n': case '\r': case '\t':
        return true;
    default:
        return false;
    }
}
