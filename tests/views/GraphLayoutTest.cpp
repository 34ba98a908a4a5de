/*
 * Checks how the plot is placed on a screen or sheet and how currents and times turn into pixels
 * and back. Calculate takes the device size, scale and axis settings, fills the layout and writes
 * corrected offsets back into the settings; the mapping functions then work from those stored
 * members, so Calculate has to run first. The table tests cover placement, the Mapping fixture
 * covers conversion on an 800 x 600 window, and the last test covers the marker triangle at the
 * limits of int.
 */
#include "testsupport/RecordingDC.h"
#include "views/GraphLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

DeviceCaps Screen(int width, int height)
{
    return DeviceCaps{96, 96, width, height, false};
}

// 600 dpi against the screen's 96 gives the scale of 6.25 that the paper cases pass to Calculate.
DeviceCaps Paper600()
{
    return DeviceCaps{600, 600, 6849, 4791, true};
}

// One row of the table: the inputs down to widest, then the expected layout. The screen rows fit
// 50 pixels kept off the height and 55 off the width: with four decades on 800 x 600, 550 / 4 is
// cut to 137 and 745 / 4 to 186.
struct LayoutCase {
    const char* name;
    DeviceCaps caps;
    double scale;
    // In order: analysis type (2 is earth fault), graph mode, current offset, time offset.
    AxisSettings settings;
    int widest;
    double decadeWidth, decadeHeight;
    int plotLeft, plotRight, plotTop, plotBottom, bottomMargin;
    int lowCurrent, currentDecades, lowTime, timeDecades;
};

class LayoutTable : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, PlacesThePlot)
{
    const LayoutCase& c = GetParam();
    CRecordingDC dc(c.caps);
    CGraphLayout layout;
    // A copy, because the parameter is const and Calculate changes the settings it is given.
    AxisSettings settings = c.settings;
    layout.Calculate(dc, c.scale, settings, c.widest);
    // Exact comparison of doubles works here because decade sizes are cut to whole pixels.
    EXPECT_EQ(layout.m_dDecadeWidth, c.decadeWidth);
    EXPECT_EQ(layout.m_dDecadeHeight, c.decadeHeight);
    EXPECT_EQ(layout.PlotRect(), (CRect{c.plotLeft, c.plotTop, c.plotRight, c.plotBottom}));
    EXPECT_EQ(layout.m_nBottomMargin, c.bottomMargin);
    EXPECT_EQ(layout.m_nLowCurrentDecade, c.lowCurrent);
    EXPECT_EQ(layout.m_nCurrentDecades, c.currentDecades);
    EXPECT_EQ(layout.m_nLowTimeDecade, c.lowTime);
    EXPECT_EQ(layout.m_nTimeDecades, c.timeDecades);
    // The stored offsets must follow the layout. Offset 5 with four decades would run to decade 9,
    // so it is pulled back to 2, where the axis ends at 6; -50 is raised to -2.
    EXPECT_EQ(settings.offsetX, c.lowCurrent);
    EXPECT_EQ(settings.offsetY, c.lowTime);
}

// Paper: decade height (4791 - 400) / 6 = 731, margin (4791 - 4386) / 2 = 202,
// key 3 * 31 + 4 * 68 = 365 at scale 6.25, left 281, decade width
// (6849 - 200 - 281 - 340 - 365) / 6 = 943.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTable,
    testing::Values(
        LayoutCase{"SmallSquare", Screen(300, 200), 1.0, {1, 0, 0, 0}, 0, 25, 25, 45, 195, 31, 181, 19, 0, 6, 0, 6},
        LayoutCase{"Default", Screen(800, 600), 1.0, {1, 0, 0, 0}, 0, 91, 91, 45, 591, 31, 577, 23, 0, 6, 0, 6},
        LayoutCase{"FittedStretches", Screen(1000, 400), 1.0, {1, 1, 0, 0}, 0, 157, 58, 45, 987, 31, 379, 21, 0, 6, 0, 6},
        LayoutCase{"FourDecadesOffsetCorrected", Screen(800, 600), 1.0, {1, 2, 5, 3}, 0, 186, 137, 45, 789, 31, 579, 21, 2, 4, 2, 4},
        LayoutCase{"TwoDecades", Screen(800, 600), 1.0, {2, 3, -2, 1}, 0, 372, 275, 45, 789, 31, 581, 19, -2, 2, 1, 2},
        LayoutCase{"StoredOffsetBelowLabels", Screen(800, 600), 1.0, {1, 2, -50, -7}, 0, 186, 137, 45, 789, 31, 579, 21, -2, 4, 0, 4},
        LayoutCase{"PaperOvercurrent", Paper600(), 6.25, {1, 3, 4, 4}, 340, 943, 731, 281, 5939, 203, 4589, 202, 0, 6, 0, 6},
        LayoutCase{"PaperEarthFault", Paper600(), 6.25, {2, 0, 0, 0}, 340, 707, 731, 281, 5937, 203, 4589, 202, -2, 8, 0, 6}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// Mode 3 gives two decades on each axis. Mode 9 is unknown, so the counts already in the same
// layout object stay, which is why the order of the two calls matters.
TEST(GraphLayout, UnknownModeKeepsThePreviousCounts)
{
    CRecordingDC dc(Screen(800, 600));
    CGraphLayout layout;
    AxisSettings settings{1, 3, 0, 0};
    layout.Calculate(dc, 1.0, settings, 0);
    settings.graphMode = 9;
    layout.Calculate(dc, 1.0, settings, 0);
    EXPECT_EQ(layout.m_nCurrentDecades, 2);
    EXPECT_EQ(layout.m_nTimeDecades, 2);
}

TEST(GraphLayout, TinyPaneIsNotDrawable)
{
    CRecordingDC dc(Screen(60, 30));
    CGraphLayout layout;
    AxisSettings settings;
    layout.Calculate(dc, 1.0, settings, 0);
    EXPECT_FALSE(layout.IsDrawable());
    // The same layout is used again to show that one undrawable size does not stick.
    CRecordingDC big(Screen(800, 600));
    layout.Calculate(big, 1.0, settings, 0);
    EXPECT_TRUE(layout.IsDrawable());
}

// Gives 91-pixel decades with 1 A at x 45 and 0.01 s at y 577; the pixel numbers in these tests
// depend on that.
class Mapping : public testing::Test {
protected:
    void SetUp() override
    {
        CRecordingDC dc(Screen(800, 600));
        AxisSettings settings;
        layout.Calculate(dc, 1.0, settings, 0);
    }
    CGraphLayout layout;
};

TEST_F(Mapping, DecadesLandOnWholePixels)
{
    // 2 A lies 0.30103 x 91 = 27.4 pixels right of 45, hence 72. Zero and 1e-9 A have no usable
    // logarithm on this scale and both land six decades left of 1 A, at -500.
    struct { double current; int x; } currents[] = {{1.0, 45}, {10.0, 136}, {1e6, 591}, {2.0, 72}, {0.0, -500}, {1e-9, -500}};
    for (auto c : currents)
        EXPECT_EQ(layout.CurrentToX(c.current), c.x) << c.current;
    // Y grows downwards, so longer times have smaller values. Zero and negative times land four
    // decades below 0.01 s, at 940.
    struct { double time; int y; } times[] = {{0.01, 577}, {0.1, 486}, {10000.0, 31}, {0.0, 940}, {-1.0, 940}};
    for (auto t : times)
        EXPECT_EQ(layout.TimeToY(t.time), t.y) << t.time;
}

TEST_F(Mapping, InversesReturnTheDecades)
{
    EXPECT_DOUBLE_EQ(layout.XToCurrent(45), 1.0);
    EXPECT_DOUBLE_EQ(layout.XToCurrent(136), 10.0);
    EXPECT_DOUBLE_EQ(layout.YToTime(577), 0.01);
    EXPECT_DOUBLE_EQ(layout.YToTime(31), 10000.0);
    // The step of 37 does not divide the 91-pixel decade, so the round trip is tried at varied
    // places within it.
    for (int x = 45; x <= 591; x += 37)
        EXPECT_EQ(layout.CurrentToX(layout.XToCurrent(x)), x);
    for (int y = 31; y <= 577; y += 29)
        EXPECT_EQ(layout.TimeToY(layout.YToTime(y)), y);
}

TEST_F(Mapping, PixelBoundariesFallWhereTheDecimalLogarithmPutsThem)
{
    // The values where one pixel ends and the next begins, and their nearest
    // neighbours either side, where any cheaper logarithm would tip over.
    auto x = [&](double current) {
        return OffsetPixel(layout.m_nPlotLeft, (std::log10(current) - layout.m_nLowCurrentDecade) * layout.m_dDecadeWidth + 0.5);
    };
    // Time decades count from 0.01 s, hence the factor of 100.
    auto y = [&](double time) {
        return OffsetPixelBack(layout.m_nPlotBottom,
                               (std::log10(100.0 * time) - layout.m_nLowTimeDecade) * layout.m_dDecadeHeight + 0.5);
    };
    // The range runs well past both ends of the 546-pixel plot. The half in k - 0.5 cancels the
    // 0.5 added for rounding, which puts the value exactly on a pixel's edge.
    for (int k = -200; k <= 800; ++k) {
        double current = std::pow(10.0, (k - 0.5) / layout.m_dDecadeWidth + layout.m_nLowCurrentDecade);
        double time = 0.01 * std::pow(10.0, (k - 0.5) / layout.m_dDecadeHeight + layout.m_nLowTimeDecade);
        for (double c : {std::nextafter(current, 0.0), current, std::nextafter(current, 1e300)})
            ASSERT_EQ(layout.CurrentToX(c), x(c)) << c;
        for (double t : {std::nextafter(time, 0.0), time, std::nextafter(time, 1e300)})
            ASSERT_EQ(layout.TimeToY(t), y(t)) << t;
    }
}

// Converting an infinite double to int is undefined in C++, so the mapping has to limit the value
// first. NaN is treated like a zero current.
TEST_F(Mapping, NonFiniteValuesLandFarOutside)
{
    EXPECT_LT(layout.TimeToY(std::numeric_limits<double>::infinity()), -1000000);
    EXPECT_EQ(layout.CurrentToX(std::nan("")), layout.CurrentToX(0.0));
    EXPECT_GT(layout.CurrentToX(std::numeric_limits<double>::infinity()), 1000000);
}

// The triangle is the point, a corner size pixels sideways and one the same distance up. A
// negative size mirrors only the sideways corner. Near the ends of int the sums must stop at the
// limit, as signed overflow is undefined.
TEST(CornerMarker, SaturatesAtTheEdgesOfTheIntRange)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(CornerMarker({10, 20}, 5), (std::vector<CPoint>{{10, 20}, {15, 20}, {10, 15}}));
    EXPECT_EQ(CornerMarker({10, 20}, -5), (std::vector<CPoint>{{10, 20}, {5, 20}, {10, 15}}));
    EXPECT_EQ(CornerMarker({kMax, kMin}, 10), (std::vector<CPoint>{{kMax, kMin}, {kMax, kMin}, {kMax, kMin}}));
    EXPECT_EQ(CornerMarker({kMin, kMin}, -10), (std::vector<CPoint>{{kMin, kMin}, {kMin, kMin}, {kMin, kMin}}));
}

} // namespace
