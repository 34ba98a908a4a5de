/*
 * Turns an item's line in the device list into a style index, and that index into a coloured solid
 * pen or a black patterned one.
 */
#include "views/CurveStyle.h"

#include "study/MainDoc.h"
#include "study/StudyCombos.h"

#include <array>
#include <cstdlib>

namespace {

constexpr std::array<Colour, 12> kCurveColours{{
    {255, 0, 0}, {0, 128, 0}, {64, 128, 255}, {255, 128, 0}, {255, 0, 255}, {0, 255, 255},
    {128, 64, 0}, {192, 192, 0}, {0, 160, 160}, {255, 208, 64}, {160, 64, 96}, {0, 192, 0},
}};

constexpr std::array<PenStyle, 5> kLineStyles{
    PenStyle::Solid, PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot, PenStyle::DashDotDot};

uint8_t TowardWhite(uint8_t c)
{
    // The sum is worked in int, so 64 gives 64 + 152 = 216 and 255 stays 255.
    return static_cast<uint8_t>(c + (255 - c) * 4 / 5);
}

} // namespace

CurveStyle GetCurveStyle(int index, bool colourOutput)
{
    // 60 is a multiple of both 12 and 5, so the reduction leaves either cycle intact: 63 becomes
    // 3, the fourth colour or dash-dot.
    int n = std::abs(index % 60);
    if (colourOutput)
        return CurveStyle{kCurveColours[n % kCurveColours.size()], PenStyle::Solid};
    return CurveStyle{kBlack, kLineStyles[n % kLineStyles.size()]};
}

Colour BandFillColour(Colour curve)
{
    return Colour{TowardWhite(curve.r), TowardWhite(curve.g), TowardWhite(curve.b)};
}

int GetCurveStyleIndex(const CMainDoc& doc, int item)
{
    const CComboModel& devices = doc.GetCombos().device;
    for (int line = 0; line < devices.GetCount(); ++line)
        if (devices.GetItemData(line) == item)
            return line;
    // An item that is not in the list shares the style of the first line.
    return 0;
}
