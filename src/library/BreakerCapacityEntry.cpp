#include "library/BreakerCapacityEntry.h"

#include "framework/Archive.h"

IMPLEMENT_SERIAL(CBreakerCapacityEntry, CObject, 0)

void CBreakerCapacityEntry::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_dVoltage << m_dIcu << m_dIcs;
    else
        ar >> m_dVoltage >> m_dIcu >> m_dIcs;
}
