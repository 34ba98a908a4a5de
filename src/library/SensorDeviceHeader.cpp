#include "library/SensorDeviceHeader.h"

IMPLEMENT_SERIAL(CSensorDeviceHeader, CObject, 0)

void CSensorDeviceHeader::Serialize(CArchive& ar)
{
    ar.SerializeFlag(m_bSeparate);
    // Files hold the output current first, the reverse of the members.
    if (ar.IsStoring())
        ar << m_dRatedOutputCurrent << m_dRatedSenseCurrent;
    else
        ar >> m_dRatedOutputCurrent >> m_dRatedSenseCurrent;
}
