// A date and time as a day count from 30 December 1899 (the fraction is the
// time of day) with a status. Stored as the int32 status, then the double.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

class CArchive;

class COleDateTime {
public:
    enum DateTimeStatus : int32_t { valid = 0, invalid = 1, null = 2 };

    static constexpr double kMinDate = -657434.0;  // 1 January 100
    static constexpr double kMaxDate = 2958465.0;  // 31 December 9999

    COleDateTime() = default;
    explicit COleDateTime(double date) : m_dt(date) {}
    // From calendar fields; out-of-range fields give an invalid value.
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // The current local time, to the second.
    static COleDateTime GetCurrentTime();

    bool SetDateTime(int year, int month, int day, int hour, int minute, int second);
    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    // Calendar fields; false when the value has none (status or range).
    bool GetCalendar(std::tm& fields) const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // strftime-style text in the C locale; empty when the value has no calendar form.
    std::string Format(const char* format) const;

    bool operator==(const COleDateTime& other) const = default;

    double m_dt = 0.0;
    DateTimeStatus m_status = valid;
};

CArchive& operator<<(CArchive& ar, const COleDateTime& value);
CArchive& operator>>(CArchive& ar, COleDateTime& value);

// The C run-time's 32-bit time value: seconds since 1 January 1970 UTC, kept as
// its raw 32 bits so that files carry it through unchanged.
class CTime {
public:
    CTime() = default;
    explicit CTime(uint32_t time) : m_time(time) {}

    static CTime GetCurrentTime();
    uint32_t GetTime() const { return m_time; }
    bool operator==(const CTime& other) const = default;

    uint32_t m_time = 0;
};

CArchive& operator<<(CArchive& ar, const CTime& value);
CArchive& operator>>(CArchive& ar, CTime& value);
