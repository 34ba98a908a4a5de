/*
 * Splits a caption at its "&" escapes and, separately, translates Symbol-font codes to Unicode. An
 * escape is normally "&", a code that picks a row of the format table, and the character to draw.
 * ParseCaptionMarkup scans once and adds the plain text gathered so far before each escape's own
 * run. It leaves symbol runs in font codes and does not call SymbolFontCharacter itself.
 */
#include "views/CaptionMarkup.h"

#include <array>

namespace {

// Twenty twips make a point, so the normal height of 240 is 12 points and the small 130 is 6.5.
struct EscapeFormat {
    CaptionRun::Face face;
    int heightTwips;
    int offsetTwips;
};

constexpr CaptionRun::Face kText = CaptionRun::Face::text;
constexpr CaptionRun::Face kSymbol = CaptionRun::Face::symbol;
constexpr EscapeFormat kNormal{kText, 240, 0};

// Codes "0" to "6"; anything else is written in the normal format.
constexpr std::array<EscapeFormat, 7> kEscapeFormats{{
    {kText, 130, 115},   // superscript
    {kText, 130, -40},   // subscript
    {kText, 130, 25},    // slightly raised
    {kSymbol, 240, 0},   // Greek
    {kSymbol, 130, 125}, // raised Greek
    {kSymbol, 130, -50}, // a small lowered bracket
    {kSymbol, 130, 40},
}};

EscapeFormat FormatOf(char code)
{
    if (code >= '0' && code <= '6')
        return kEscapeFormats[static_cast<size_t>(code - '0')];
    return kNormal;
}

void Append(std::vector<CaptionRun>& runs, std::string text, const EscapeFormat& format)
{
    if (!text.empty())
        runs.push_back({std::move(text), format.face, format.heightTwips, format.offsetTwips});
}

} // namespace

std::vector<CaptionRun> ParseCaptionMarkup(const std::string& caption)
{
    std::vector<CaptionRun> runs;
    size_t plainStart = 0;
    size_t i = 0;
    // Three characters must remain for an escape, so a trailing "&0" stays plain text. "I&02t"
    // gives "I", a raised "2" and "t".
    while (i + 2 < caption.size()) {
        if (caption[i] != '&') {
            ++i;
            continue;
        }
        Append(runs, caption.substr(plainStart, i - plainStart), kNormal);
        const char code = caption[i + 1];
        const char operand = caption[i + 2];
        i += 3;
        if (code == '&') {
            Append(runs, "&", kNormal);
        } else {
            Append(runs, std::string(1, code == '5' ? '(' : operand), FormatOf(code));
            // A formatted "&" is written doubled.
            if (operand == '&')
                ++i;
        }
        plainStart = i;
    }
    // The skip over a doubled "&" can carry plainStart beyond the end of the caption, where substr
    // would throw.
    if (plainStart < caption.size())
        Append(runs, caption.substr(plainStart), kNormal);
    return runs;
}

char32_t SymbolFontCharacter(unsigned char code)
{
    // The font puts the Greek alphabet on the Latin letters, in this order.
    static constexpr char32_t kUpper[26] = {0x391, 0x392, 0x3A7, 0x394, 0x395, 0x3A6, 0x393, 0x397, 0x399,
                                            0x3D1, 0x39A, 0x39B, 0x39C, 0x39D, 0x39F, 0x3A0, 0x398, 0x3A1,
                                            0x3A3, 0x3A4, 0x3A5, 0x3C2, 0x3A9, 0x39E, 0x3A8, 0x396};
    static constexpr char32_t kLower[26] = {0x3B1, 0x3B2, 0x3C7, 0x3B4, 0x3B5, 0x3C6, 0x3B3, 0x3B7, 0x3B9,
                                            0x3D5, 0x3BA, 0x3BB, 0x3BC, 0x3BD, 0x3BF, 0x3C0, 0x3B8, 0x3C1,
                                            0x3C3, 0x3C4, 0x3C5, 0x3D6, 0x3C9, 0x3BE, 0x3C8, 0x3B6};
    // "C" has index 2 and gives 0x3A7, the capital chi.
    if (code >= 'A' && code <= 'Z')
        return kUpper[code - 'A'];
    if (code >= 'a' && code <= 'z')
        return kLower[code - 'a'];
    // These labels match because code is unsigned; in a signed char 0xB0 would be negative.
    switch (code) {
    case 0xB0:
        return 0xB0; // degree
    case 0xB1:
        return 0xB1; // plus-minus
    case 0xA3:
        return 0x2264; // less or equal
    case 0xB3:
        return 0x2265; // greater or equal
    case 0xA5:
        return 0x221E; // infinity
    case 0xD6:
        return 0x221A; // square root
    default:
        return code;
    }
}
