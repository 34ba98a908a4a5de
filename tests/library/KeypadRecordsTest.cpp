#include "ByteFixture.h"
#include "RecordBytes.h"

#include "library/Keypad.h"

#include <gtest/gtest.h>

TEST(KeypadEntry, FlagWordsReadAsZeroOrOneAndWriteBackSo)
{
    auto entry = [](int32_t current, int32_t graph, int32_t tall) {
        ByteFixture f;
        f.NewClass("CKeypad").Count(1);
        for (int i = 0; i < 7; ++i)
            f.Str("");
        f.Int32(-1).Int32(-1).Flag(current).Flag(graph).Flag(tall).Int32(0).Count(0);
        return f;
    };
    auto keypad = LoadTagged<CKeypad>(entry(0, 5, -1));
    const CKeypadEntry& loaded = keypad->m_entries[0];
    EXPECT_EQ(loaded.m_bCurrent, 0);
    EXPECT_EQ(loaded.m_bGraph, 1);
    EXPECT_EQ(loaded.m_bTallRow, 1);
    EXPECT_EQ(SaveTagged(*keypad), entry(0, 1, 1).Get());
}

TEST(KeypadEntry, DecimalsModes)
{
    struct Case {
        int32_t decimals;
        double value;
        const char* text;
    };
    for (const Case& c : {
             Case{-1, 9.87654, "9.8765"}, {-1, 12.5, "12.500"}, {-1, 123.456, "123.46"}, {-1, 1234.56, "1234.6"},
             {-1, 12345.6, "12345"}, {-1, -5.0, "-5.0000"},
             {-2, 12.5, "12.5"}, {-2, 3.0, "3"}, {-2, 100.0, "100"}, {-2, 12000.0, "12000"},
             {0, 12.9, "12"}, {0, -2.7, "-2"}, {-5, 7.9, "7"},
             {2, 0.125, "0.13"}, {4, 1.0, "1.0000"}, {7, 12.345678, "12.3457"},
         })
        EXPECT_EQ(CKeypadEntry::FormatDecimals(c.value, c.decimals), c.text) << c.decimals << " " << c.value;
}
