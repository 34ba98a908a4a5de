/*
 * Stores and loads the cable record, whose form grew by one field at the end with each schema.
 */
#include "study/SelvaneCable.h"

#include "framework/Archive.h"
#include "study/ItemSchema.h"

IMPLEMENT_SERIAL(CSelvaneCable, CObject, VERSIONABLE_SCHEMA | CSelvaneCable::kSchema)

void CSelvaneCable::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_strConductor << m_strSize << m_dLength << m_nParallel << m_nPhases << m_dDesignCurrent
           << m_strArrangement;
        return;
    }
    uint32_t schema = GetLoadingSchema(ar, kSchema);
    ar >> m_strName >> m_strConductor >> m_strSize >> m_dLength >> m_nParallel >> m_nPhases;
    // Schema 1 has neither of these two fields and schema 2 only the current, so both are reset
    // first.
    m_dDesignCurrent = 1.0;
    m_strArrangement.clear();
    if (schema >= 2)
        ar >> m_dDesignCurrent;
    if (schema >= 3)
        ar >> m_strArrangement;
}
