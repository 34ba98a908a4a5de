#include "library/Keypad.h"

#include "library/RecordArray.h"

IMPLEMENT_SERIAL(CKeypad, CObject, 0)

CKeypadEntry& CKeypad::AddEntry(CKeypadEntry entry)
{
    return m_entries.emplace_back(std::move(entry));
}

void CKeypad::Serialize(CArchive& ar)
{
    SerializeRecords(ar, m_entries, CKeypadEntry::kMinStoredSize);
}
