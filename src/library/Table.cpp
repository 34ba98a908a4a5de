/*
 * Stores and loads a table's two texts, a row count and then the rows as one block, keeping the
 * points and their reserved bytes in step.
 */
#include "library/Table.h"

#include "framework/Archive.h"

#include <cstring>

IMPLEMENT_SERIAL(CTable, CObject, 0)

namespace {
// The reserved bytes, x and y, 8 bytes each.
constexpr size_t kStoredRowSize = 24;
}

void CTable::AddRow(double x, double y)
{
    m_rows.emplace_back(x, y);
    m_reserved.emplace_back();
}

void CTable::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_strText;
        ar.WriteCount(static_cast<uint32_t>(m_rows.size()));
        std::vector<unsigned char> block(m_rows.size() * kStoredRowSize, 0);
        for (size_t i = 0; i < m_rows.size(); ++i) {
            unsigned char* row = block.data() + i * kStoredRowSize;
            // A row without a reserved entry keeps the zeros the block was filled with.
            if (i < m_reserved.size())
                std::memcpy(row, m_reserved[i].data(), 8);
            std::memcpy(row + 8, &m_rows[i].m_x, 8);
            std::memcpy(row + 16, &m_rows[i].m_y, 8);
        }
        ar.Write(block.data(), block.size());
        return;
    }
    ar >> m_strName >> m_strText;
    // A count of 24-byte rows that the rest of the file could not hold is refused here, before the
    // block is allocated.
    uint32_t count = ar.ReadCount(kStoredRowSize);
    std::vector<unsigned char> block(size_t(count) * kStoredRowSize);
    ar.ReadExact(block.data(), block.size());
    m_rows.assign(count, CDpoint());
    m_reserved.assign(count, Reserved {});
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* row = block.data() + i * kStoredRowSize;
        std::memcpy(m_reserved[i].data(), row, 8);
        std::memcpy(&m_rows[i].m_x, row + 8, 8);
        std::memcpy(&m_rows[i].m_y, row + 16, 8);
    }
}
