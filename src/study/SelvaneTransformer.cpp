/*
 * Stores and loads the transformer record in a single layout; the order of the reads has to match
 * that of the writes.
 */
#include "study/SelvaneTransformer.h"

#include "framework/Archive.h"
#include "study/ItemSchema.h"

IMPLEMENT_SERIAL(CSelvaneTransformer, CObject, VERSIONABLE_SCHEMA | CSelvaneTransformer::kSchema)

void CSelvaneTransformer::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_dSecondaryVoltage << m_dRating << m_nConnection << m_dImpedance << m_dFirstValue
           << m_dSecondValue;
        return;
    }
    // The result isn't used, as the fields are read alike for any schema.
    GetLoadingSchema(ar, kSchema);
    ar >> m_strName >> m_dSecondaryVoltage >> m_dRating >> m_nConnection >> m_dImpedance >> m_dFirstValue
        >> m_dSecondValue;
}
