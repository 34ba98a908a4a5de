/*
 * Checks the marks drawn over the time-current graph: current markers along the top, the margin
 * band and its text box, motor starting curves and the transformer inrush region. The fixture
 * computes one layout from a recording device context; the painters draw into such a context and
 * the tests read back the primitives. Expected pixels follow from the log scale, where x = 45 + 91
 * * log10(amperes) and y = 577 - 91 * log10(seconds / 0.01).
 */
#include "testsupport/RecordingDC.h"
#include "views/InrushRegion.h"
#include "views/MarginPainter.h"
#include "views/MotorStartingCurve.h"
#include "views/TopMarkers.h"

#include "study/MotorInstance.h"
#include "study/TransformerInstance.h"

#include <gtest/gtest.h>

namespace {

using Kind = DrawnPrimitive::Kind;

// An 800 x 600 window: plot x 45 to 591, y 31 to 577, 91 pixels a decade.
// The recorder's 7.5-point text is 6 pixels a character and 12 a line.
class Annotations : public testing::Test {
protected:
    Annotations()
    {
        AxisSettings settings;
        layout.Calculate(dc, 1.0, settings, 0);
    }
    CRecordingDC dc;
    CGraphLayout layout;
};

TEST_F(Annotations, MarkerOutsideTheShownCurrentsIsNotRecorded)
{
    CTopMarkers markers;
    // 1e7 A lies right of the plot's 1 MA edge and 0.5 A left of its 1 A edge, so neither leaves
    // an entry.
    markers.Add(dc, layout, "Pscc", "13.12kA", 1e7);
    markers.Add(dc, layout, "Ib", "0.500A", 0.5);
    markers.Add(dc, layout, "Pscc", "13.12kA", 100.0);
    ASSERT_EQ(markers.Texts(), (std::vector<std::string>{"Pscc\n13.12kA"}));
    // Seven characters give 42 pixels, the box is 44 wide and centred on x 227, which is 100 A.
    // Two lines make it 24 high, and it starts 3 pixels below the plot top at 31.
    EXPECT_EQ(markers.Rects()[0], (CRect{205, 34, 249, 58}));
    EXPECT_EQ(markers.Xs()[0], 227);
}

TEST_F(Annotations, OverlappingMarkersAreStaggeredFromTheRight)
{
    CTopMarkers markers;
    markers.Add(dc, layout, "3ph", "1050A", 1000.0);
    markers.Add(dc, layout, "Primary", "52A", 100.0);
    markers.Add(dc, layout, "Pscc", "13.12kA", 100.0);
    int height = markers.Draw(dc, layout);
    // Two rows are used, each 24 pixels of text and 2 of spacing.
    EXPECT_EQ(height, 26 + 26);
    // Sorted by left edge, equal edges in the order added.
    EXPECT_EQ(markers.Texts(), (std::vector<std::string>{"Primary\n52A", "Pscc\n13.12kA", "3ph\n1050A"}));
    EXPECT_EQ(markers.Rects()[2].top, 34);
    // Primary and Pscc both stand at 100 A and cover x 205 to 249, so one has to go down a row.
    // 3ph at x 318 is clear of them and stays in the first.
    EXPECT_EQ(markers.Rects()[1].top, 34 + 26);
    EXPECT_EQ(markers.Rects()[0].top, 34);
    auto leaders = dc.OfKind(Kind::Line);
    ASSERT_EQ(leaders.size(), 3u);
    // Drawing also starts at the right: the first leader belongs to 3ph at 1000 A and runs from
    // the bottom of its box to the bottom of the plot.
    EXPECT_EQ(leaders[0].points, (std::vector<CPoint>{{318, 58}, {318, 577}}));
    EXPECT_EQ(leaders[0].pen.width, 3);
    EXPECT_EQ(dc.OfKind(Kind::FillRect)[1].rect, markers.Rects()[1]);
}

TEST_F(Annotations, SeparateMarkersShareOneRow)
{
    CTopMarkers markers;
    markers.Add(dc, layout, "Ib", "10.00A", 10.0);
    markers.Add(dc, layout, "Pscc", "10.00kA", 10000.0);
    EXPECT_EQ(markers.Draw(dc, layout), 26);
    // The boxes are centred on x 136 and x 409, too far apart to touch.
    EXPECT_EQ(markers.Rects()[0].top, markers.Rects()[1].top);
}

TEST(MarginText, SignAndUnlimited)
{
    MarginFigures f{"ph/ph", "Up", "Down", 10.0, 10.0, 5.0};
    // The margin is upstream time minus downstream time, 10 - 5 = 5 s here; a slower downstream
    // device makes it negative, as 2 - 5 = -3 s below.
    EXPECT_EQ(CMarginPainter::MarginText(f), "ph/ph Margin\n5.000s@10.00A\nUp: 10.00s\nDown: 5.000s");
    f.upstreamTime = 2.0;
    EXPECT_EQ(CMarginPainter::MarginText(f), "ph/ph Margin\n-3.000s@10.00A\nUp: 2.000s\nDown: 5.000s");
    // Equal times print as zero in milliseconds, while the times themselves stay in seconds.
    f.upstreamTime = 5.0;
    EXPECT_EQ(CMarginPainter::MarginText(f), "ph/ph Margin\n0.000ms@10.00A\nUp: 5.000s\nDown: 5.000s");
    EXPECT_EQ(CMarginPainter::UnlimitedText(f), "ph/ph Margin\nUnlimited\nUp\nDown");
}

TEST_F(Annotations, MarginBandOrLine)
{
    struct Case {
        double t1, t2;
        Kind kind;
        Colour colour;
    } cases[] = {
        {10.0, 5.0, Kind::Polygon, Colour{255, 255, 160}},
        {2.0, 5.0, Kind::Polygon, Colour{255, 160, 160}},
        {5.0, 5.0, Kind::Line, Colour{255, 160, 160}},
    };
    for (const Case& c : cases) {
        // A fresh recorder for each case, so its first primitive is the one this case drew.
        CRecordingDC out;
        MarginFigures f{"3ph", "Up", "Down", 100.0, c.t1, c.t2};
        CMarginPainter(layout, true).DrawBand(out, f, 1.0, 0.5);
        ASSERT_EQ(out.Primitives().size(), 1u) << c.t1;
        const DrawnPrimitive& p = out.Primitives()[0];
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.pen.colour, c.colour);
        EXPECT_EQ(p.clip, layout.PlotRect());
        int y1 = layout.TimeToY(c.t1), y2 = layout.TimeToY(c.t2);
        if (c.kind == Kind::Polygon)
            EXPECT_EQ(p.points, (std::vector<CPoint>{{45, y1}, {227, y1}, {layout.CurrentToX(50.0), y2}, {45, y2}}));
        else
            EXPECT_EQ(p.pen.width, 3);
    }
}

TEST_F(Annotations, MarginBoxMovesBelowMarkersItWouldCover)
{
    std::string text = "3ph Margin\nUnlimited\nA\nB"; // 10 characters wide, 4 lines
    std::vector<CRect> markers{{500, 34, 560, 58}, {100, 34, 160, 80}};
    CMarginPainter(layout, true).DrawBox(dc, false, text, 0.0, 0.0, markers);
    auto boxes = dc.OfKind(Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    // The text takes 60 x 48 pixels and 5 more on each side, so the box is 70 x 58 and ends at the
    // plot's right edge, 591. The first marker reaches into x 521 to 591, so the box starts 3
    // pixels below its bottom at 58. The second hangs lower, to 80, but lies far to the left and
    // does not count.
    EXPECT_EQ(boxes[0].rect, (CRect{521, 61, 591, 119}));
    EXPECT_EQ(boxes[0].brush.colour, (Colour{255, 255, 160}));
    EXPECT_EQ(dc.OfKind(Kind::Text)[0].rect, (CRect{526, 66, 586, 114}));
}

TEST(MotorStarting, PointsForEachMethod)
{
    CMotorInstance motor;
    double k = 20.0;
    motor.m_nStartingMethod = CMotorInstance::kDirectOnLine;
    // With k at 20, 120 is 6 times k and 240 is 12 times k. The curve ends at k itself and runs on
    // to 20000 s, beyond the top of the plot.
    EXPECT_EQ(CMotorStartingCurve::Points(motor, k),
              (std::vector<CurrentTime>{{1.0, 0.01}, {240.0, 0.005}, {120.0, 0.01}, {120.0, 5.0}, {20.0, 9.0},
                                        {20.0, 20000.0}}));
    motor.m_nStartingMethod = CMotorInstance::kStarDelta;
    auto starDelta = CMotorStartingCurve::Points(motor, k);
    ASSERT_EQ(starDelta.size(), 9u);
    EXPECT_EQ(starDelta[4], (CurrentTime{200.0, 5.0}));
    EXPECT_EQ(starDelta[6], (CurrentTime{60.0, 6.0}));
    motor.m_nStartingMethod = CMotorInstance::kAssistedStart;
    auto assisted = CMotorStartingCurve::Points(motor, k);
    ASSERT_EQ(assisted.size(), 15u);
    EXPECT_EQ(assisted[10], (CurrentTime{80.0, 7.0}));
    EXPECT_EQ(assisted[12], (CurrentTime{30.0, 8.0}));
    motor.m_nStartingMethod = CMotorInstance::kSoftStart;
    EXPECT_EQ(CMotorStartingCurve::Points(motor, k),
              (std::vector<CurrentTime>{{120.0, 0.0001}, {120.0, 5.0}, {20.0, 9.0}, {20.0, 20000.0}}));
    // A method that is none of the four gives no points instead of falling back to one of them.
    motor.m_nStartingMethod = 7;
    EXPECT_TRUE(CMotorStartingCurve::Points(motor, k).empty());
}

TEST_F(Annotations, MotorCurveWithStallAndPeakMarks)
{
    CMotorInstance motor;
    CMotorStartingCurve::Draw(dc, layout, motor, 20.0, 1.0);
    auto lines = dc.OfKind(Kind::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.colour, (Colour{160, 160, 160}));
    EXPECT_EQ(lines[0].pen.width, 3);
    auto marks = dc.OfKind(Kind::Polygon);
    ASSERT_EQ(marks.size(), 2u); // td''/2 of 5 ms lies below the plot: the peak is marked
    int d = layout.CurrentToX(120.0), e = layout.TimeToY(15.0);
    // A right-angled triangle with its corner at 120 A and 15 s and legs of 10 pixels; y grows
    // downwards, so e - 10 points up.
    EXPECT_EQ(marks[0].points, (std::vector<CPoint>{{d, e}, {d + 10, e}, {d, e - 10}}));
}

TEST_F(Annotations, InrushRegionUpToTheInrushCurrent)
{
    CTransformerInstance transformer;
    transformer.m_dRatedPrimary = 52.49;
    CInrushRegion::Draw(dc, layout, transformer, 400.0, true);
    auto regions = dc.OfKind(Kind::Rectangle);
    ASSERT_EQ(regions.size(), 1u);
    // The region spans the lowest decade of time, y 577 for 0.01 s up to y 486 for 0.1 s, and ends
    // at 27.5 * 524.9 A, about 14.4 kA.
    EXPECT_EQ(regions[0].rect, (CRect{45, 486, layout.CurrentToX(27.5 * 524.9), 577}));
    EXPECT_EQ(regions[0].brush.colour, (Colour{191, 255, 191}));

    CRecordingDC none;
    // Without a rated current there is no inrush current to reach, so nothing at all is drawn.
    transformer.m_dRatedPrimary = 0.0;
    CInrushRegion::Draw(none, layout, transformer, 400.0, true);
    EXPECT_TRUE(none.Primitives().empty());
}

} // namespace
