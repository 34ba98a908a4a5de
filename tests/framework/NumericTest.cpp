/*
 * Checks the conversion of a double to int32_t, where NaN, infinities and values too large in
 * either direction all give the lowest int32_t.
 */
#include "framework/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(SaturatingToInt32, TruncatesTowardZeroAndSaturatesToTheLowestValue)
{
    constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
    // Range is judged after truncation: 2147483647.9 still fits, while 2147483648.0 does not and
    // turns negative.
    const std::pair<double, int32_t> cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {2.9, 2},
        {-2.9, -2},
        {2147483647.0, 2147483647},
        {2147483647.9, 2147483647},
        {2147483648.0, kLowest},
        {-2147483648.0, kLowest},
        {-2147483648.9, kLowest},
        {-2147483647.5, -2147483647},
        {1e300, kLowest},
        {-1e300, kLowest},
        {std::numeric_limits<double>::infinity(), kLowest},
        {-std::numeric_limits<double>::infinity(), kLowest},
        {std::numeric_limits<double>::quiet_NaN(), kLowest},
        {std::numeric_limits<double>::denorm_min(), 0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(SaturatingToInt32(value), expected) << value;
}

} // namespace
