#include "study/BusbarInstance.h"

#include "framework/Archive.h"
#include "study/ItemSchema.h"

IMPLEMENT_SERIAL(CBusbarInstance, CObject, VERSIONABLE_SCHEMA | CBusbarInstance::kSchema)

void CBusbarInstance::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strReference << m_strText1 << m_strText2 << m_strText3 << m_nRating << m_nPhases;
        return;
    }
    uint32_t schema = GetLoadingSchema(ar, kSchema);
    if (schema >= 2)
        ar >> m_strReference >> m_strText1 >> m_strText2 >> m_strText3 >> m_nRating;
    if (schema >= 3)
        ar >> m_nPhases;
}
