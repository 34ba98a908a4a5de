/*
 * Places labelled markers along the top of the plot, each with a line down to the plot's bottom
 * edge. Add measures a label and stores its text, box and x position at the same index of three
 * lists, which must stay in step. Draw sorts them, spreads them over two rows if neighbours
 * overlap, paints them and returns the height of the rows. Draw also moves the stored boxes, so
 * Clear and Add must come before the next Draw, or staggered boxes shift down again.
 */
#include "views/TopMarkers.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr Colour kMarkerGrey{160, 160, 160};

} // namespace

double AnnotationDpi(const CDC& dc)
{
    // This is a scale factor, not a resolution: 1.0 at 96 dpi, 6.25 at 600.
    return dc.GetCaps().logPixelsX / 96.0;
}

void CTopMarkers::Clear()
{
    m_markerTexts.clear();
    m_markerRects.clear();
    m_markerX.clear();
}

void CTopMarkers::Add(CDC& dc, const CGraphLayout& layout, const std::string& label, const std::string& value,
                      double current)
{
    int x = layout.CurrentToX(current);
    if (x < layout.m_nPlotLeft || x > layout.m_nPlotRight)
        return;
    std::string text = label + "\n" + value;
    Font previous = dc.SelectFont(NormalFont());
    CRect measured{0, 0, 0, 0};
    dc.DrawText(text, measured, DT_CALCRECT | DT_CENTER);
    dc.SelectFont(previous);
    // Leaves at least one spare pixel on each side: a text 40 wide gets a box of 42, one of 41 a
    // box of 44.
    int halfWidth = (measured.Width() + 3) / 2;
    int gap = static_cast<int>(3 * AnnotationDpi(dc));
    int top = layout.m_nPlotTop + gap;
    m_markerTexts.push_back(text);
    m_markerRects.push_back(CRect{x - halfWidth, top, x + halfWidth, top + measured.Height()});
    m_markerX.push_back(x);
}

void CTopMarkers::SortByLeftEdge()
{
    std::vector<size_t> order(m_markerRects.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return m_markerRects[a].left < m_markerRects[b].left; });
    // All three lists follow the same order, read from a copy because writing in place would
    // overwrite values still needed.
    auto permute = [&order](auto& values) {
        auto copy = values;
        for (size_t i = 0; i < order.size(); ++i)
            values[i] = copy[order[i]];
    };
    permute(m_markerTexts);
    permute(m_markerRects);
    permute(m_markerX);
}

bool CTopMarkers::Overlap() const
{
    // Comparing neighbours is enough once the boxes are sorted by left edge. Boxes that merely
    // touch do not overlap.
    for (size_t i = 0; i + 1 < m_markerRects.size(); ++i)
        if (m_markerRects[i].right > m_markerRects[i + 1].left)
            return true;
    return false;
}

int CTopMarkers::Draw(CDC& dc, const CGraphLayout& layout)
{
    size_t n = m_markerRects.size();
    if (n == 0)
        return 0;
    SortByLeftEdge();
    bool staggered = Overlap();
    double dpi = AnnotationDpi(dc);
    int pad = static_cast<int>(2 * dpi);
    int rowHeights[2] = {0, 0};
    for (size_t i = 0; i < n; ++i) {
        int row = staggered ? static_cast<int>(i % 2) : 0;
        rowHeights[row] = std::max(rowHeights[row], m_markerRects[i].Height() + pad);
    }
    // The rightmost marker keeps the first row; going left they alternate.
    for (size_t c = 0; c < n; ++c) {
        CRect& rect = m_markerRects[n - 1 - c];
        if (staggered && c % 2 == 1) {
            rect.top += rowHeights[0];
            rect.bottom += rowHeights[0];
        }
    }
    Pen previousPen = dc.SelectPen(Pen{PenStyle::Solid, static_cast<int>(3 * dpi), kMarkerGrey, false, false});
    Brush previousBrush = dc.SelectBrush(Brush{false, kMarkerGrey});
    Font previousFont = dc.SelectFont(NormalFont());
    dc.SetTextColor(kBlack);
    // The lines are drawn before all boxes, since a line from the first row passes through the
    // second and would cross a label there.
    for (size_t c = 0; c < n; ++c) {
        size_t i = n - 1 - c;
        dc.MoveTo({m_markerX[i], m_markerRects[i].bottom});
        dc.LineTo({m_markerX[i], layout.m_nPlotBottom});
    }
    for (size_t c = 0; c < n; ++c) {
        size_t i = n - 1 - c;
        dc.FillRect(m_markerRects[i], kMarkerGrey);
        CRect box = m_markerRects[i];
        dc.DrawText(m_markerTexts[i], box, DT_CENTER);
    }
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
    dc.SelectFont(previousFont);
    // The sum includes the padding of each row but not the gap above the first; without staggering
    // the second height is 0.
    return rowHeights[0] + rowHeights[1];
}
