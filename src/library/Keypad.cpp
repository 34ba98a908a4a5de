/*
 * Keeps the setting rows in form order, archives them and decides which rows get a section
 * heading.
 */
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
    int32_t section = m_entries[row].GetSectionBits();
    // The first row is compared with 0, so it gets a heading whenever its bits name a section.
    int32_t previous = row == 0 ? 0 : m_entries[row - 1].GetSectionBits();
    if (section == previous)
        return false;
    switch (m_entries[row].GetSection()) {
    case CKeypadEntry::Section::none:
        return false;
    case CKeypadEntry::Section::earthFault:
        // A 0x2000 row after a 0x1000 row adds no heading, as 0x7000 covers both.
        return (previous & CKeypadEntry::kEarthFaultBits) == 0;
    default:
        return true;
    }
}
