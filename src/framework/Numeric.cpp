#include "framework/Numeric.h"

#include <cmath>
#include <limits>

int32_t SaturatingToInt32(double value)
{
    // The bounds are exact doubles: -2^31 is in range, 2^31 is not.
    constexpr double kLow = -2147483648.0;
    constexpr double kHighExclusive = 2147483648.0;
    if (!(value > kLow - 1.0 && value < kHighExclusive))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
