/*
 * Stores and loads the protective device record: its own fields first, then the array of device
 * instances.
 */
#include "study/SelvanePD.h"

#include "framework/Archive.h"
#include "study/ItemSchema.h"

IMPLEMENT_SERIAL(CSelvanePD, CObject, VERSIONABLE_SCHEMA | CSelvanePD::kSchema)

void CSelvanePD::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_strManufacturer << m_strFamily << m_strRating << m_dPscc << m_dIef << m_nId;
    } else {
        uint32_t schema = GetLoadingSchema(ar, kSchema);
        ar >> m_strName >> m_strManufacturer >> m_strFamily >> m_strRating >> m_dPscc >> m_dIef;
        // A schema 1 record has no id and so gets -1.
        m_nId = -1;
        if (schema >= 2)
            ar >> m_nId;
    }
    // Runs for storing and loading alike, since the array ends the record in both schemas.
    m_DeviceInstances.Serialize(ar);
}
