// Reads the update server's list page. The page is HTML written by hand on
// the server, but only a narrow layout of it is accepted: the table between
// the "data-start" and "data-end" markers, a header row, then rows of five
// plain cells. Anything else in a row makes the row, and with it the list,
// unreadable, so that a half-understood list never offers an update.
//
// Every function works on single-byte text with a position that moves past
// what it read; none reads beyond the end of the text.
#pragma once

#include "updatelist/UpdateItem.h"

#include <cstddef>
#include <string>
#include <string_view>

// How the user writes dates; the list's dates are written that way.
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// The item rows with CR, LF and tab removed; the result is their length, or
// -1 when a marker or the header row is missing.
int ExtractUpdateListData(std::string_view page, std::string& rows);

bool ParseUpdateItem(std::string_view rows, size_t& position, UpdateItem& item,
                     DateOrder order = DateOrder::DayMonthYear);

bool ReadNumberCell(std::string_view text, size_t& position, int32_t& value);
bool ReadLinkCell(std::string_view text, size_t& position, std::string& link);
bool ReadTextCell(std::string_view text, size_t& position, std::string& value);
bool ReadDateCell(std::string_view text, size_t& position, COleDateTime& date,
                  DateOrder order = DateOrder::DayMonthYear);

// The next tag in upper case with the space inside its brackets trimmed, e.g.
// "<TR>" for "< tr >"; empty, with the position at the end, when there is none.
std::string ReadNextTag(std::string_view text, size_t& position);

// The text up to the next tag, trimmed, with its character entities replaced
// in one pass from left to right; false, with the position at the end, when no
// tag follows.
bool DecodeHtmlEntities(std::string_view text, size_t& position, std::string& value);

// A date of numbers in the given order with "/", "-" or "." between them; a
// two-digit year lies in 1930..2029. The text must hold the date alone.
bool ParseDateText(std::string_view text, DateOrder order, COleDateTime& date);
