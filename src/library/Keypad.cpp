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

bool CKeypad::StartsSection(size_t row) const
{
    if (row >= m_entries.size())
        return false;
    CKeypadEntry::Section section = m_entries[row].GetSection();
    if (section == CKeypadEntry::Section::none)
        return false;
    return row == 0 || m_entries[row - 1].GetSection() != section;
}
