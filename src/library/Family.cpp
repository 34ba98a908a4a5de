/*
 * Collects a family's members and archives them after five header values, whose order must match
 * in both directions.
 */
#include "library/Family.h"

#include "framework/Archive.h"
#include "library/RecordArray.h"

IMPLEMENT_SERIAL(CFamily, CObject, 0)

CFamilyEntry& CFamily::AddEntry(CFamilyEntry entry)
{
    // The reference points into the vector, so a later AddEntry can invalidate it.
    return m_entries.emplace_back(std::move(entry));
}

void CFamily::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strFirstText << m_strSecondText << m_nFirstNumber << m_date << m_nSecondNumber;
    else
        ar >> m_strFirstText >> m_strSecondText >> m_nFirstNumber >> m_date >> m_nSecondNumber;
    SerializeRecords(ar, m_entries, CFamilyEntry::kMinStoredSize);
}
