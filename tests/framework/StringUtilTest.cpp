// Trimming, case and replacement of single-byte text: ASCII rules only, so
// the code page's letters above 0x7F pass unchanged.
#include "framework/StringUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(StringUtil, TrimsOnlyAsciiWhiteSpace)
{
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        // text, left, right, both
        {"  a b  ", "a b  ", "  a b", "a b"},
        {"\t\n\v\f\rx\r\n", "x\r\n", "\t\n\v\f\rx", "x"},
        {"", "", "", ""},
        {" \t ", "", "", ""},
        // A no-break space (0xA0) is a character of the code page, not white space.
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},
    };
    for (const auto& [text, left, right, both] : cases) {
        EXPECT_EQ(TrimLeft(text), left);
        EXPECT_EQ(TrimRight(text), right);
        EXPECT_EQ(Trim(text), both);
    }
    EXPECT_EQ(Trim(std::string_view("\0 x \0", 5)), std::string("\0 x \0", 5)); // NUL is no space
}

TEST(StringUtil, CaseChangesAsciiLettersOnly)
{
    EXPECT_EQ(ToUpperAscii("Tms_1 \xE9\xE4z"), "TMS_1 \xE9\xE4Z");
    EXPECT_EQ(ToLowerAscii("IEC-SI \xC9"), "iec-si \xC9");
    EXPECT_EQ(ToUpperAscii('q'), 'Q');
    EXPECT_EQ(ToUpperAscii('@'), '@');
}

TEST(StringUtil, ComparesWithoutRegardToCase)
{
    const std::tuple<const char*, const char*, int> cases[] = {
        {"tms", "TMS", 0}, {"T_1", "t_1", 0}, {"a", "b", -1}, {"B", "a", 1},
        {"ab", "abc", -1}, {"abc", "AB", 1}, {"", "", 0}, {"\xE9", "\xC9", 1}, // only ASCII letters fold
        {"\xFF", "a", 1}, // bytes compare unsigned
    };
    for (const auto& [a, b, sign] : cases) {
        int result = CompareNoCase(a, b);
        EXPECT_EQ((result > 0) - (result < 0), sign) << a << " / " << b;
        EXPECT_EQ(EqualsNoCase(a, b), sign == 0) << a << " / " << b;
    }
}

TEST(StringUtil, ReplaceAllIsLiteral)
{
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"a%sb%s", "%s", "%d", "a%db%d"},
        {"aaa", "aa", "b", "ba"},
        {"xyz", "", "q", "xyz"},
        {"abc", "abc", "", ""},
        {"abab", "b", "bb", "abbabb"},
    };
    for (const auto& [text, what, with, expected] : cases)
        EXPECT_EQ(ReplaceAll(text, what, with), expected);
}

} // namespace
