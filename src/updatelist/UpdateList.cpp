/*
 * Cuts the item table out of an update page and reads its rows cell by cell into an UpdateItem.
 * ExtractUpdateListData has to run first, since its output is the text ParseUpdateItem expects.
 * From there one position passes from reader to reader: each takes a cell's opening tag, content
 * and closing tag and leaves the position just behind them. A reader that fails does not put the
 * position back.
 */
#include "updatelist/UpdateList.h"

#include "framework/StringUtil.h"
#include "updatelist/UpdateLevel.h"

#include <array>
#include <charconv>

namespace {

constexpr std::string_view kHeaderEnd = "</TR>";
constexpr std::string_view kCellStart = "<TD>";
constexpr std::string_view kCellEnd = "</TD>";

// Moves past the tag even when it is not the expected one, and skips any text in front of it.
bool ReadTag(std::string_view text, size_t& position, std::string_view expected)
{
    return ReadNextTag(text, position) == expected;
}

// The start of the tag before position, not counting one at the very start
// of the page, where the list's table could not begin.
size_t TagStartBefore(std::string_view text, size_t position)
{
    while (position > 0 && text[position] != '<')
        --position;
    return position;
}

std::string Without(std::string_view text, std::string_view removed)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text)
        if (removed.find(c) == std::string_view::npos)
            result += c;
    return result;
}

std::string EntityReplacement(const std::string& entity)
{
    const std::string upper = ToUpperAscii(entity);
    if (upper == "&LT;")
        return "<";
    if (upper == "&GT;")
        return ">";
    if (upper == "&AMP;")
        return "&";
    if (upper == "&REG;")
        return "\xAE";
    if (upper == "&COPY;")
        return "\xA9";
    // The length test asks for at least one character between "&#" and ";". Code 65 becomes the
    // byte for "A", while 300 does not fit one byte and falls through to the space.
    if (entity.size() > 3 && entity.starts_with("&#")) {
        const int code = LeadingInteger(std::string_view(entity).substr(2));
        if (code >= 1 && code <= 255)
            return std::string(1, static_cast<char>(code));
    }
    return " ";
}

// From left to right: an entity runs from "&" to the next ";" with no other
// "&" before it; a "&" that starts none is kept, and so is all text after a
// "&" that no ";" follows. What a replacement yields is never read again.
std::string WithEntitiesReplaced(std::string_view run)
{
    std::string out;
    out.reserve(run.size());
    size_t position = 0;
    while (position < run.size()) {
        const size_t amp = run.find('&', position);
        out.append(run.substr(position, amp - position));
        if (amp == std::string_view::npos)
            break;
        const size_t end = run.find_first_of("&;", amp + 1);
        if (end == std::string_view::npos) {
            out.append(run.substr(amp));
            break;
        }
        if (run[end] == '&') {
            out.append(run.substr(amp, end - amp));
            // Resuming on the second "&" lets it start an entity of its own: "&b&lt;" gives "&b<".
            position = end;
            continue;
        }
        out += EntityReplacement(std::string(run.substr(amp, end - amp + 1)));
        position = end + 1;
    }
    return out;
}

std::string WithSpaceRunsCollapsed(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}

bool ParseNumber(std::string_view text, int& value)
{
    // At most four digits keep the value well inside an int; the empty middle field of "1//24"
    // fails here too.
    if (text.empty() || text.size() > 4)
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

int FullYear(int year, size_t digits)
{
    // The number of digits written decides, not the value: "29" gives 2029, "30" gives 1930, and
    // "0029" stays 29.
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

} // namespace

std::string ReadNextTag(std::string_view text, size_t& position)
{
    const size_t open = text.find('<', position);
    const size_t close = open == std::string_view::npos ? open : text.find('>', open);
    if (close == std::string_view::npos) {
        position = text.size();
        return {};
    }
    position = close + 1;
    return "<" + ToUpperAscii(Trim(text.substr(open + 1, close - open - 1))) + ">";
}

bool DecodeHtmlEntities(std::string_view text, size_t& position, std::string& value)
{
    const size_t open = position < text.size() ? text.find('<', position) : std::string_view::npos;
    if (open == std::string_view::npos) {
        position = text.size();
        return false;
    }
    const std::string_view run = text.substr(position, open - position);
    // The position stays on the "<" so that the next ReadNextTag call reads that tag. Entities are
    // replaced only after the run is cut out, so "&lt;" in the text cannot be taken for a tag.
    position = open;
    value = Trim(WithEntitiesReplaced(run));
    return true;
}

int ExtractUpdateListData(std::string_view page, std::string& rows)
{
    rows.clear();
    const size_t start = page.find("data-start");
    if (start == std::string_view::npos)
        return -1;
    size_t position = page.find('<', start + 10);
    if (position == std::string_view::npos)
        return -1;
    const size_t endMarker = page.find("data-end", position);
    if (endMarker == std::string_view::npos)
        return -1;
    const size_t markerTag = TagStartBefore(page, endMarker);
    if (markerTag == 0)
        return -1;
    // Second step back from the end marker: markerTag is the tag that holds it, and this is the
    // tag before that. With "</table><!--data-end-->" the rows stop at the "<" of "</table>".
    // Starting at markerTag itself would find the same tag again.
    const size_t rowsEnd = TagStartBefore(page, markerTag - 1);
    if (rowsEnd == 0)
        return -1;
    for (;;) {
        const std::string tag = ReadNextTag(page, position);
        if (tag.empty())
            return -1;
        if (tag == kHeaderEnd)
            break;
    }
    // A header row that closes beyond the end of the table leaves no rows.
    if (position < rowsEnd)
        rows = Without(page.substr(position, rowsEnd - position), "\r\n\t");
    return static_cast<int>(rows.size());
}

bool ReadNumberCell(std::string_view text, size_t& position, int32_t& value)
{
    std::string run;
    if (!ReadTag(text, position, kCellStart) || !DecodeHtmlEntities(text, position, run))
        return false;
    // Read as "%d" reads: a leading number, whatever follows it.
    const char* first = run.data() + (run.starts_with('+') ? 1 : 0);
    // from_chars accepts no plus sign, hence the skip above. "12 items" gives 12; an empty cell or
    // a number too large for 32 bits fails.
    const auto [end, error] = std::from_chars(first, run.data() + run.size(), value);
    if (error != std::errc() || end == first)
        return false;
    return ReadTag(text, position, kCellEnd);
}

bool ReadLinkCell(std::string_view text, size_t& position, std::string& link)
{
    link.clear();
    std::string ignored;
    if (!ReadTag(text, position, kCellStart) || !DecodeHtmlEntities(text, position, ignored))
        return false;
    const std::string tag = ReadNextTag(text, position);
    if (tag == kCellEnd)
        return true;
    if (!tag.starts_with("<A"))
        return false;
    const size_t firstQuote = tag.find('"');
    const size_t lastQuote = tag.rfind('"');
    if (firstQuote == std::string::npos || firstQuote == lastQuote)
        return false;
    // ReadNextTag has put the whole tag in upper case, address included, so the page's own case is
    // lost and the link is given in lower case.
    link = ToLowerAscii(tag.substr(firstQuote + 1, lastQuote - firstQuote - 1));
    return ReadTag(text, position, "</A>") && ReadTag(text, position, kCellEnd);
}

bool ReadTextCell(std::string_view text, size_t& position, std::string& value)
{
    value.clear();
    if (!ReadTag(text, position, kCellStart))
        return false;
    for (;;) {
        std::string run;
        if (!DecodeHtmlEntities(text, position, run))
            return false;
        value += run;
        const std::string tag = ReadNextTag(text, position);
        if (tag == kCellEnd)
            break;
        // ExtractUpdateListData removes the page's own line breaks, so these tags supply them.
        // Closing tags such as "</B>" are passed over, while any other opening tag fails the cell.
        if (tag == "<BR>" || tag.starts_with("<P"))
            value += "\r\n";
        else if (!tag.starts_with("</"))
            return false;
    }
    value = WithSpaceRunsCollapsed(value);
    return true;
}

bool ParseDateText(std::string_view text, DateOrder order, COleDateTime& date)
{
    std::array<std::string_view, 3> fields;
    size_t field = 0;
    size_t begin = 0;
    // Runs one step past the last character so that the end of the text closes a field just as a
    // separator does. A fourth field fails.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] >= '0' && text[i] <= '9')
            continue;
        if (field == fields.size() || (i < text.size() && std::string_view("/-.").find(text[i]) == std::string_view::npos))
            return false;
        fields[field++] = text.substr(begin, i - begin);
        begin = i + 1;
    }
    if (field != fields.size())
        return false;
    // The rows follow the order of DateOrder's values and must change with them. For "5/3/24" day
    // first, {2, 1, 0} takes 24 as the year, 3 as the month and 5 as the day.
    constexpr std::array<std::array<int, 3>, 3> positions = {{{2, 1, 0}, {2, 0, 1}, {0, 1, 2}}};  // year, month, day
    const auto& at = positions[static_cast<size_t>(order)];
    int year = 0, month = 0, day = 0;
    if (!ParseNumber(fields[at[0]], year) || !ParseNumber(fields[at[1]], month) || !ParseNumber(fields[at[2]], day))
        return false;
    COleDateTime parsed(FullYear(year, fields[at[0]].size()), month, day, 0, 0, 0);
    if (parsed.GetStatus() != COleDateTime::valid)
        return false;
    // Written only on success, so a failed attempt leaves date alone and ReadDateCell can try
    // again with another order.
    date = parsed;
    return true;
}

bool ReadDateCell(std::string_view text, size_t& position, COleDateTime& date, DateOrder order)
{
    std::string run;
    if (!ReadTag(text, position, kCellStart) || !DecodeHtmlEntities(text, position, run) || run.empty())
        return false;
    // The server cannot know how each user writes dates; its own day-first
    // form is taken when the user's order does not read the date.
    if (!ParseDateText(run, order, date) && !ParseDateText(run, DateOrder::DayMonthYear, date))
        return false;
    return ReadTag(text, position, kCellEnd);
}

bool ParseUpdateItem(std::string_view rows, size_t& position, UpdateItem& item, DateOrder order)
{
    // The && chain fixes the cell order: id, link, text, date, name. The first failure ends it
    // with item partly filled, so item is of use only when the result is true.
    return ReadTag(rows, position, "<TR>") && ReadNumberCell(rows, position, item.id) && item.id >= 1 &&
           ReadLinkCell(rows, position, item.link) && ReadTextCell(rows, position, item.text) &&
           ReadDateCell(rows, position, item.date, order) && ReadTextCell(rows, position, item.name) &&
           ReadTag(rows, position, "</TR>");
}
