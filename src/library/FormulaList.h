// A device's formulas in evaluation order: each may use the results of those
// before it.
#pragma once

#include "library/Formula.h"

#include <vector>

class CFormulaList : public CObject {
    DECLARE_SERIAL(CFormulaList)
public:
    void Serialize(CArchive& ar) override;
    size_t GetCount() const { return m_formulas.size(); }

    std::vector<CFormula> m_formulas;
};
