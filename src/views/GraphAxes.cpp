/*
 * Draws the scales of the plot in three steps that a caller runs separately: grid, labels and
 * frame. Positions come from the layout held by reference, which must be calculated before a draw
 * and outlive this object. Decade positions are computed from the decade sizes, whereas the
 * reference times go through the layout's own time mapping. Pens and fonts are put back after use,
 * but the text colour is left black.
 */
#include "views/GraphAxes.h"

#include "views/CurveStyle.h"

#include <array>
#include <cmath>

namespace {

constexpr Colour kDecadeGrey{128, 128, 128};
constexpr Colour kFineGrey{208, 208, 208};

// Index 0 belongs to decade -2, so 10^-2 A reads 10mA and decade 6, at index 8, reads 1MA.
constexpr std::array<const char*, 9> kCurrentLabels{"10mA", "100mA", "1A",   "10A", "100A",
                                                    "1kA",  "10kA",  "100kA", "1MA"};
// The decimal sign is the middle dot of the program's code page.
constexpr std::array<const char*, 7> kTimeLabels{"0\xB7" "01s", "0\xB7" "1s", "1s", "10s",
                                                 "100s", "1000s", "10000s"};

struct ReferenceTime {
    double seconds;
    const char* label;
};
// The literal is split after \xB7 because a hex escape takes every hex digit that follows it;
// unsplit, the 4 would become part of the character code.
constexpr std::array<ReferenceTime, 4> kReferenceTimes{{
    {3600.0, "1 hour"}, {60.0, "1 min"}, {5.0, "5 sec"}, {0.4, "0\xB7" "4 sec"}}};

Pen CosmeticPen(Colour colour)
{
    return Pen{PenStyle::Solid, 1, colour, true, false};
}

} // namespace

// A decade outside the table gives an empty string, never null, so the result can be drawn as it
// is.
const char* CGraphAxes::CurrentDecadeLabel(int decade)
{
    int i = decade - CGraphLayout::kLowestCurrentDecade;
    return i >= 0 && i < static_cast<int>(kCurrentLabels.size()) ? kCurrentLabels[i] : "";
}

const char* CGraphAxes::TimeDecadeLabel(int decade)
{
    return decade >= 0 && decade < static_cast<int>(kTimeLabels.size()) ? kTimeLabels[decade] : "";
}

void CGraphAxes::DrawFineLines(CDC& dc) const
{
    const CGraphLayout& l = m_layout;
    for (int i = 0; i < l.m_nTimeDecades; ++i)
        for (int j = 2; j <= 9; ++j) {
            // With a decade height of 91 and the bottom at 577, the line for 2 in the first decade
            // is 0.301 * 91 + 0.5 = 27.9, cut to 27, so y is 550.
            int y = OffsetPixelBack(l.m_nPlotBottom, (std::log10(j) + i) * l.m_dDecadeHeight + 0.5);
            dc.MoveTo({l.m_nPlotLeft, y});
            dc.LineTo({l.m_nPlotRight, y});
        }
    for (int i = 0; i < l.m_nCurrentDecades; ++i)
        for (int j = 2; j <= 9; ++j) {
            int x = OffsetPixel(l.m_nPlotLeft, (std::log10(j) + i) * l.m_dDecadeWidth + 0.5);
            dc.MoveTo({x, l.m_nPlotBottom});
            dc.LineTo({x, l.m_nPlotTop});
        }
}

// Line and tick are one stroke: with fine it starts at the far edge of the plot, otherwise at the
// near edge, and both end one label gap outside. The time loop starts at 1, so the bottom edge
// gets no tick of its own, while the current loop includes the left edge.
void CGraphAxes::DrawDecadeLines(CDC& dc, bool fine) const
{
    const CGraphLayout& l = m_layout;
    for (int i = 1; i <= l.m_nTimeDecades; ++i) {
        int y = OffsetPixelBack(l.m_nPlotBottom, i * l.m_dDecadeHeight + 0.5);
        dc.MoveTo({fine ? l.m_nPlotRight : l.m_nPlotLeft, y});
        dc.LineTo({l.m_nPlotLeft - l.m_nLabelGap, y});
    }
    for (int j = 0; j <= l.m_nCurrentDecades; ++j) {
        int x = OffsetPixel(l.m_nPlotLeft, j * l.m_dDecadeWidth + 0.5);
        dc.MoveTo({x, fine ? l.m_nPlotTop : l.m_nPlotBottom});
        dc.LineTo({x, l.m_nPlotBottom + l.m_nLabelGap});
    }
}

void CGraphAxes::DrawGrid(CDC& dc, bool fine) const
{
    bool printing = dc.IsPrinting();
    Pen previous = dc.GetPen();
    if (fine) {
        dc.SelectPen(CosmeticPen(printing ? kBlack : kFineGrey));
        DrawFineLines(dc);
    }
    // Selected after the fine lines so that the darker decade lines win where the two cross.
    dc.SelectPen(CosmeticPen(printing ? kBlack : kDecadeGrey));
    DrawDecadeLines(dc, fine);
    dc.SelectPen(previous);
}

// One decade high and centred on y, with its right edge one label gap left of the plot;
// right-aligned text therefore ends where the tick ends.
CRect CGraphAxes::TimeLabelBox(int y) const
{
    int half = static_cast<int>(0.5 * m_layout.m_dDecadeHeight);
    return CRect{-m_layout.m_nLabelGap, y - half, m_layout.m_nPlotLeft - m_layout.m_nLabelGap, y + half};
}

void CGraphAxes::DrawAxisLabels(CDC& dc, bool colourOutput) const
{
    const CGraphLayout& l = m_layout;
    Font previousFont = dc.SelectFont(NormalFont());
    int halfWidth = static_cast<int>(0.5 * l.m_dDecadeWidth);
    // The upper bound is included because n decades have n + 1 boundaries: six decades from 0 are
    // labelled 1A to 1MA.
    for (int d = l.m_nLowCurrentDecade; d <= l.m_nLowCurrentDecade + l.m_nCurrentDecades; ++d) {
        int x = OffsetPixel(l.m_nPlotLeft, (d - l.m_nLowCurrentDecade) * l.m_dDecadeWidth);
        CRect box{x - halfWidth, l.m_nPlotBottom + l.m_nLabelGap, x + halfWidth,
                  l.m_nPlotBottom + l.m_nLabelGap + l.m_nBottomMargin};
        dc.DrawText(CurrentDecadeLabel(d), box, DT_CENTER);
    }
    for (int d = l.m_nLowTimeDecade; d <= l.m_nLowTimeDecade + l.m_nTimeDecades; ++d) {
        CRect box = TimeLabelBox(OffsetPixelBack(l.m_nPlotBottom, (d - l.m_nLowTimeDecade) * l.m_dDecadeHeight));
        dc.DrawText(TimeDecadeLabel(d), box, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    }
    Colour reference = GetCurveStyle(0, colourOutput).colour;
    Pen previousPen = dc.SelectPen(CosmeticPen(reference));
    dc.SetTextColor(reference);
    for (const ReferenceTime& time : kReferenceTimes) {
        int y = l.TimeToY(time.seconds);
        dc.MoveTo({l.m_nPlotLeft, y});
        dc.LineTo({l.m_nPlotLeft - l.m_nLabelGap, y});
        CRect box = TimeLabelBox(y);
        dc.DrawText(time.label, box, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    }
    dc.SelectPen(previousPen);
    dc.SelectFont(previousFont);
    dc.SetTextColor(kBlack);
}

void CGraphAxes::DrawPlotFrame(CDC& dc) const
{
    const CGraphLayout& l = m_layout;
    // Three pixels at 96 dots per inch; at 600 the integer division gives 18.
    int width = 3 * dc.GetCaps().logPixelsY / 96;
    Pen previous = dc.SelectPen(Pen{PenStyle::Solid, width, kBlack, false, false});
    dc.Polyline({{l.m_nPlotLeft, l.m_nPlotBottom},
                 {l.m_nPlotLeft, l.m_nPlotTop},
                 {l.m_nPlotRight, l.m_nPlotTop},
                 {l.m_nPlotRight, l.m_nPlotBottom},
                 {l.m_nPlotLeft, l.m_nPlotBottom}});
    dc.SelectPen(previous);
}
