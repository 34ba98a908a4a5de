/*
 * Stores and loads an entry's four texts and then its identifier, in the same order both ways.
 */
#include "library/FamilyEntry.h"

#include "framework/Archive.h"

IMPLEMENT_SERIAL(CFamilyEntry, CObject, 0)

void CFamilyEntry::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strName << m_strDeviceFile << m_strControlFile << m_strSensorFile << m_nId;
    else
        ar >> m_strName >> m_strDeviceFile >> m_strControlFile >> m_strSensorFile >> m_nId;
}
