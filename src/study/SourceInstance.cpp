/*
 * Stores and loads the study's supply, whose connection code came with schema 2.
 */
#include "study/SourceInstance.h"

#include "framework/Archive.h"
#include "study/ItemSchema.h"

IMPLEMENT_SERIAL(CSourceInstance, CObject, VERSIONABLE_SCHEMA | CSourceInstance::kSchema)

void CSourceInstance::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strReference << m_strDescription << m_dVoltage << m_dFaultLevel << m_dPscc << m_nConnection;
        return;
    }
    uint32_t schema = GetLoadingSchema(ar, kSchema);
    ar >> m_strReference >> m_strDescription >> m_dVoltage >> m_dFaultLevel >> m_dPscc;
    // Marks a schema 1 record as having no code; without it the constructor's 3 would stay.
    m_nConnection = -1;
    if (schema >= 2)
        ar >> m_nConnection;
}
