// Dates as day counts from 30 December 1899, their calendar form and their
// stored bytes; the 32-bit time value beside them.
#include "testsupport/ArchiveTestSupport.h"

#include "framework/OleDateTime.h"

#include <bit>
#include <cmath>

namespace {

// The table row for two tests; only the first reads value, so the rows of impossible dates leave
// it at 0.
struct CalendarCase {
    int year, month, day, hour, minute, second;
    double value;
};

TEST(OleDateTime, CalendarFieldsGiveTheDayCount)
{
    // Day 0 is 30 December 1899, so 1 January 1900 is 2, 28 February is 60 and 1 March 61. Before
    // day 0 the sign belongs to the whole days only: -1.25 is one day back, 29 December, plus a
    // quarter of a day, 06:00.
    const CalendarCase cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},
        {1900, 1, 1, 0, 0, 0, 2.0},
        {1900, 3, 1, 0, 0, 0, 61.0}, // 1900 is no leap year
        {1970, 1, 1, 0, 0, 0, 25569.0},
        {1990, 1, 2, 0, 0, 0, 32875.0},
        {2000, 1, 1, 0, 0, 0, 36526.0},
        {1899, 12, 29, 6, 0, 0, -1.25}, // before day 0 the fraction still counts forward
        {100, 1, 1, 0, 0, 0, -657434.0},
        {9999, 12, 31, 0, 0, 0, 2958465.0},
        {2008, 4, 4, 19, 30, 44, std::bit_cast<double>(0x40E34EDA042BFE7Cull)},
    };
    for (const CalendarCase& c : cases) {
        COleDateTime date(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
        // Comparing bit patterns is stricter than comparing doubles: an error in the last bit
        // fails, and so does -0.0 for day 0, which would compare equal to 0.0.
        EXPECT_EQ(std::bit_cast<uint64_t>(date.m_dt), std::bit_cast<uint64_t>(c.value)) << c.year << "-" << c.month;
    }
}

TEST(OleDateTime, DayCountGivesTheCalendarFields)
{
    // The fraction counts by its size, whatever the sign: -0.5 and 0.5 are both noon of day 0, and
    // 5.875 is day 5 plus 0.875 * 24 = 21 hours. %Y writes the year 100 without padding.
    const std::pair<double, const char*> cases[] = {
        {-1.25, "1899-12-29 06:00:00"},
        {-0.5, "1899-12-30 12:00:00"},
        {0.5, "1899-12-30 12:00:00"},
        {5.875, "1900-01-04 21:00:00"},
        {36526.0, "2000-01-01 00:00:00"},
        {60.0, "1900-02-28 00:00:00"},
        {61.0, "1900-03-01 00:00:00"},
        // Rounds to the nearest second: a hair below midnight is midnight.
        {36526.0 - 1e-9, "2000-01-01 00:00:00"},
        {std::bit_cast<double>(0x40E34EDA042BFE7Cull), "2008-04-04 19:30:44"},
        {-657434.0, "100-01-01 00:00:00"},
        {2958465.0, "9999-12-31 00:00:00"},
    };
    // The first and last days keep their calendar form all day.
    EXPECT_EQ(COleDateTime(9999, 12, 31, 23, 59, 59).Format("%Y-%m-%d %H:%M:%S"), "9999-12-31 23:59:59");
    // Noon on the first day is -657434.5, a number below that day's midnight, so a range check
    // that simply refused values under -657434 would lose the rest of the day.
    EXPECT_EQ(COleDateTime(100, 1, 1, 12, 0, 0).Format("%Y-%m-%d %H:%M:%S"), "100-01-01 12:00:00");
    for (const auto& [value, text] : cases)
        EXPECT_EQ(COleDateTime(value).Format("%Y-%m-%d %H:%M:%S"), text) << value;
    COleDateTime date(2008, 4, 4, 19, 30, 44);
    EXPECT_EQ(date.Format("%d/%m/%Y %H:%M"), "04/04/2008 19:30");
    EXPECT_EQ(std::vector<int>({date.GetYear(), date.GetMonth(), date.GetDay(), date.GetHour(), date.GetMinute(),
                                date.GetSecond()}),
              std::vector<int>({2008, 4, 4, 19, 30, 44}));
}

TEST(OleDateTime, ImpossibleFieldsGiveAnInvalidValue)
{
    // Years 99 and 10000 lie just outside the accepted 100 to 9999. 1900 and 2001 have no 29
    // February, while 2000, divisible by 400, does, as the last check of this test confirms.
    const CalendarCase cases[] = {
        {1900, 2, 29, 0, 0, 0, 0}, {2001, 2, 29, 0, 0, 0, 0}, {2000, 13, 1, 0, 0, 0, 0}, {2000, 4, 31, 0, 0, 0, 0},
        {99, 12, 31, 0, 0, 0, 0},  {10000, 1, 1, 0, 0, 0, 0}, {2000, 1, 1, 24, 0, 0, 0}, {2000, 1, 1, 0, 60, 0, 0},
        {2000, 1, 1, 0, 0, -1, 0}, {2000, 0, 1, 0, 0, 0, 0},
    };
    for (const CalendarCase& c : cases) {
        COleDateTime date(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(date.GetStatus(), COleDateTime::invalid) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.Format("%Y"), "");
    }
    EXPECT_TRUE(COleDateTime(2000, 2, 29, 23, 59, 59).GetStatus() == COleDateTime::valid);
}

TEST(OleDateTime, NoCalendarFormWithoutAValidValueInRange)
{
    // The first two dates hold numbers that are in range, 0.0 and 36526.0, so their status alone
    // has to refuse them. The other four fail by their number: -657435.0 is the day before the
    // first one, 2958466.5 is noon on the day after the last.
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    COleDateTime invalid(36526.0);
    invalid.SetStatus(COleDateTime::invalid);
    for (const COleDateTime& date : {null, invalid, COleDateTime(-657435.0), COleDateTime(2958466.5),
                                     COleDateTime(std::nan("")), COleDateTime(HUGE_VAL)}) {
        std::tm fields {};
        EXPECT_FALSE(date.GetCalendar(fields)) << date.m_dt;
        // -1 can't be mistaken for a year, since the lowest valid year is 100.
        EXPECT_EQ(date.GetYear(), -1);
    }
    // A default date is valid and means day 0; null has to be set explicitly.
    COleDateTime fresh;
    EXPECT_EQ(fresh.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(fresh.m_dt, 0.0);
}

TEST(OleDateTime, StoredAsStatusThenValue)
{
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    // Twelve bytes each: a 32-bit status, 0 for valid and 2 for null, then the eight bytes of the
    // double, both low byte first. 36526.0 is 0x40E1D5C000000000, hence the ending C0 D5 E1 40.
    const std::pair<COleDateTime, const char*> cases[] = {
        {COleDateTime(2000, 1, 1, 0, 0, 0), "00 00 00 00 00 00 00 00 C0 D5 E1 40"},
        {COleDateTime(1990, 1, 2, 0, 0, 0), "00 00 00 00 00 00 00 00 60 0D E0 40"},
        {COleDateTime(1899, 12, 29, 6, 0, 0), "00 00 00 00 00 00 00 00 00 00 F4 BF"},
        {COleDateTime(2008, 4, 4, 19, 30, 44), "00 00 00 00 7C FE 2B 04 DA 4E E3 40"},
        {null, "02 00 00 00 00 00 00 00 00 00 00 00"},
    };
    for (const auto& [date, hex] : cases) {
        EXPECT_EQ(ToHex(Stored([&value = date](CArchive& ar) { ar << value; })), hex);
        COleDateTime back;
        // Reads the expected bytes, not the ones just written, so an error shared by writing and
        // reading can't cancel itself out.
        Loaded(Hex(hex), [&](CArchive& ar) { ar >> back; });
        EXPECT_EQ(back, date);
    }
    // Any status number is carried as stored, so the file saves again unchanged.
    Bytes odd = Hex("07 00 00 00 00 00 00 00 00 00 F0 3F");
    COleDateTime back;
    Loaded(odd, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(Stored([&](CArchive& ar) { ar << back; }), odd);
}

TEST(OleDateTime, TimeValueIsItsRawThirtyTwoBits)
{
    // 946684800 is 0x386D4380, written low byte first.
    EXPECT_EQ(ToHex(Stored([](CArchive& ar) { ar << CTime(946684800u); })), "80 43 6D 38");
    CTime back;
    Loaded(Hex("FF FF FF FF"), [&](CArchive& ar) { ar >> back; });
    // With all bits set the value must come back as 4294967295; treating it as signed would turn
    // it into -1.
    EXPECT_EQ(back.GetTime(), 0xFFFFFFFFu);
}

} // namespace
