/*
 * Words the grading margin between two devices and draws it as a coloured band and a text box. The
 * static functions produce the text, which the caller passes on to DrawBox; DrawBand works from
 * the figures alone. Both drawing functions take their positions from the layout, which is held by
 * reference and must outlive the painter, and put back the pens and brushes they replace.
 */
#include "views/MarginPainter.h"

#include "views/GraphFormats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr Colour kLightYellow{255, 255, 160};
constexpr Colour kLightRed{255, 160, 160};
constexpr Colour kGrey{160, 160, 160};

} // namespace

std::string CMarginPainter::MarginText(const MarginFigures& f)
{
    // The size is formatted without its sign and the minus is put in front by hand. Upstream 0.4 s
    // against downstream 0.7 s gives a minus and the text for 0.3 s, meaning that the upstream
    // device trips first; equal times carry no sign.
    double margin = std::fabs(f.upstreamTime - f.downstreamTime);
    std::string signedMargin = (f.upstreamTime < f.downstreamTime ? "-" : "") + FormatTime(margin);
    return f.faultType + " Margin\n" + signedMargin + "@" + FormatCurrent(f.current) + "\n" + f.upstream + ": " +
           FormatTime(f.upstreamTime) + "\n" + f.downstream + ": " + FormatTime(f.downstreamTime);
}

std::string CMarginPainter::UnlimitedText(const MarginFigures& f)
{
    return f.faultType + " Margin\nUnlimited\n" + f.upstream + "\n" + f.downstream;
}

Colour CMarginPainter::BandColour(double t1, double t2) const
{
    if (!m_bColourOutput)
        return kGrey;
    // Equal times count as no margin and come out red.
    return t1 > t2 ? kLightYellow : kLightRed;
}

void CMarginPainter::DrawBand(CDC& dc, const MarginFigures& f, double upstreamFactor, double downstreamFactor) const
{
    const CGraphLayout& l = m_layout;
    CRect plot = l.PlotRect();
    int y1 = l.TimeToY(f.upstreamTime);
    int y2 = l.TimeToY(f.downstreamTime);
    // Each edge ends at the current its own device sees: 1000 A with factors 1 and 25 puts the
    // ends at 1000 A and 25000 A, and the side between them slants.
    int x1 = l.CurrentToX(upstreamFactor * f.current);
    int x2 = l.CurrentToX(downstreamFactor * f.current);
    int reach = std::max(x1, x2);
    Colour colour = BandColour(f.upstreamTime, f.downstreamTime);
    dc.SetClipRect(plot);
    if (std::abs(int64_t{y1} - y2) > 2) {
        CRect band{plot.left, std::min(y1, y2), reach, std::max(y1, y2)};
        if (band.Intersects(plot)) {
            Pen previousPen = dc.SelectPen(Pen{PenStyle::Solid, 1, colour, false, false});
            Brush previousBrush = dc.SelectBrush(Brush{false, colour});
            dc.Polygon({{plot.left, y1}, {x1, y1}, {x2, y2}, {plot.left, y2}});
            dc.SelectPen(previousPen);
            dc.SelectBrush(previousBrush);
        }
    } else {
        int mid = static_cast<int>((int64_t{y1} + y2) / 2);
        if (reach > plot.left && mid > plot.top && mid < plot.bottom) {
            Pen previous = dc.SelectPen(Pen{PenStyle::Solid, 3, colour, false, false});
            dc.MoveTo({plot.left, mid});
            dc.LineTo({reach, mid});
            dc.SelectPen(previous);
        }
    }
    dc.ClearClip();
}

void CMarginPainter::DrawBox(CDC& dc, bool computed, const std::string& text, double t1, double t2,
                             const std::vector<CRect>& markerRects) const
{
    const CGraphLayout& l = m_layout;
    double dpi = dc.GetCaps().logPixelsX / 96.0;
    // Gap to the plot's top and to markers, scaled with the device: 3 pixels at 96 dpi, 18 at 600
    // dpi (18.75 cut off).
    int e = static_cast<int>(3 * dpi);
    dc.SetTextColor(kBlack);
    Font previousFont = dc.SelectFont(NormalFont());
    CRect measured{0, 0, 0, 0};
    // Only measures: DT_CALCRECT fills the rectangle and draws nothing.
    dc.DrawText(text, measured, DT_CALCRECT | DT_RIGHT);
    CRect box{static_cast<int>(l.m_nPlotRight - measured.Width() - 10 * dpi), l.m_nPlotTop + e, l.m_nPlotRight,
              static_cast<int>(l.m_nPlotTop + e + measured.Height() + 10 * dpi)};
    // Each marker is tested against the box as moved so far. With a gap of 3, a marker ending at
    // 40 pushes a box from 13 to 73 down to 43 to 103, its height unchanged.
    for (CRect marker : markerRects) {
        marker.bottom += e;
        if (marker.Intersects(box)) {
            int height = box.Height();
            box.top = marker.bottom;
            box.bottom = box.top + height;
        }
    }
    // Without a computed margin the times mean nothing, so they are ignored and the box is yellow.
    Colour colour = !m_bColourOutput ? kGrey : (!computed || t1 > t2) ? kLightYellow : kLightRed;
    Pen previousPen = dc.SelectPen(Pen{PenStyle::Solid, 1, kBlack, false, false});
    Brush previousBrush = dc.SelectBrush(Brush{false, colour});
    dc.Rectangle(box);
    // Half of the 10 added to the measured size, on each side, which leaves the text the room it
    // was measured for.
    int inset = static_cast<int>(5 * dpi);
    CRect inner{box.left + inset, box.top + inset, box.right - inset, box.bottom - inset};
    dc.DrawText(text, inner, DT_RIGHT);
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
    dc.SelectFont(previousFont);
}
