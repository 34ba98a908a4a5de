/*
 * Stores and loads the form shared by the derived supply records, and works out the current a new
 * one starts with. Loading replaces that current with the stored one.
 */
#include "study/SelvaneSupplyRecord.h"

#include "framework/Archive.h"
#include "study/ItemSchema.h"

#include <cmath>

// Never stored itself: only its derived classes are registered.
const CRuntimeClass CSelvaneSupplyRecord::classCSelvaneSupplyRecord("CSelvaneSupplyRecord", kNotSerialisable,
                                                                    nullptr, RUNTIME_CLASS(CObject));

// Members are set in the order of their declaration, so m_dVoltage is ready when the current is
// derived: a rating of 100000 VA gives about 144.3 A.
CSelvaneSupplyRecord::CSelvaneSupplyRecord(double rating, int32_t connection)
    : m_dVoltage(400.0), m_dRating(rating), m_nConnection(connection),
      m_dCurrent(rating / (std::sqrt(3.0) * m_dVoltage))
{
}

const CRuntimeClass* CSelvaneSupplyRecord::GetRuntimeClass() const
{
    return &classCSelvaneSupplyRecord;
}

void CSelvaneSupplyRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_dVoltage << m_dRating << m_nConnection << m_dCurrent;
        return;
    }
    GetLoadingSchema(ar, kSchema);
    ar >> m_strName >> m_dVoltage >> m_dRating >> m_nConnection >> m_dCurrent;
}
