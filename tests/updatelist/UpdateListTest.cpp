#include "framework/StringUtil.h"
#include "updatelist/UpdateLevel.h"
#include "updatelist/UpdateList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kHeader = "<tr><td>Id</td><td>Link</td><td>Text</td><td>Date</td><td>Name</td></tr>\n";

std::string Page(const std::string& rows)
{
    return "<html><body><!-- data-start --><table>\n" + kHeader + rows + "</table><!-- data-end --></body></html>";
}

std::string Row(const std::string& cells)
{
    return "<tr>" + cells + "</tr>\n";
}

const std::string kDownloadRow =
    Row("<td>17</td><td><a href=\"http://Example.org/Pkg/Setup.exe\">Get</a></td>"
        "<td>Fixes &amp; more<br>Second\tline</td><td>05/01/2008</td><td>SERVICEPACK 1</td>");
const std::string kNoticeRow = Row("<td>20</td><td></td><td>Notice</td><td>06/01/2008</td><td>Information</td>");

// Parses the only row of a page; false when the page or the row is refused.
bool ParseSingleRow(const std::string& row, UpdateItem& item)
{
    std::string rows;
    if (ExtractUpdateListData(Page(row), rows) < 0)
        return false;
    size_t position = 0;
    return ParseUpdateItem(rows, position, item);
}

TEST(UpdateListExtract, RowsLieBetweenHeaderAndClosingTableTag)
{
    std::string rows;
    const int length = ExtractUpdateListData(Page(kDownloadRow + kNoticeRow), rows);
    EXPECT_EQ(length, static_cast<int>(rows.size()));
    EXPECT_TRUE(rows.starts_with("<tr><td>17</td>"));
    EXPECT_TRUE(rows.ends_with("<td>Information</td></tr>"));
    EXPECT_EQ(rows.find_first_of("\r\n\t"), std::string::npos);
}

TEST(UpdateListExtract, MissingMarkersOrHeaderAreRefused)
{
    const std::string page = Page(kDownloadRow);
    std::string rows = "old";
    for (const std::string& broken : {ReplaceAll(page, "data-start", "data"), ReplaceAll(page, "data-end", "data"),
                                      ReplaceAll(page, "</tr>", "</td>"), std::string("data-start <x>"),
                                      std::string("data-end<a>data-start<table><tr></tr>")}) {
        EXPECT_EQ(ExtractUpdateListData(broken, rows), -1) << broken;
    }
    // The end marker's tag needs a tag before it, where the rows end.
    EXPECT_EQ(ExtractUpdateListData("data-start<!-- data-end -->", rows), -1);
}

TEST(UpdateListExtract, HeaderClosingAfterTheTableGivesNoRows)
{
    std::string rows;
    EXPECT_EQ(ExtractUpdateListData("x<!-- data-start --><table></table><!-- data-end --><tr></tr>", rows), 0);
    EXPECT_TRUE(rows.empty());
}

TEST(UpdateListRow, ReadsEveryCell)
{
    UpdateItem item;
    ASSERT_TRUE(ParseSingleRow(kDownloadRow, item));
    EXPECT_EQ(item.id, 17);
    EXPECT_EQ(item.link, "http://example.org/pkg/setup.exe");
    EXPECT_EQ(item.text, "Fixes & more\r\nSecondline");
    EXPECT_EQ(item.date, COleDateTime(2008, 1, 5, 0, 0, 0));
    EXPECT_EQ(item.name, "SERVICEPACK 1");

    ASSERT_TRUE(ParseSingleRow(kNoticeRow, item));
    EXPECT_EQ(item.link, "");
}

TEST(UpdateListRow, TagsReadAlikeInAnyCaseAndSpacing)
{
    UpdateItem item;
    EXPECT_TRUE(ParseSingleRow("< TR ><Td >3</tD><td></td><td>a<P class=x>b</TD><td>1/2/2008</td>"
                               "<td>PATCH 1</td></tr >",
                               item));
    EXPECT_EQ(item.text, "a\r\nb");
}

TEST(UpdateListRow, BrokenRowsAreRefused)
{
    const struct {
        const char* what;
        std::string row;
    } cases[] = {
        {"cell with an attribute", Row("<td width=1>17</td><td></td><td>t</td><td>05/01/2008</td><td>n</td>")},
        {"bold tag in the text", Row("<td>17</td><td></td><td>a <b>bold</b></td><td>05/01/2008</td><td>n</td>")},
        {"anchor with one quote", Row("<td>17</td><td><a href=\"x>Get</a></td><td>t</td><td>05/01/2008</td><td>n</td>")},
        {"anchor not closed", Row("<td>17</td><td><a href=\"x\"><b></td><td>t</td><td>05/01/2008</td><td>n</td>")},
        {"id zero", Row("<td>0</td><td></td><td>t</td><td>05/01/2008</td><td>n</td>")},
        {"id not a number", Row("<td>x</td><td></td><td>t</td><td>05/01/2008</td><td>n</td>")},
        {"id too large", Row("<td>99999999999</td><td></td><td>t</td><td>05/01/2008</td><td>n</td>")},
        {"empty date", Row("<td>17</td><td></td><td>t</td><td></td><td>n</td>")},
        {"no such date", Row("<td>17</td><td></td><td>t</td><td>31/02/2008</td><td>n</td>")},
        {"date with a time", Row("<td>17</td><td></td><td>t</td><td>05/01/2008 10:00</td><td>n</td>")},
        {"four cells", Row("<td>17</td><td></td><td>t</td><td>05/01/2008</td>")},
    };
    for (const auto& c : cases) {
        UpdateItem item;
        EXPECT_FALSE(ParseSingleRow(c.row, item)) << c.what;
    }
}

TEST(UpdateListRow, TextCellCollapsesDoubleSpaces)
{
    std::string text;
    size_t position = 0;
    ASSERT_TRUE(ReadTextCell("<td>a    b<br> &amp;   c</td>", position, text));
    EXPECT_EQ(text, "a b\r\n& c");
}

TEST(UpdateListEntities, DecodeInOnePass)
{
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"&amp;lt;", "&lt;"},
        {"&amp;lt; &lt;", "&lt; <"},  // what a replacement yields is not decoded again
        {"a&LT;b&gt;c", "a<b>c"},
        {"&Amp;", "&"},
        {"&#65;&#0;&#300;", "A"},  // the spaces at the end are trimmed
        {"x&#0;y&#300;z", "x y z"},
        {"&unknown;x", "x"},
        {"&#;x", "x"},
        {"&reg;&copy;", "\xAE\xA9"},
        {"a & b &amp; c", "a & b & c"},
        {"no end &amp", "no end &amp"},
        {"a&#x41;b", "a b"},             // a number is decimal
        {"a&#4294967361;b", "a b"},      // 2^32 + 65 is out of range, not "A"
        {"a&#-191;b&#0065;", "a bA"},
        {"&#&#65;", "&#A"},              // an "&" before the ";" starts the entity afresh
        {"&am&amp;p;", "&am&p;"},
        {"&#65", "&#65"},
        {"  padded  ", "padded"},
    };
    for (const auto& c : cases) {
        const std::string text = c.in + "<";
        size_t position = 0;
        std::string value;
        ASSERT_TRUE(DecodeHtmlEntities(text, position, value)) << c.in;
        EXPECT_EQ(value, c.out) << c.in;
        EXPECT_EQ(position, c.in.size());
    }
    size_t position = 2;
    std::string value;
    EXPECT_FALSE(DecodeHtmlEntities("no tag", position, value));
    EXPECT_EQ(position, 6u);
}

TEST(UpdateListTags, ReadNextTag)
{
    size_t position = 0;
    const std::string text = "a< td width=1 >b<";
    EXPECT_EQ(ReadNextTag(text, position), "<TD WIDTH=1>");
    EXPECT_EQ(position, 15u);
    EXPECT_EQ(ReadNextTag(text, position), "");
    EXPECT_EQ(position, text.size());
}

TEST(UpdateListDates, FollowTheUsersOrderThenTheServersOwn)
{
    COleDateTime date;
    ASSERT_TRUE(ParseDateText("05/01/08", DateOrder::MonthDayYear, date));
    EXPECT_EQ(date, COleDateTime(2008, 5, 1, 0, 0, 0));
    ASSERT_TRUE(ParseDateText("2008-01-05", DateOrder::YearMonthDay, date));
    EXPECT_EQ(date, COleDateTime(2008, 1, 5, 0, 0, 0));
    ASSERT_TRUE(ParseDateText("5.1.45", DateOrder::DayMonthYear, date));
    EXPECT_EQ(date.GetYear(), 1945);

    // A day above 12 cannot be a month: the server's day-first form reads it.
    size_t position = 0;
    ASSERT_TRUE(ReadDateCell("<td>25/12/2008</td>", position, date, DateOrder::MonthDayYear));
    EXPECT_EQ(date, COleDateTime(2008, 12, 25, 0, 0, 0));

    for (const char* bad : {"", "5/1", "5/1/2008/1", "5//2008", "a/1/2008", "5/1/20081"})
        EXPECT_FALSE(ParseDateText(bad, DateOrder::DayMonthYear, date)) << bad;
}

TEST(UpdateLevelNames, ParseAsTheServerNamesThem)
{
    const struct {
        const char* name;
        bool ok;
        UpdateLevel level;
    } cases[] = {
        {"PATCH 2", true, {0, 2}},
        {"SERVICEPACK 1", true, {1, 0}},
        {"SERVICEPACK 1 PATCH 2", true, {1, 2}},
        {"servicepack1patch3", true, {1, 3}},
        {"PATCH 0", false, {0, 0}},
        {"Information", true, {0, 0}},
        {"SERVICEPACKPATCH3", false, {0, 0}},
        {"SERVICEPACK 0 PATCH 3", false, {0, 3}},
        {"SERVICEPACK 2 PATCH 0", false, {2, 0}},
        {"SERVICEPACK", false, {0, 0}},
        {"PATCH 99999999999", true, {0, 2147483647}},
    };
    for (const auto& c : cases) {
        UpdateLevel level{7, 7};
        EXPECT_EQ(ParseUpdateLevel(c.name, level), c.ok) << c.name;
        EXPECT_EQ(level, c.level) << c.name;
    }
    EXPECT_LT((UpdateLevel{1, 9}), (UpdateLevel{2, 0}));
}

TEST(UpdateLinks, ExecutableOnlyForAProgramInsideAFolder)
{
    const struct {
        const char* link;
        bool executable;
    } cases[] = {
        {"http://h/setup.exe", false},
        {"http://h/a/Setup.Exe", true},
        {"https://h/a/b/SETUP.EXE", true},
        {"http://h/a/setup.exe.txt", false},
        {"http://h/a/a.exe.exe", false},
        {"h/a/setup.exe", false},
        {"://h/a/setup.exe", false},
        {"http://h/a/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsExecutableLink(c.link), c.executable) << c.link;

    UpdateLink parts;
    ASSERT_TRUE(SplitUpdateLink("http://host:8080/a/b/file.exe", parts));
    EXPECT_EQ(parts.host, "host:8080");
    EXPECT_EQ(parts.path, "a/b");
    EXPECT_EQ(parts.file, "file.exe");
}

} // namespace
