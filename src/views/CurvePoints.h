// Turns a device's sampled times into the points that are drawn: one sample
// per pixel column, with runs of equal y thinned to their first and last
// point, tolerance bands closed into a polygon and single curves cut where
// they leave the bottom of their clip rectangle.
#pragma once

#include "views/DrawingTypes.h"
#include "views/GraphLayout.h"

#include <vector>

class CCurvePoints {
public:
    // The currents of the pixel columns from the lowest curve current to 1 MA.
    // Empty when the layout cannot be drawn.
    static std::vector<double> SampleCurrents(const CGraphLayout& layout, double lowestCurrent);
    // The pixel columns of the sampled currents times a voltage ratio, raised
    // to 0 when negative.
    static std::vector<int> SampleColumns(const CGraphLayout& layout, const std::vector<double>& currents,
                                          double ratio);
    // The samples as points on those columns, the rows raised to 0 when negative.
    static std::vector<CPoint> SamplePoints(const CGraphLayout& layout, const std::vector<int>& columns,
                                            const std::vector<double>& times);

    static std::vector<CPoint> BuildLine(const std::vector<CPoint>& samples, int clipBottom);
    // Along the first edge with rising current and back along the second; each
    // edge stops when, having come down into the clip rectangle, it rises above
    // its top again.
    static std::vector<CPoint> BuildBand(const std::vector<CPoint>& first, const std::vector<CPoint>& second,
                                         int clipTop);
};
