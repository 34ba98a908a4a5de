/*
 * Stores and loads the busway record, whose phase count came with schema 2.
 */
#include "study/SelvaneBusway.h"

#include "framework/Archive.h"
#include "study/ItemSchema.h"

IMPLEMENT_SERIAL(CSelvaneBusway, CObject, VERSIONABLE_SCHEMA | CSelvaneBusway::kSchema)

void CSelvaneBusway::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_strText1 << m_strText2 << m_strText3 << m_dRating << m_nPhases;
        return;
    }
    uint32_t schema = GetLoadingSchema(ar, kSchema);
    ar >> m_strName >> m_strText1 >> m_strText2 >> m_strText3 >> m_dRating;
    // Set before the schema test, so a schema 1 record loads as three-phase whatever the object
    // held.
    m_nPhases = 3;
    if (schema >= 2)
        ar >> m_nPhases;
}
