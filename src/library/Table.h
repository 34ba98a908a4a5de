// A named table of (x, y) points with x non-decreasing, read by piecewise
// linear interpolation (a TABLE to formulas).
#pragma once

#include "framework/Object.h"
#include "library/Dpoint.h"

#include <array>
#include <string>
#include <vector>

class CTable : public CObject {
    DECLARE_SERIAL(CTable)
public:
    // The 8 bytes before each stored row mean nothing, but are kept as read so
    // that a loaded file saves again byte for byte.
    using Reserved = std::array<unsigned char, 8>;

    void Serialize(CArchive& ar) override;
    std::string GetName() const { return m_strName; }
    size_t GetCount() const { return m_rows.size(); }
    // Appends a row whose reserved bytes are zero.
    void AddRow(double x, double y);

    std::string m_strName;
    std::string m_strText; // stored with the table, never interpreted
    std::vector<CDpoint> m_rows;
    std::vector<Reserved> m_reserved; // one per row
};
