/*
 * Stores and loads a point, x before y.
 */
#include "library/Dpoint.h"

#include "framework/Archive.h"

IMPLEMENT_SERIAL(CDpoint, CObject, 0)

void CDpoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_x << m_y;
    else
        ar >> m_x >> m_y;
}
