#include "library/FormulaList.h"

#include "library/RecordArray.h"

IMPLEMENT_SERIAL(CFormulaList, CObject, 0)

namespace {
// Two empty strings and the per-point flag.
constexpr size_t kMinStoredFormulaSize = 1 + 1 + 4;
}

void CFormulaList::Serialize(CArchive& ar)
{
    SerializeRecords(ar, m_formulas, kMinStoredFormulaSize);
}
