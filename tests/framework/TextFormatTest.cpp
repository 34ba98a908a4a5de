// Formatting and decimal parsing stay in the C locale whatever the process
// locale is, and exact ties round away from zero.
#include "framework/TextFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Runs each test under a locale with a decimal comma.
class TextFormat : public ::testing::Test {
protected:
    void SetUp() override
    {
        // setlocale returns a pointer to storage that a later call may overwrite, so the name is
        // copied into a string before the locale changes. It must also come before the skip,
        // because TearDown runs even then and restores from it.
        m_previous = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
        // snprintf follows the process locale. If it still wrote a point here, the tests would
        // pass without showing that Format and ParseDecimal ignore the locale.
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        ASSERT_STREQ(probe, "1,5") << "the test locale should write a decimal comma";
    }
    void TearDown() override { std::setlocale(LC_ALL, m_previous.c_str()); }

private:
    std::string m_previous;
};

TEST_F(TextFormat, DoublesUseThePointAndRoundTiesAwayFromZero)
{
    // A tie exists only where the binary value is exactly halfway. 12.125 is, and gives 12.13,
    // where the usual round-half-to-even would give 12.12; 1.005 is stored slightly low and goes
    // down. Padding is applied to the rounded text: 2.25 becomes 2.3, then fills eight columns.
    // 1e300 has 301 digits, so with the point and two decimals it takes 304 characters.
    const std::pair<std::string, const char*> cases[] = {
        {Format("%.2f", 12.125), "12.13"},   // an exact tie in binary
        {Format("%.2f", -12.125), "-12.13"},
        {Format("%.2f", 1.005), "1.00"},     // 1.00499999999999989... is no tie
        {Format("%.2f", 2.675), "2.67"},
        {Format("%.0f", 0.5), "1"},
        {Format("%.0f", 2.5), "3"},
        {Format("%.0f", -0.5), "-1"},
        {Format("%.1f", 0.25), "0.3"},
        {Format("%.1f", 0.35), "0.3"},       // 0.34999999999999997...
        {Format("%.3f", 1.0005), "1.000"},
        {Format("%.1e", 1.25), "1.3e+00"},
        {Format("%.2e", 1.125e10), "1.13e+10"},
        {Format("%.4g", 2.0625), "2.063"},   // significant digits: the tie is at the fifth
        {Format("%.3g", 2.0625), "2.06"},
        {Format("%.2g", 0.125), "0.13"},
        {Format("%g", 1234567.5), "1.23457e+06"},
        {Format("%g", 0.5), "0.5"},
        {Format("%8.3f|", 3.14159), "   3.142|"},
        {Format("%-8.1f|", 2.25), "2.3     |"},
        {Format("%+.1f", 0.05), "+0.1"},     // 0.05000000000000000277... is above the tie
        {Format("%.2f", 0.0), "0.00"},
        {Format("%.1f", -0.0), "-0.0"},
        {Format("%f", 1.5), "1.500000"},
        {Format("%.2f", 1e300).size() == 304 ? "ok" : "long", "ok"},
        {Format("%.3f", 1e-300), "0.000"},
        {Format("%f", std::numeric_limits<double>::infinity()), "inf"},
        {Format("%*.*f", 6, 1, 2.45), "   2.5"}, // 2.4500000000000001776...
    };
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(got, expected);
}

// The compiler's format check knows neither the I64 length nor a deliberate null text.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
#pragma GCC diagnostic ignored "-Wformat-extra-args"
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wformat-overflow"
#endif
TEST_F(TextFormat, OtherConversionsPassThrough)
{
    // %I64d takes a 64-bit integer just as %lld does, and a null text prints as (null). 99.95 lies
    // slightly above the tie, so its rounding carries into a new leading digit, 100.0.
    const std::pair<std::string, const char*> cases[] = {
        {Format("%d items", 42), "42 items"},
        {Format("%5d|%-5d|", -7, 7), "   -7|7    |"},
        {Format("%u %x %X %o", 4000000000u, 255u, 255u, 8u), "4000000000 ff FF 10"},
        {Format("%ld %lld %I64d", 1L, -2LL, 3LL), "1 -2 3"},
        {Format("%zu", size_t(9)), "9"},
        {Format("%s=%c", "I", 'A'), "I=A"},
        {Format("%s", static_cast<const char*>(nullptr)), "(null)"},
        {Format("%.2s|%5s", "abc", "x"), "ab|    x"},
        {Format("100%%"), "100%"},
        {Format("%.1f%%", 99.95), "100.0%"},  // 99.9500000000000028...
        {Format("%03d", 5), "005"},
    };
    for (const auto& [got, expected] : cases)
        EXPECT_EQ(got, expected);
    // A long result must come back whole, not cut to the size of some fixed buffer.
    EXPECT_EQ(Format("%s", std::string(300, 'y').c_str()).size(), 300u);
}
#pragma GCC diagnostic pop

TEST_F(TextFormat, ParseDecimalReadsDecimalTextOnly)
{
    // A digit is required on at least one side of the point, so "+3." and ".25" pass. Overflow is
    // no error: 1e400 is accepted and gives HUGE_VAL.
    const std::pair<const char*, double> accepted[] = {
        {"1.5", 1.5},     {"-2", -2.0},    {"+3.", 3.0},     {".25", 0.25},  {"1e3", 1000.0},
        {"1.5E-2", 0.015}, {"0", 0.0},     {"007", 7.0},     {"2e+1", 20.0}, {"1e400", HUGE_VAL},
    };
    for (const auto& [text, expected] : accepted) {
        // -99 is not among the expected results, so a success that forgot to write the value would
        // show.
        double value = -99.0;
        EXPECT_TRUE(ParseDecimal(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // The whole text must be a number, with no blanks around it. strtod would take " 1", "0x10",
    // "inf" and "nan", and under this locale "1,5" as well; all are refused here.
    for (const char* text : {"", " 1", "1 ", "1,5", ".", "-", "e5", "1e", "1e+", "0x10", "inf", "nan", "1.2.3",
                             "--1", "1d3", "infinity"}) {
        double value = -99.0;
        EXPECT_FALSE(ParseDecimal(text, value)) << text;
        // A refused text leaves the caller's value untouched.
        EXPECT_EQ(value, -99.0) << text;
    }
}

} // namespace
