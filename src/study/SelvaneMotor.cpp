/*
 * Stores and loads the motor record, which grew from a bare name to full ratings.
 */
#include "study/SelvaneMotor.h"

#include "framework/Archive.h"
#include "study/ItemSchema.h"

IMPLEMENT_SERIAL(CSelvaneMotor, CObject, VERSIONABLE_SCHEMA | CSelvaneMotor::kSchema)

void CSelvaneMotor::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_dRating << m_dPowerFactor << m_dEfficiency << m_nPhases << m_nStartingMethod;
        return;
    }
    uint32_t schema = GetLoadingSchema(ar, kSchema);
    ar >> m_strName;
    // After a schema 1 record these fields keep the values the object already has.
    if (schema >= 2)
        ar >> m_dRating >> m_dPowerFactor >> m_dEfficiency >> m_nPhases >> m_nStartingMethod;
}
