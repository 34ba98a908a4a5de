// The root record of a ".fam" file: a few header values that are carried
// through unread, and the family's members in listing order.
#pragma once

#include "framework/OleDateTime.h"
#include "library/FamilyEntry.h"

#include <cstdint>
#include <string>
#include <vector>

class CFamily : public CObject {
    DECLARE_SERIAL(CFamily)
public:
    void Serialize(CArchive& ar) override;

    CFamilyEntry& AddEntry(CFamilyEntry entry);
    size_t GetCount() const { return m_entries.size(); }

    std::vector<CFamilyEntry> m_entries;
    std::string m_strFirstText;
    std::string m_strSecondText;
    int32_t m_nFirstNumber = 0;
    CTime m_date;
    int32_t m_nSecondNumber = 0;
};
