/*
 * Stores and loads a formula; loading limits the length of the expression but not of the name.
 */
#include "library/Formula.h"

#include "library/FormulaText.h"

IMPLEMENT_SERIAL(CFormula, CObject, 0)

void CFormula::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strName << m_strExpression;
    else
        ar >> m_strName >> FormulaText{m_strExpression};
    ar.SerializeFlag(m_bPerPoint);
}
