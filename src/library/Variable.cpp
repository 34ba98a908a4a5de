/*
 * Stores and loads the name, then the value, in that same order.
 */
#include "library/Variable.h"

#include "framework/Archive.h"

IMPLEMENT_SERIAL(CVariable, CObject, 0)

void CVariable::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strName << m_dValue;
    else
        ar >> m_strName >> m_dValue;
}
