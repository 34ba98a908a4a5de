#include "framework/TextFormat.h"

#include <bit>
#include <clocale>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

locale_t CLocale()
{
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Switches this thread to the C locale for the lifetime of the guard.
class CLocaleScope {
public:
    CLocaleScope() : m_previous(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(m_previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

struct Spec {
    std::string flags;
    int width = -1;
    int precision = -1;
    std::string length;
    char conversion = 0;
};

std::string SpecText(const Spec& spec, int precisionOverride)
{
    std::string text = "%" + spec.flags;
    if (spec.width >= 0)
        text += std::to_string(spec.width);
    int precision = precisionOverride >= 0 ? precisionOverride : spec.precision;
    if (precision >= 0)
        text += "." + std::to_string(precision);
    return text;
}

template <class T>
std::string Render(const std::string& spec, T value)
{
    char small[128];
    int n = std::snprintf(small, sizeof small, spec.c_str(), value);
    if (n < 0)
        return {};
    if (static_cast<size_t>(n) < sizeof small)
        return std::string(small, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), spec.c_str(), value);
    big.resize(static_cast<size_t>(n));
    return big;
}

// Digits kept after the rounding point, per conversion, for a given precision.
int RoundingPrecision(char conversion, int precision)
{
    if (precision < 0)
        precision = 6;
    if ((conversion == 'g' || conversion == 'G') && precision == 0)
        precision = 1;
    // %g keeps `precision` significant digits, which is %e with one fewer.
    return (conversion == 'g' || conversion == 'G') ? precision - 1 : precision;
}

// Digits after the point in the exact decimal expansion of a finite, nonzero
// value: a double m * 2^e with m odd has -e of them when e < 0, else none.
int ExactFractionDigits(double value)
{
    int exponent = 0;
    double mantissa = std::frexp(std::fabs(value), &exponent);
    auto bits = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    int lowestBit = exponent - 53 + std::countr_zero(bits);
    return lowestBit < 0 ? -lowestBit : 0;
}

// True when the value lies exactly half-way between two results: in its exact
// decimal expansion the digit that rounding drops is a 5 with nothing after it.
// A value that only prints like a tie (1.005 is 1.00499999...) is not one.
bool IsExactTie(double value, char conversion, int roundingPrecision)
{
    // glibc prints exact digits, so this is the whole expansion.
    std::string digits = Render("%." + std::to_string(ExactFractionDigits(value)) + "f", std::fabs(value));
    size_t point = digits.find('.');
    if (point == std::string::npos)
        point = digits.size();
    else
        digits.erase(point, 1);
    bool fixed = conversion == 'f' || conversion == 'F';
    size_t dropped = fixed ? point + static_cast<size_t>(roundingPrecision)
                           : digits.find_first_not_of('0') + static_cast<size_t>(roundingPrecision) + 1;
    return dropped < digits.size() && digits[dropped] == '5' &&
           digits.find_first_not_of('0', dropped + 1) == std::string::npos;
}

std::string RenderDouble(const Spec& spec, double value)
{
    std::string text = SpecText(spec, -1) + spec.conversion;
    char c = spec.conversion;
    bool rounds = c == 'f' || c == 'F' || c == 'e' || c == 'E' || c == 'g' || c == 'G';
    if (rounds && std::isfinite(value) && value != 0.0 &&
        IsExactTie(value, c, RoundingPrecision(c, spec.precision)))
        value = std::nextafter(value, std::copysign(INFINITY, value));
    return Render(text, value);
}

std::string RenderInteger(const Spec& spec, va_list& args)
{
    std::string text = SpecText(spec, -1);
    bool isSigned = spec.conversion == 'd' || spec.conversion == 'i';
    if (spec.length == "ll" || spec.length == "I64") {
        text += std::string("ll") + spec.conversion;
        return isSigned ? Render(text, va_arg(args, long long)) : Render(text, va_arg(args, unsigned long long));
    }
    if (spec.length == "l") {
        text += std::string("l") + spec.conversion;
        return isSigned ? Render(text, va_arg(args, long)) : Render(text, va_arg(args, unsigned long));
    }
    if (spec.length == "z") {
        text += std::string("z") + spec.conversion;
        return Render(text, va_arg(args, size_t));
    }
    text += spec.length + spec.conversion;
    return isSigned ? Render(text, va_arg(args, int)) : Render(text, va_arg(args, unsigned int));
}

// Reads one conversion after '%'; returns the index after it.
size_t ParseSpec(const char* format, size_t i, Spec& spec, va_list& args)
{
    while (format[i] && std::string_view("-+ #0").find(format[i]) != std::string_view::npos)
        spec.flags += format[i++];
    if (format[i] == '*') {
        spec.width = va_arg(args, int);
        if (spec.width < 0) {
            spec.flags += '-';
            spec.width = -spec.width;
        }
        ++i;
    } else {
        while (format[i] >= '0' && format[i] <= '9')
            spec.width = (spec.width < 0 ? 0 : spec.width * 10) + (format[i++] - '0');
    }
    if (format[i] == '.') {
        ++i;
        spec.precision = 0;
        if (format[i] == '*') {
            spec.precision = va_arg(args, int);
            ++i;
        } else {
            while (format[i] >= '0' && format[i] <= '9')
                spec.precision = spec.precision * 10 + (format[i++] - '0');
        }
    }
    if (format[i] == 'I' && format[i + 1] == '6' && format[i + 2] == '4') {
        spec.length = "I64";
        i += 3;
    } else {
        while (format[i] && std::string_view("hlLqjzt").find(format[i]) != std::string_view::npos)
            spec.length += format[i++];
    }
    spec.conversion = format[i];
    return format[i] ? i + 1 : i;
}

} // namespace

std::string FormatV(const char* format, va_list args)
{
    CLocaleScope cLocale;
    va_list ap;
    va_copy(ap, args);
    std::string out;
    for (size_t i = 0; format[i];) {
        if (format[i] != '%') {
            out += format[i++];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        Spec spec;
        i = ParseSpec(format, i + 1, spec, ap);
        switch (spec.conversion) {
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
            out += RenderDouble(spec, spec.length == "L" ? static_cast<double>(va_arg(ap, long double))
                                                         : va_arg(ap, double));
            break;
        case 'd': case 'i': case 'u': case 'x': case 'X': case 'o':
            out += RenderInteger(spec, ap);
            break;
        case 'c':
            out += Render(SpecText(spec, -1) + "c", va_arg(ap, int));
            break;
        case 's': {
            const char* text = va_arg(ap, const char*);
            out += Render(SpecText(spec, -1) + "s", text ? text : "(null)");
            break;
        }
        case 'p':
            out += Render(SpecText(spec, -1) + "p", va_arg(ap, void*));
            break;
        default:
            break; // an unknown or cut-off conversion prints nothing
        }
    }
    va_end(ap);
    return out;
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string out = FormatV(format, args);
    va_end(args);
    return out;
}

bool ParseDecimal(std::string_view text, double& value)
{
    size_t i = 0;
    auto digits = [&] {
        size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t mantissaDigits = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    if (i != text.size())
        return false;
    std::string copy(text);
    value = strtod_l(copy.c_str(), nullptr, CLocale());
    return true;
}

std::string TrimTrailingZeros(std::string text)
{
    if (text.find('.') == std::string::npos)
        return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}
