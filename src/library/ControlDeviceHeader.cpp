#include "library/ControlDeviceHeader.h"

IMPLEMENT_SERIAL(CControlDeviceHeader, CObject, 0)

void CControlDeviceHeader::Serialize(CArchive& ar)
{
    ar.SerializeFlag(m_bSeparate);
    if (ar.IsStoring())
        ar << m_dInputCurrent << m_strText << m_strPicture;
    else
        ar >> m_dInputCurrent >> m_strText >> m_strPicture;
}
