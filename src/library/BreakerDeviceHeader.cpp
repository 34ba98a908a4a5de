#include "library/BreakerDeviceHeader.h"

#include "library/RecordArray.h"

IMPLEMENT_SERIAL(CBreakerDeviceHeader, CObject, VERSIONABLE_SCHEMA | CBreakerDeviceHeader::kSchema)

CBreakerCapacityEntry& CBreakerDeviceHeader::AddCapacity(double voltage, double icu, double ics)
{
    return m_capacities.emplace_back(voltage, icu, ics);
}

void CBreakerDeviceHeader::Serialize(CArchive& ar)
{
    // Read before anything nested can change it; "unknown" (a direct call)
    // counts as the newest schema.
    uint32_t schema = ar.IsLoading() ? ar.GetObjectSchema() : kSchema;
    ar.SerializeFlag(m_bGeneric);
    if (ar.IsStoring())
        ar << m_dTimeToBreak << m_dRatedCurrent << m_dRatedVoltage << m_nMaxPoles;
    else
        ar >> m_dTimeToBreak >> m_dRatedCurrent >> m_dRatedVoltage >> m_nMaxPoles;
    ar.SerializeFlag(m_bIsolation);
    if (schema >= 2)
        ar.SerializeFlag(m_bFirstRow);
    else
        m_bFirstRow = 0;
    SerializeRecords(ar, m_capacities, CBreakerCapacityEntry::kStoredSize);
}
