/*
 * Stores and loads the supply source record. A new one starts at 1000000 / (√3 × 400), about 1443
 * A, which relies on m_dCurrent being declared after the rating and the voltage.
 */
#include "study/SelvaneSource.h"

#include "framework/Archive.h"
#include "study/ItemSchema.h"

#include <cmath>

IMPLEMENT_SERIAL(CSelvaneSource, CObject, VERSIONABLE_SCHEMA | CSelvaneSource::kSchema)

CSelvaneSource::CSelvaneSource() : m_dCurrent(m_dRating / (std::sqrt(3.0) * m_dVoltage)) {}

void CSelvaneSource::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_dVoltage << m_dRating << m_dCurrent;
        return;
    }
    GetLoadingSchema(ar, kSchema);
    ar >> m_strName >> m_dVoltage >> m_dRating >> m_dCurrent;
}
