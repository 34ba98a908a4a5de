// Polylines in the selected pen. Dashed styles are drawn by hand with a
// solid pen, the pattern running on around corners, so that printed black
// curves keep dashes of a fixed length whatever the printer does with its
// own dashed pens.
#pragma once

#include "views/DC.h"

#include <vector>

class CDashedPolyline {
public:
    // On and off lengths of a style in 1/96 inch; empty for solid.
    static std::vector<int> Pattern(PenStyle style);
    // The pieces drawn with the pen down, for a pattern in drawing units.
    static std::vector<std::vector<CPoint>> Dashes(const std::vector<CPoint>& points,
                                                   const std::vector<double>& pattern);
    static void Draw(CDC& dc, const std::vector<CPoint>& points);
};
