// Conversions of doubles read from files or computed from them, where plain C++
// conversion would be undefined behaviour.
#pragma once

#include <cstdint>

// Truncates toward zero; NaN and values outside the int32 range give INT32_MIN,
// as the original platform's conversion did.
int32_t SaturatingToInt32(double value);
