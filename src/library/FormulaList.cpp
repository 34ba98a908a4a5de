#include "library/FormulaList.h"

IMPLEMENT_SERIAL(CFormulaList, CObject, 0)

void CFormulaList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<uint32_t>(m_formulas.size()));
        for (CFormula& formula : m_formulas)
            formula.Serialize(ar);
        return;
    }
    // A formula takes at least two empty strings and its flag. The list grows
    // as the formulas arrive, so a damaged count costs no more memory than the
    // bytes that follow it.
    uint32_t count = ar.ReadCount(6);
    m_formulas.clear();
    for (uint32_t i = 0; i < count; ++i)
        m_formulas.emplace_back().Serialize(ar);
}
