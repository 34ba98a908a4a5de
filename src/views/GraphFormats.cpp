/*
 * Turns numbers into display text and handles two small text markups, one for captions and one for
 * value formats. The functions keep no state; the setting formatters build on each other, the
 * special value being tested before the number is written.
 */
#include "views/GraphFormats.h"

#include "framework/Numeric.h"
#include "framework/TextFormat.h"
#include "library/KeypadEntry.h"

namespace {

// The formula engine's value for a setting that is switched off.
constexpr double kNotSet = 2500000.0;

} // namespace

// Each range drops a decimal as the integer part grows: 1.234A, 12.34A, 123.4A, then 1.234kA. A
// value just below a limit keeps its range, so 999.96 reads 1000.0A.
std::string FormatCurrent(double a)
{
    if (a < 10.0)
        return Format("%.03fA", a);
    if (a < 100.0)
        return Format("%.02fA", a);
    if (a < 1000.0)
        return Format("%.01fA", a);
    if (a < 10000.0)
        return Format("%.03fkA", a * 0.001);
    if (a < 100000.0)
        return Format("%.02fkA", a * 0.001);
    if (a < 1000000.0)
        return Format("%.01fkA", a * 0.001);
    return Format("%.03fMA", a * 1e-6);
}

std::string FormatTime(double t)
{
    if (t < 0.01)
        return Format("%.03fms", t * 1000.0);
    if (t < 0.1)
        return Format("%.02fms", t * 1000.0);
    if (t < 1.0)
        return Format("%.01fms", t * 1000.0);
    if (t < 10.0)
        return Format("%.03fs", t);
    if (t < 100.0)
        return Format("%.02fs", t);
    if (t < 1000.0)
        return Format("%.01fs", t);
    // Saturated because an infinite or huge time does not fit the integer that %d expects.
    return Format("%ds", SaturatingToInt32(t));
}

std::string FormatSettingText(int32_t decimals, double value)
{
    return CKeypadEntry::FormatDecimals(value, decimals);
}

std::string FormatSettingValue(int32_t decimals, double value)
{
    // An exact comparison is enough, as this number has an exact double representation; a value
    // merely close to it is written as a number.
    if (value == kNotSet)
        return "OFF";
    return FormatSettingText(decimals, value);
}

std::string FormatTrimmed(int decimals, double value)
{
    return TrimTrailingZeros(Format("%.*f", decimals, value));
}

// For example, "A&&B&xC" becomes "A&BC".
std::string StripCaptionMarkup(const std::string& caption)
{
    std::string plain;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&' || i + 1 == caption.size()) {
            plain += caption[i];
            continue;
        }
        ++i;
        if (caption[i] == '&')
            plain += '&';
    }
    return plain;
}

// With the value 50, "%s%% of %s" gives "50% of %s". The inserted value is not scanned again, so a
// percent sign inside it stays.
std::string ApplyValueFormat(const std::string& format, const std::string& value)
{
    std::string text;
    bool valuePlaced = false;
    for (size_t i = 0; i < format.size(); ++i) {
        char next = i + 1 < format.size() ? format[i + 1] : '\0';
        if (format[i] == '%' && next == '%') {
            text += '%';
            ++i;
        } else if (format[i] == '%' && next == 's' && !valuePlaced) {
            text += value;
            valuePlaced = true;
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}
