#include "study/CableInstance.h"

#include "framework/Archive.h"
#include "study/ItemSchema.h"

IMPLEMENT_SERIAL(CCableInstance, CObject, VERSIONABLE_SCHEMA | CCableInstance::kSchema)

void CCableInstance::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strReference << m_strCableText << m_strConductor << m_dSize << m_dLength << m_nParallel << m_nPhases
           << m_strSize << m_dDesignCurrent << m_strArrangement;
        return;
    }
    uint32_t schema = GetLoadingSchema(ar, kSchema);
    ar >> m_strReference >> m_strCableText >> m_strConductor >> m_dSize >> m_dLength >> m_nParallel >> m_nPhases;
    if (schema >= 2)
        ar >> m_strSize;
    if (schema >= 3)
        ar >> m_dDesignCurrent;
    if (schema >= 4)
        ar >> m_strArrangement;
}
