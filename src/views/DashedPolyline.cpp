/*
 * Breaks a polyline into separate strokes that follow the dash pattern of the selected pen. Draw
 * converts the pattern to drawing units, has Dashes cut the line, paints the pieces with a solid
 * pen and then selects the caller's pen again.
 */
#include "views/DashedPolyline.h"

#include <cmath>

namespace {

CPoint Between(CPoint from, CPoint to, double fraction)
{
    return CPoint{static_cast<int>(std::lround(from.x + (to.x - from.x) * fraction)),
                  static_cast<int>(std::lround(from.y + (to.y - from.y) * fraction))};
}

} // namespace

std::vector<int> CDashedPolyline::Pattern(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash: return {11, 5};
    case PenStyle::Dot: return {3, 5};
    case PenStyle::DashDot: return {11, 5, 3, 5};
    case PenStyle::DashDotDot: return {11, 5, 3, 5, 3, 5};
    case PenStyle::Solid:
    case PenStyle::Null: break;
    }
    return {};
}

std::vector<std::vector<CPoint>> CDashedPolyline::Dashes(const std::vector<CPoint>& points,
                                                         const std::vector<double>& pattern)
{
    std::vector<std::vector<CPoint>> dashes;
    if (points.empty() || pattern.empty())
        return dashes;
    bool down = true;
    size_t entry = 0;
    double remaining = pattern[0];
    dashes.push_back({points[0]});
    for (size_t i = 1; i < points.size(); ++i) {
        CPoint from = points[i - 1];
        CPoint to = points[i];
        double length = std::hypot(to.x - from.x, to.y - from.y);
        double used = 0.0;
        // With lengths 11 and 5, a segment from (0,0) to (20,0) is cut at 11 and 16, giving
        // strokes 0 to 11 and 16 to 20 and leaving 7 of the open dash for the next segment. A
        // zero-length segment does not enter the loop, so length is never zero in the division.
        while (length - used > remaining) {
            used += remaining;
            CPoint cut = Between(from, to, used / length);
            if (down)
                dashes.back().push_back(cut);
            down = !down;
            if (down)
                dashes.push_back({cut});
            entry = (entry + 1) % pattern.size();
            // Each further entry uses up at least one unit, so lengths scaled down to nothing
            // cannot hold the loop in place.
            remaining = std::max(pattern[entry], 1.0);
        }
        remaining -= length - used;
        if (down)
            dashes.back().push_back(to);
    }
    // Only a single input point leaves a stroke this short.
    if (down && dashes.back().size() < 2)
        dashes.pop_back();
    return dashes;
}

void CDashedPolyline::Draw(CDC& dc, const std::vector<CPoint>& points)
{
    // This must be a copy, because SelectPen overwrites what GetPen refers to.
    const Pen pen = dc.GetPen();
    std::vector<int> pattern = Pattern(pen.style);
    if (pattern.empty()) {
        dc.Polyline(points);
        return;
    }
    // The lengths are device pixels at the target's resolution, whatever scale
    // the drawing units have.
    double dotsPer96th = dc.GetCaps().logPixelsY / 96.0;
    double unitsPerPixel = 1.0 / dc.DeviceUnitsPerUnit();
    std::vector<double> lengths;
    // At 600 dpi the factor is 6.25, so 11 becomes 68 whole pixels, or 17 units at four pixels per
    // unit.
    for (int length : pattern)
        lengths.push_back(static_cast<int>(length * dotsPer96th) * unitsPerPixel);
    dc.SelectPen(Pen{PenStyle::Solid, pen.width, kBlack, pen.cosmetic, pen.flatEnds});
    for (const std::vector<CPoint>& dash : Dashes(points, lengths))
        dc.Polyline(dash);
    dc.SelectPen(pen);
}
