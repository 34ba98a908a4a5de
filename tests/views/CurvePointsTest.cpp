/*
 * Checks how curve samples become drawable points. SampleCurrents gives the currents to evaluate,
 * SampleColumns and SamplePoints turn currents and times into pixels, and BuildLine and BuildBand
 * thin and cut those points. Since y grows downwards, a point is below the plot when its y is
 * larger than the bottom limit.
 */
#include "testsupport/RecordingDC.h"
#include "views/CurvePoints.h"

#include <gtest/gtest.h>

namespace {

using Points = std::vector<CPoint>;

TEST(CurvePoints, FlatRunsKeepTheirFirstAndLastColumn)
{
    // A definite-time stretch from x 3 to x 6 must stay flat, not turn diagonal.
    Points samples{{1, 50}, {2, 40}, {3, 30}, {4, 30}, {5, 30}, {6, 30}, {7, 20}, {8, 20}};
    // From the run at y 30 the columns 4 and 5 go. The pair at y 20 is both first and last of its
    // run, so it stays whole.
    EXPECT_EQ(CCurvePoints::BuildLine(samples, 100), (Points{{1, 50}, {2, 40}, {3, 30}, {6, 30}, {7, 20}, {8, 20}}));
}

TEST(CurvePoints, LineTailIsCutWhereItLeavesTheBottom)
{
    struct Case {
        const char* name;
        Points samples;
        Points drawn;
    } cases[] = {
        {"StaysInside", {{1, 10}, {2, 20}, {3, 30}}, {{1, 10}, {2, 20}, {3, 30}}},
        {"EndsBelow", {{1, 10}, {2, 20}, {3, 120}, {4, 130}}, {{1, 10}, {2, 20}, {3, 120}}},
        {"DipsAndReturns", {{1, 10}, {2, 120}, {3, 30}, {4, 40}}, {{1, 10}, {2, 120}}},
        {"Empty", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCurvePoints::BuildLine(c.samples, 100), c.drawn) << c.name;
}

TEST(CurvePoints, BandClosesAlongTheSecondEdgeBackwards)
{
    Points first{{1, 40}, {2, 30}, {3, 20}};
    Points second{{1, 60}, {2, 50}, {3, 50}};
    EXPECT_EQ(CCurvePoints::BuildBand(first, second, 10),
              (Points{{1, 40}, {2, 30}, {3, 20}, {3, 50}, {2, 50}, {1, 60}}));
}

TEST(CurvePoints, BandEdgeStopsWhenItRisesAboveTheTopAgain)
{
    // Comes down from above the top (y 5 < 10), then rises out again at x 4.
    Points first{{1, 5}, {2, 15}, {3, 12}, {4, 8}, {5, 20}};
    Points never{{1, 2}, {2, 3}};
    // The edge stops before (4, 8), and (5, 20) is lost with it. Samples above the top are kept as
    // long as the edge has not yet come down, so the second edge, which never does, stays
    // complete.
    EXPECT_EQ(CCurvePoints::BuildBand(first, never, 10), (Points{{1, 5}, {2, 15}, {3, 12}, {2, 3}, {1, 2}}));
}

TEST(CurvePoints, SamplesRunFromTheLowestCurrentToOneMegaampere)
{
    CRecordingDC dc(DeviceCaps{96, 96, 800, 600, false});
    CGraphLayout layout;
    AxisSettings settings;
    layout.Calculate(dc, 1.0, settings, 0);
    auto overcurrent = CCurvePoints::SampleCurrents(layout, 1.0);
    // One sample per pixel column from x 45 to x 591, both included: 591 - 45 + 1 = 547.
    ASSERT_EQ(overcurrent.size(), 547u);
    EXPECT_DOUBLE_EQ(overcurrent.front(), 1.0);
    EXPECT_DOUBLE_EQ(overcurrent.back(), 1e6);
    EXPECT_EQ(CCurvePoints::SampleCurrents(layout, 0.01).size(), 547u + 181u);

    std::vector<int> columns = CCurvePoints::SampleColumns(layout, {10.0, 1.0, 1e-9}, 1.0);
    // 1e-9 A would fall at x 45 - 9 * 91 = -774 and is held at 0.
    EXPECT_EQ(columns, (std::vector<int>{136, 45, 0}));
    // The last argument multiplies the current: 1 A times 10 lands on the column of 10 A.
    EXPECT_EQ(CCurvePoints::SampleColumns(layout, {1.0}, 10.0), (std::vector<int>{136}));
    // 0.1 s is one decade above 577, so 486; 1e9 s would be far above the window and is held at 0.
    EXPECT_EQ(CCurvePoints::SamplePoints(layout, columns, {0.1, 1e9, 0.1}),
              (Points{{136, 486}, {45, 0}, {0, 486}}));

    // A 40 x 40 window leaves no room for a plot, and then there are no samples.
    CRecordingDC tiny(DeviceCaps{96, 96, 40, 40, false});
    layout.Calculate(tiny, 1.0, settings, 0);
    EXPECT_TRUE(CCurvePoints::SampleCurrents(layout, 1.0).empty());
}

} // namespace
