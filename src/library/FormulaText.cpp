#include "library/FormulaText.h"

#include "framework/ArchiveException.h"

CArchive& operator>>(CArchive& ar, FormulaText field)
{
    ar >> field.text;
    if (field.text.size() > kMaxFormulaTextLength)
        ar.ThrowArchiveException(CArchiveException::badIndex);
    return ar;
}
