#include "study/MainDoc.h"
#include "study/StudyCombos.h"
#include "views/GraphLayout.h"
#include "views/GraphNavigation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ZoomCase {
    int analysis;
    int mode;
    double current;
    double time;
    int expectedMode;
    int expectedX;
    int expectedY;
};

class GraphZoom : public testing::TestWithParam<ZoomCase> {};

TEST_P(GraphZoom, StepsTheModeAndPutsTheClickedDecadeInView)
{
    const ZoomCase& c = GetParam();
    CStudyCombos combos;
    CMainDoc doc(&combos);
    doc.SetAnalysisType(c.analysis);
    doc.SetGraphMode(c.mode);
    CGraphNavigation::ZoomAbout(doc, c.current, c.time);
    EXPECT_EQ(doc.GetGraphMode(), c.expectedMode);
    EXPECT_EQ(doc.GetOffsetX(), c.expectedX);
    EXPECT_EQ(doc.GetOffsetY(), c.expectedY);
}

constexpr int OC = CMainDoc::kOvercurrent;
constexpr int EF = CMainDoc::kEarthFault;

INSTANTIATE_TEST_SUITE_P(
    Cases, GraphZoom,
    testing::Values(
        // 0.05 A truncates to decade -1, less the 2 of mode 2, then floored at 1 A.
        ZoomCase{OC, 1, 0.05, 0.005, 2, 0, 0},
        // In earth-fault analysis the floor is 10 mA.
        ZoomCase{EF, 1, 0.05, 0.005, 2, -2, 0},
        // Mode 3 shows two decades: one below the clicked one.
        ZoomCase{OC, 2, 500.0, 10.0, 3, 1, 2},
        // Mode 2 shows four: two below.
        ZoomCase{OC, 1, 5000.0, 100.0, 2, 1, 2},
        // Back to normal after mode 3; the offsets take the clicked decades.
        ZoomCase{OC, 3, 500.0, 10.0, 0, 2, 3},
        ZoomCase{OC, 0, 20.0, 0.5, 1, 1, 1},
        // A point outside every decade leaves the offsets at their floors.
        ZoomCase{OC, 1, std::nan(""), 0.0, 2, 0, 0}));

struct PanCase {
    int analysis;
    int mode;
    int lowCurrent;
    int lowTime;
    CGraphNavigation::Pan direction;
    bool pans;
    int dx;
    int dy;
};

class GraphPan : public testing::TestWithParam<PanCase> {};

TEST_P(GraphPan, MovesOneDecadeWithinTheAxisLimits)
{
    const PanCase& c = GetParam();
    CStudyCombos combos;
    CMainDoc doc(&combos);
    doc.SetAnalysisType(c.analysis);
    doc.SetGraphMode(c.mode);
    doc.SetOffsets(c.lowCurrent, doc.GetOffsetY());
    doc.SetOffsets(doc.GetOffsetX(), c.lowTime);
    CGraphLayout layout;
    layout.m_nLowCurrentDecade = c.lowCurrent;
    layout.m_nLowTimeDecade = c.lowTime;
    layout.m_nCurrentDecades = c.mode == 3 ? 2 : 4;
    layout.m_nTimeDecades = c.mode == 3 ? 2 : 4;
    EXPECT_EQ(CGraphNavigation::PanBy(doc, layout, c.direction), c.pans);
    EXPECT_EQ(doc.GetOffsetX(), c.lowCurrent + c.dx);
    EXPECT_EQ(doc.GetOffsetY(), c.lowTime + c.dy);
}

using Pan = CGraphNavigation::Pan;

INSTANTIATE_TEST_SUITE_P(
    Cases, GraphPan,
    testing::Values(
        // Earth fault: the current axis pans in every mode, down to decade -2.
        PanCase{EF, 0, -1, 0, Pan::left, true, -1, 0}, PanCase{EF, 0, -2, 0, Pan::left, false, 0, 0},
        PanCase{EF, 0, 1, 0, Pan::right, true, 1, 0}, PanCase{EF, 0, 2, 0, Pan::right, false, 0, 0},
        // Overcurrent: only when zoomed, and not below 1 A.
        PanCase{OC, 0, 1, 0, Pan::left, false, 0, 0}, PanCase{OC, 1, 1, 0, Pan::right, false, 0, 0},
        PanCase{OC, 2, 1, 0, Pan::left, true, -1, 0}, PanCase{OC, 2, 0, 0, Pan::left, false, 0, 0},
        PanCase{OC, 3, 3, 0, Pan::right, true, 1, 0}, PanCase{OC, 3, 4, 0, Pan::right, false, 0, 0},
        // Time: only when zoomed, between 0.01 s and 10000 s.
        PanCase{EF, 0, 0, 0, Pan::up, false, 0, 0}, PanCase{OC, 2, 0, 1, Pan::up, true, 0, 1},
        PanCase{OC, 2, 0, 2, Pan::up, false, 0, 0}, PanCase{OC, 3, 0, 1, Pan::down, true, 0, -1},
        PanCase{OC, 3, 0, 0, Pan::down, false, 0, 0}));

} // namespace
