/*
 * Pins the exact text the graph shows for currents, times, setting values and captions. The cases
 * sit on the edges where the unit, the number of decimals or the rounding changes, so a small
 * change in a formatter shows up as a different string.
 */
#include "views/GraphFormats.h"

#include <gtest/gtest.h>

namespace {

// 999.99 is below 1000, so it stays in amperes with one decimal and rounds up to 1000.0A instead
// of turning into 1.000kA.
TEST(GraphFormats, CurrentChoosesItsUnitFromTheUnroundedValue)
{
    struct { double amperes; const char* text; } cases[] = {
        {0.0, "0.000A"},       {9.9994, "9.999A"},     {10.0, "10.00A"},    {99.5, "99.50A"},
        {999.99, "1000.0A"},   {1000.0, "1.000kA"},    {13120.0, "13.12kA"}, {250000.0, "250.0kA"},
        {1000000.0, "1.000MA"}, {2500000.0, "2.500MA"},
    };
    for (auto c : cases)
        EXPECT_EQ(FormatCurrent(c.amperes), c.text) << c.amperes;
}

// 0.0099999 s is 9.9999 ms, still under 10, so it keeps three decimals and prints 10.000ms. The
// fraction of 3600.7 s is cut, not rounded.
TEST(GraphFormats, TimeInMillisecondsOrSeconds)
{
    struct { double seconds; const char* text; } cases[] = {
        {0.0, "0.000ms"},  {0.0099999, "10.000ms"}, {0.02, "20.00ms"}, {0.5, "500.0ms"},
        {5.0, "5.000s"},   {12.345, "12.35s"},     {999.9, "999.9s"}, {1000.0, "1000s"},
        {3600.7, "3600s"},
    };
    for (auto c : cases)
        EXPECT_EQ(FormatTime(c.seconds), c.text) << c.seconds;
}

// Mode -1 fills five digits (5.0000, 12.000) and mode -2 drops trailing zeros. Whole-number output
// is cut: 12.7 gives 12. Asking for 6 decimals yields four.
TEST(GraphFormats, SettingValueByDecimalsMode)
{
    struct { int decimals; double value; const char* text; } cases[] = {
        {-2, 12.5, "12.5"}, {-2, 12.0, "12"},     {-1, 12.0, "12.000"}, {-1, 5.0, "5.0000"},
        {-1, 12345.6, "12345"}, {0, 12.7, "12"}, {-5, 12.7, "12"},       {6, 1.23456, "1.2346"},
        {2, 0.5, "0.50"},   {-1, 2500000.0, "OFF"}, {3, 2500000.0, "OFF"},
    };
    for (auto c : cases)
        EXPECT_EQ(FormatSettingValue(c.decimals, c.value), c.text) << c.decimals << " " << c.value;
    // The text variant prints the number where FormatSettingValue says OFF.
    EXPECT_EQ(FormatSettingText(0, 2500000.0), "2500000");
}

TEST(GraphFormats, TrimmedAndCaptions)
{
    EXPECT_EQ(FormatTrimmed(2, 7.5), "7.5");
    EXPECT_EQ(FormatTrimmed(2, 11.0), "11");
    EXPECT_EQ(FormatTrimmed(2, 0.25), "0.25");
    EXPECT_EQ(FormatTrimmed(0, 100.0), "100");
    // A doubled ampersand leaves one, a single one vanishes with the character after it, and one
    // at the end stays: "&&&x" is a pair, then "&x", leaving "&".
    struct { const char* caption; const char* plain; } captions[] = {
        {"Ir &&  Isd", "Ir &  Isd"}, {"I&2t", "It"}, {"Time&", "Time&"}, {"&&&x", "&"}, {"", ""},
    };
    for (auto c : captions)
        EXPECT_EQ(StripCaptionMarkup(c.caption), c.plain) << c.caption;
}

// Only the first %s takes the value and %% becomes %. Other specifiers come out as text, so a
// format from device data cannot make the program read arguments that were not passed.
TEST(GraphFormats, ValueFormatsAreNeverPrintfFormats)
{
    EXPECT_EQ(ApplyValueFormat("Ir = %sA", "63"), "Ir = 63A");
    EXPECT_EQ(ApplyValueFormat("%s%s%n %d", "7"), "7%s%n %d");
    EXPECT_EQ(ApplyValueFormat("100%% of %s", "x"), "100% of x");
    EXPECT_EQ(ApplyValueFormat("no value", "x"), "no value");
}

} // namespace
