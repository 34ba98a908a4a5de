/*
 * Checks the text form of a hive in both directions: Parse fills a CSettingsHive from text and
 * Format writes one back. Most tests parse a short text, look up or change values, and compare the
 * formatted result byte for byte, which pins down order, spelling and blank lines. Others feed in
 * odd bytes, hand-edited layouts and malformed lines, where Parse must fail without touching the
 * hive.
 */
#include "settings/SettingsText.h"

#include <gtest/gtest.h>

namespace {

// For text that is meant to be valid; a parse error fails the calling test and shows its reason.
CSettingsHive Parsed(const std::string& text)
{
    CSettingsHive hive;
    std::string error;
    EXPECT_TRUE(CSettingsText::Parse(text, hive, error)) << error;
    return hive;
}

} // namespace

TEST(SettingsText, ReadsTypedValuesAndKeepsThemApart)
{
    CSettingsHive hive = Parsed("[SOFTWARE\\Zelmar\\Selvane\\Updates]\n"
                                "\"Status\"=dword:ffffffff\n"
                                "\"PatchName\"=\"SERVICEPACK 1\"\n"
                                "\"Number as text\"=\"5\"\n"
                                "@=\"default\"\n");
    const char* key = "SOFTWARE\\Zelmar\\Selvane\\Updates";
    // All 32 bits are kept, and the value is not taken as a negative number.
    EXPECT_EQ(*hive.FindValue(key, "Status"), CSettingValue::Dword(0xFFFFFFFFu));
    EXPECT_EQ(*hive.FindValue(key, "PatchName"), CSettingValue::String("SERVICEPACK 1"));
    // The quotes decide the type, not the look of the content.
    EXPECT_EQ(*hive.FindValue(key, "Number as text"), CSettingValue::String("5"));
    // "@" stands for the value with the empty name.
    EXPECT_EQ(*hive.FindValue(key, ""), CSettingValue::String("default"));
    EXPECT_TRUE(hive.HasKey("SOFTWARE\\Zelmar"));
}

TEST(SettingsText, NamesMatchWithoutCaseAndKeepTheirFirstSpelling)
{
    CSettingsHive hive = Parsed("[Software\\Zelmar]\n\"LastRun\"=\"x\"\n[SOFTWARE\\ZELMAR\\Common]\n");
    EXPECT_NE(hive.FindValue("software\\zelmar", "LASTRUN"), nullptr);
    hive.SetValue("SOFTWARE\\zelmar", "lastrun", CSettingValue::String("y"));
    // The first spelling wins for keys and values: "LastRun" stays although "lastrun" was set, and
    // the child read as SOFTWARE\ZELMAR\Common is written below Software\Zelmar.
    EXPECT_EQ(CSettingsText::Format(hive), "[Software\\Zelmar]\n\"LastRun\"=\"y\"\n\n[Software\\Zelmar\\Common]\n\n");
}

// Anything a caller stores, however odd its bytes, comes back as it went in,
// and the file it makes reads back to the same bytes.
TEST(SettingsText, OddNamesAndTextRoundTrip)
{
    CSettingsHive hive;
    // Holds the characters that have a meaning in the format, control characters, and high bytes
    // that are not valid UTF-8.
    std::string awkward = "quote \" backslash \\ newline \n cr \r tab \t bell \x07 high \xE9\xAE [x] % ;";
    // Backslashes separate keys, so this names three levels; the brackets and the percent sign
    // belong to the second and must be escaped in a key line.
    std::string key = "Top\\[odd] 100%\\\xE9";
    hive.SetValue(key, awkward, CSettingValue::String(awkward));
    hive.SetValue(key, "", CSettingValue::Dword(7));
    std::string text = CSettingsText::Format(hive);

    CSettingsHive back = Parsed(text);
    // Fatal, because the next line uses the pointer.
    ASSERT_NE(back.FindValue(key, awkward), nullptr);
    EXPECT_EQ(back.FindValue(key, awkward)->GetString(), awkward);
    EXPECT_EQ(back.FindValue(key, "")->GetDword(), 7u);
    EXPECT_EQ(CSettingsText::Format(back), text);
}

TEST(SettingsText, AcceptsCommentsBlankLinesSpacesAndCrLf)
{
    CSettingsHive hive = Parsed("; written by hand\r\n# another comment\r\n\r\n  [A]  \r\n\"v\" = DWORD:0000000A \r\n");
    // The digits are hexadecimal, so 0000000A is 10, and "DWORD" may be in capitals.
    EXPECT_EQ(hive.FindValue("A", "v")->GetDword(), 10u);
    // Editors that save UTF-8 may put a byte order mark first.
    hive = Parsed("\xEF\xBB\xBF[A]\n\"v\"=\"\xC3\xA9\"\n");
    // The mark is skipped, so the key is "A", while the two bytes of the letter in the value stay
    // as they are.
    EXPECT_EQ(hive.FindValue("A", "v")->GetString(), "\xC3\xA9");
}

TEST(SettingsText, RefusesMalformedTextAndLeavesTheHiveAsItWas)
{
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each reason is a piece of the expected message. Nine digits are too many for a dword,
    // whereas "12g" is read as 12 with text left over, so the two give different reasons.
    const Case cases[] = {
        {"\"v\"=dword:1\n", "a value before the first key line"},
        {"[A\n", "a key line must end with ']'"},
        {"[A[B]\n", "a bracket inside a key name"},
        {"[A%4]\n", "'%' in a key name"},
        {"[A]\nplain text\n", "not a key, a value or a comment"},
        {"[A]\n\"v\"\n", "'=' expected"},
        {"[A]\n\"v\"=dword:\n", "one to eight hexadecimal digits"},
        {"[A]\n\"v\"=dword:123456789\n", "one to eight hexadecimal digits"},
        {"[A]\n\"v\"=dword:12g\n", "text after the value"},
        {"[A]\n\"v\"=hex:01\n", "quoted text or dword"},
        {"[A]\n\"v\"=\"open\n", "without its closing quote"},
        {"[A]\n\"v\"=\"a\\q\"\n", "unknown escape"},
        {"[A]\n\"v\"=\"a\\x4\"\n", "unknown escape"},
        {"[A]\n\"v\"=\"a\" \"b\"\n", "text after the value"},
    };
    for (const Case& c : cases) {
        CSettingsHive hive;
        // A value from before the parse, to show that a failure neither clears nor replaces the
        // hive.
        hive.SetValue("Kept", "v", CSettingValue::Dword(1));
        std::string error;
        EXPECT_FALSE(CSettingsText::Parse(c.text, hive, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave " << error;
        EXPECT_NE(error.find("line "), std::string::npos) << error;
        EXPECT_NE(hive.FindValue("Kept", "v"), nullptr) << c.text;
    }
}

// A key line names its parents without making them keys of their own in the
// file: text read and written back keeps its lines, however deep a key lies.
TEST(SettingsText, KeysWriteBackAsTheLinesThatNamedThem)
{
    std::string deep;
    // Builds k0\k1\k2 and so on, a thousand levels deep. If each parent got a line of its own, the
    // written text would be vastly longer than what was read.
    for (int part = 0; part < 1000; ++part)
        deep += (part ? "\\k" : "k") + std::to_string(part);
    // "[]" is the root key, which can hold values like any other.
    const std::string texts[] = {
        "[" + deep + "]\n\"v\"=\"x\"\n\n",
        "[" + deep + "]\n\n",
        "[A]\n\"a\"=dword:00000001\n\n[A\\B\\C]\n\n[A\\D]\n\"d\"=\"\"\n\n",
        "[]\n@=\"root\"\n\n[A]\n\n",
    };
    for (const std::string& text : texts) {
        const std::string written = CSettingsText::Format(Parsed(text));
        // Compared first because two sizes are easy to read in a failure, unlike two very long
        // texts.
        EXPECT_EQ(written.size(), text.size());
        EXPECT_EQ(written, text);
    }
}

TEST(SettingsText, ParentsNamedOnlyByAChildStillExist)
{
    CSettingsHive hive = Parsed("[A\\B\\C]\n");
    EXPECT_TRUE(hive.HasKey("a"));
    EXPECT_TRUE(hive.HasKey("A\\b"));
    // C lies below A\B, not directly below A.
    EXPECT_FALSE(hive.HasKey("A\\C"));
    // A value given to a parent makes it a line again, before its child.
    hive.SetValue("A", "v", CSettingValue::Dword(2));
    EXPECT_EQ(CSettingsText::Format(hive), "[A]\n\"v\"=dword:00000002\n\n[A\\B\\C]\n\n");
}

TEST(SettingsText, ValuesAfterADeletedOneAreStillFound)
{
    CSettingsHive hive = Parsed("[K]\n\"a\"=\"1\"\n\"b\"=\"2\"\n\"c\"=\"3\"\n");
    EXPECT_TRUE(hive.DeleteValue("K", "B"));
    // With "b" gone, "c" moves from third place to second, and a lookup by its old place would
    // miss it.
    EXPECT_EQ(hive.FindValue("K", "c")->GetString(), "3");
    // Has to find the moved value too; otherwise a second "C" would be added instead of changing
    // "c" to 4.
    hive.SetValue("K", "C", CSettingValue::String("4"));
    EXPECT_EQ(CSettingsText::Format(hive), "[K]\n\"a\"=\"1\"\n\"c\"=\"4\"\n\n");
}
