// printf-style formatting and decimal parsing that never depend on the process
// locale: a desktop with a decimal comma still writes and reads "1.5".
// Exact binary ties ("%.2f" of 12.125) round away from zero, as the original
// platform's run-time library did, not to even as glibc does.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* format, va_list args);

// Decimal text only: an optional sign, digits with an optional point, an
// optional exponent. No hexadecimal, infinities, NaN or surrounding space.
// Out-of-range magnitudes give ±HUGE_VAL or 0 as strtod does.
bool ParseDecimal(std::string_view text, double& value);

// Drops the zeros that end the fractional part of a printed decimal, and the
// point when nothing follows it; text without a point is left as it is.
std::string TrimTrailingZeros(std::string text);
