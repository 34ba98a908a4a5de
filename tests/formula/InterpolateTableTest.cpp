/*
 * Compares InterpolateTable with a plain scan over small tables, with repeated x values and a
 * single row among them, at points on, between and beyond the rows.
 */
#include "formula/FormulaProgram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The table reading written the plain way: the first pair of neighbouring
// rows that holds x.
double ReadByScan(const std::vector<CDpoint>& rows, double x)
{
    if (x <= rows.front().m_x)
        return rows.front().m_y;
    for (size_t i = 1; i < rows.size(); ++i) {
        const CDpoint& low = rows[i - 1];
        const CDpoint& high = rows[i];
        // The first pair wins at a repeated x: rows 1,2,2,3 with y 10,20,30,40 give 20 at x=2, and
        // 30+10*0.25=32.5 at 2.25.
        if (low.m_x <= x && x <= high.m_x) {
            if (low.m_x == high.m_x)
                return low.m_y;
            return low.m_y + (high.m_y - low.m_y) * (x - low.m_x) / (high.m_x - low.m_x);
        }
    }
    return rows.back().m_y;
}

// Numbers y by position, 10, 20, 30, so rows sharing an x remain distinguishable.
std::vector<CDpoint> Rows(const std::vector<double>& xs)
{
    std::vector<CDpoint> rows;
    for (size_t i = 0; i < xs.size(); ++i)
        rows.emplace_back(xs[i], 10.0 * static_cast<double>(i + 1));
    return rows;
}

TEST(InterpolateTable, AgreesWithAScanOverEveryRowAndBetween)
{
    const std::vector<std::vector<double>> tables = {
        {1, 2},
        {1, 2, 2, 3},
        {1, 1, 3},
        {1, 3, 3, 3, 5},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
        {-5, -5, -2, 0, 0, 0, 1, 4, 4, 9, 9, 9, 9, 20, 21, 22, 22, 30, 31},
        {7},
    };
    for (const std::vector<double>& xs : tables) {
        std::vector<CDpoint> rows = Rows(xs);
        // Quarter steps are exact in binary, so x lands exactly on the rows.
        for (double x = xs.front() - 2; x <= xs.back() + 2; x += 0.25) {
            SCOPED_TRACE(testing::Message() << "rows " << xs.size() << ", x " << x);
            EXPECT_EQ(InterpolateTable(rows, x), ReadByScan(rows, x));
        }
        // NaN fails every comparison in the scan too, which ends at the last row.
        EXPECT_EQ(InterpolateTable(rows, std::numeric_limits<double>::quiet_NaN()), rows.back().m_y);
        EXPECT_EQ(InterpolateTable(rows, std::numeric_limits<double>::infinity()), rows.back().m_y);
        EXPECT_EQ(InterpolateTable(rows, -std::numeric_limits<double>::infinity()), rows.front().m_y);
    }
}

} // namespace
