// A named, ordered list of numbers: a LIST to formulas, a run of permitted
// settings in a keypad dataset.
#pragma once

#include "framework/Object.h"

#include <string>
#include <vector>

class CValueList : public CObject {
    DECLARE_SERIAL(CValueList)
public:
    void Serialize(CArchive& ar) override;
    std::string GetName() const { return m_strName; }
    size_t GetCount() const { return m_values.size(); }

    std::string m_strName;
    std::string m_strText; // stored with the list, never interpreted
    std::vector<double> m_values;
};
