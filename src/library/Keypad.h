// The adjustable settings of a trip unit or relay, in the order the settings
// form shows them (row i has the control id 100 + i).
#pragma once

#include "library/KeypadEntry.h"

#include <vector>

class CKeypad : public CObject {
    DECLARE_SERIAL(CKeypad)
public:
    void Serialize(CArchive& ar) override;

    CKeypadEntry& AddEntry(CKeypadEntry entry);
    size_t GetCount() const { return m_entries.size(); }
    // Whether the form shows a section heading before this row: the row's
    // section bits differ from those of the row above and name a section.
    // Earth-fault rows show none after a row with any earth-fault bit, so
    // consecutive earth-fault rows have one heading.
    bool StartsSection(size_t row) const;

    std::vector<CKeypadEntry> m_entries;
};
