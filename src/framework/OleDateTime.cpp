#include "framework/OleDateTime.h"

#include "framework/Archive.h"

#include <clocale>
#include <cmath>
#include <locale.h>

namespace {

// Days from 1970-01-01 to the given proleptic Gregorian date.
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day)
{
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day)
{
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<int64_t>(yearOfEra) + era * 400 + (month <= 2));
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

constexpr int64_t kDaysFrom1899To1970 = 25569;

} // namespace

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

bool COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    bool inRange = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                   day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
                   minute <= 59 && second >= 0 && second <= 59;
    if (!inRange) {
        m_dt = 0.0;
        m_status = invalid;
        return false;
    }
    // Same order of operations as the original, so the doubles match bit for bit.
    double days = static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                                      kDaysFrom1899To1970);
    double fraction = (hour * 3600 + minute * 60 + second) / 86400.0;
    m_dt = days >= 0 ? days + fraction : days - fraction;
    m_status = valid;
    return true;
}

COleDateTime COleDateTime::GetCurrentTime()
{
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec);
}

bool COleDateTime::GetCalendar(std::tm& fields) const
{
    // Every time of day of the first and the last day has a calendar form,
    // so that any value built from valid fields can be shown.
    if (m_status != valid || !(m_dt > kMinDate - 1.0 && m_dt < kMaxDate + 1.0))
        return false;
    // Round to the nearest second away from zero, then split.
    constexpr double kHalfSecond = 1.0 / 172800.0;
    double rounded = m_dt > 0 ? m_dt + kHalfSecond : m_dt - kHalfSecond;
    double wholeDays = std::trunc(rounded);
    double fraction = std::fabs(rounded - wholeDays);
    int secondsOfDay = static_cast<int>(std::floor(fraction * 86400.0));
    if (secondsOfDay >= 86400)
        secondsOfDay = 86399;
    int year = 0, month = 0, day = 0;
    CivilFromDays(static_cast<int64_t>(wholeDays) - kDaysFrom1899To1970, year, month, day);
    fields = std::tm {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = secondsOfDay / 3600;
    fields.tm_min = secondsOfDay / 60 % 60;
    fields.tm_sec = secondsOfDay % 60;
    int64_t daysSinceEpoch = static_cast<int64_t>(wholeDays) - kDaysFrom1899To1970;
    fields.tm_wday = static_cast<int>(((daysSinceEpoch % 7) + 11) % 7); // 1970-01-01 was a Thursday
    fields.tm_yday = static_cast<int>(daysSinceEpoch - DaysFromCivil(year, 1, 1));
    return true;
}

namespace {
int Field(const COleDateTime& date, int std::tm::*field, int offset)
{
    std::tm fields {};
    return date.GetCalendar(fields) ? fields.*field + offset : -1;
}
} // namespace

int COleDateTime::GetYear() const { return Field(*this, &std::tm::tm_year, 1900); }
int COleDateTime::GetMonth() const { return Field(*this, &std::tm::tm_mon, 1); }
int COleDateTime::GetDay() const { return Field(*this, &std::tm::tm_mday, 0); }
int COleDateTime::GetHour() const { return Field(*this, &std::tm::tm_hour, 0); }
int COleDateTime::GetMinute() const { return Field(*this, &std::tm::tm_min, 0); }
int COleDateTime::GetSecond() const { return Field(*this, &std::tm::tm_sec, 0); }

std::string COleDateTime::Format(const char* format) const
{
    std::tm fields {};
    if (!GetCalendar(fields))
        return {};
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    char text[256];
    size_t n = strftime_l(text, sizeof text, format, &fields, cLocale);
    return std::string(text, n);
}

CArchive& operator<<(CArchive& ar, const COleDateTime& value)
{
    return ar << static_cast<int32_t>(value.m_status) << value.m_dt;
}

CArchive& operator>>(CArchive& ar, COleDateTime& value)
{
    int32_t status = 0;
    ar >> status >> value.m_dt;
    // Carried as stored, whatever the number: the record never interprets it.
    value.m_status = static_cast<COleDateTime::DateTimeStatus>(status);
    return ar;
}

CTime CTime::GetCurrentTime()
{
    return CTime(static_cast<uint32_t>(std::time(nullptr)));
}

CArchive& operator<<(CArchive& ar, const CTime& value)
{
    return ar << value.m_time;
}

CArchive& operator>>(CArchive& ar, CTime& value)
{
    return ar >> value.m_time;
}
