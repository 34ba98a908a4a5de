// The program's single-byte code page against UTF-8 for display and UTF-16
// from strings a Unicode program stored.
#include "framework/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, Windows1252BytesBecomeTheirUtf8Characters)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Fuse 63A", "Fuse 63A"},
        {"\x80", "\u20AC"},
        {"\x96", "\u2013"},
        {"\x9F", "\u0178"},
        {"\xB5s", "\u00B5s"},
        {"\xFF", "\u00FF"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"}, // undefined bytes: C1 controls
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"", ""},
    };
    for (const auto& [cp1252, utf8] : cases)
        EXPECT_EQ(Windows1252ToUtf8(cp1252), utf8);
}

TEST(TextEncoding, Utf16BecomesWindows1252WithQuestionMarks)
{
    const std::pair<std::vector<uint16_t>, std::string> cases[] = {
        {{'A', 'b', 0x00E9, 0x00FF}, "Ab\xE9\xFF"},
        {{0x20AC, 0x2122, 0x0178}, "\x80\x99\x9F"},
        {{0x0081, 0x009D}, "\x81\x9D"}, // the undefined bytes come back
        {{0x0080, 0x0100, 0x4E2D}, "???"},
        {{0xD83D, 0xDE00, 'x'}, "?x"},  // a pair is one character
        {{0xDC00, 'x', 0xD800}, "?x?"}, // lone halves
        {{'a', 0, 'b'}, "a"},
        {{}, ""},
    };
    for (const auto& [utf16, expected] : cases)
        EXPECT_EQ(Utf16ToWindows1252(utf16), expected);
}

TEST(TextEncoding, EveryDefinedByteSurvivesTheRoundTripThroughUtf16)
{
    // The code point is read back out of the one UTF-8 character.
    for (int byte = 1; byte < 256; ++byte) {
        std::string utf8 = Windows1252ToUtf8(std::string(1, static_cast<char>(byte)));
        char32_t c = 0;
        auto lead = static_cast<unsigned char>(utf8[0]);
        if (utf8.size() == 1)
            c = lead;
        else if (utf8.size() == 2)
            c = (lead & 0x1F) << 6 | (utf8[1] & 0x3F);
        else
            c = (lead & 0x0F) << 12 | (utf8[1] & 0x3F) << 6 | (utf8[2] & 0x3F);
        EXPECT_EQ(Utf16ToWindows1252({static_cast<uint16_t>(c)}), std::string(1, static_cast<char>(byte))) << byte;
    }
}

// File names come from the file system in UTF-8 and are shown among the
// program's own texts.
TEST(TextEncoding, Utf8BecomesWindows1252WithQuestionMarks)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Plant room.sel", "Plant room.sel"},
        {"\u00DCbersicht \u00E9t\u00E9", "\xDC" "bersicht \xE9t\xE9"},
        {"\u20AC\u2122\u0178", "\x80\x99\x9F"},
        {"\u4E2D\U0001F600x", "??x"},
        {"a\xC3", "a?"},        // cut short
        {"\xFF" "b\x80", "?b?"},  // bytes no UTF-8 text starts with
        {"\xC3(", "?("},
        {"", ""},
    };
    for (const auto& [utf8, expected] : cases)
        EXPECT_EQ(Utf8ToWindows1252(utf8), expected) << utf8;
}

} // namespace
