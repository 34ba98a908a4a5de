/*
 * Draws a device's warning bits as small shaded shapes at fixed offsets from the column's right
 * edge and the row's top, and words the note for one bit. The shapes occupy separate places, so a
 * mix of the five bits can show at once. Shade sets the pen and brush before each shape, and Draw
 * hands the previous ones back at the end.
 */
#include "views/WarningIcons.h"

#include "views/CurveStyle.h"

namespace {

void Shade(CDC& dc, int styleIndex, bool colourOutput)
{
    Colour colour = GetCurveStyle(styleIndex, colourOutput).colour;
    dc.SelectPen(Pen{PenStyle::Solid, 1, colour, true, false});
    dc.SelectBrush(Brush{false, colour});
}

} // namespace

void CWarningIcons::Draw(CDC& dc, int x, int y, int bits, bool colourOutput)
{
    Pen previousPen = dc.GetPen();
    Brush previousBrush = dc.GetBrush();
    // The bits are tested independently: 5 draws the upward triangle at the foot and the downward
    // one at the top.
    if (bits & 1) {
        Shade(dc, 0, colourOutput);
        dc.Polygon({{x - 7, y + 30}, {x, y + 30}, {x - 4, y + 23}});
    }
    if (bits & 2) {
        Shade(dc, 2, colourOutput);
        dc.Rectangle(CRect{x - 7, y + 13, x, y + 20});
    }
    if (bits & 4) {
        Shade(dc, 9, colourOutput);
        dc.Polygon({{x - 7, y + 3}, {x, y + 3}, {x - 4, y + 10}});
    }
    if (bits & 8) {
        Shade(dc, 1, colourOutput);
        dc.Polygon({{x - 13, y + 12}, {x - 17, y + 16}, {x - 13, y + 20}, {x - 9, y + 16}});
    }
    if (bits & 16) {
        Shade(dc, 4, colourOutput);
        dc.Ellipse(CRect{x - 16, y + 3, x - 9, y + 10});
    }
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
}

const char* CWarningIcons::NoteText(int bit, bool earthFault)
{
    switch (bit) {
    case 4: return "Applied Voltage Exceeds Operational Voltage.";
    case 2: return "No Earth Fault Protection. Overcurrent Protection is Operational.";
    case 1: return earthFault ? "Ief Exceeds Fault Capacity." : "Pscc Exceeds Fault Capacity.";
    case 8: return "Phases Exceed Device Poles.";
    case 16: return "Slash Rating Unsuitable for Phase Configuration.";
    default: return "";
    }
}
