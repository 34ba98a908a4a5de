/*
 * Checks the grid, the tick marks, the axis labels and the plot frame drawn by CGraphAxes. The
 * fixture computes a layout for an 800 x 600 screen, or for paper of the same size in PrintedAxes,
 * and the tests compare what the recorder collected. Several checks go by index, so they also fix
 * the drawing order: times before currents, reference times last.
 */
#include "testsupport/RecordingDC.h"
#include "views/GraphAxes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Kind = DrawnPrimitive::Kind;

class Axes : public testing::Test {
protected:
    explicit Axes(bool printing = false) : dc(DeviceCaps{96, 96, 800, 600, printing})
    {
        AxisSettings settings;
        layout.Calculate(dc, 1.0, settings, 0);
    }
    // Keeps the drawing order, so an index into the result still tells which grid line it is.
    std::vector<DrawnPrimitive> LinesIn(Colour colour) const
    {
        std::vector<DrawnPrimitive> lines;
        for (const DrawnPrimitive& p : dc.OfKind(Kind::Line))
            if (p.pen.colour == colour)
                lines.push_back(p);
        return lines;
    }
    CRecordingDC dc;
    CGraphLayout layout;
};

// The plot of an 800 x 600 window: x 45 to 591, y 31 to 577, 91 pixels a decade.
TEST_F(Axes, FineGridOnScreen)
{
    CGraphAxes(layout).DrawGrid(dc, true);
    auto fine = LinesIn(Colour{208, 208, 208});
    // Two directions, 6 decades each, and 8 lines for the multiples 2 to 9 within a decade.
    ASSERT_EQ(fine.size(), 2u * 6 * 8);
    EXPECT_EQ(fine[0].points, (std::vector<CPoint>{{45, 550}, {591, 550}})); // 2 x 0.01 s
    auto decades = LinesIn(Colour{128, 128, 128});
    // Six times and seven currents: 0.01 s on the bottom edge gets no line, whereas 1 A on the
    // left edge does. The lines run 6 pixels past the plot, to x 39 and y 583, and so form the
    // ticks as well.
    ASSERT_EQ(decades.size(), 6u + 7u);
    EXPECT_EQ(decades[0].points, (std::vector<CPoint>{{591, 486}, {39, 486}}));
    EXPECT_EQ(decades[6].points, (std::vector<CPoint>{{45, 31}, {45, 583}}));
    EXPECT_EQ(decades[12].points, (std::vector<CPoint>{{591, 31}, {591, 583}}));
    EXPECT_TRUE(std::all_of(decades.begin(), decades.end(), [](const DrawnPrimitive& p) { return p.pen.cosmetic; }));
}

TEST_F(Axes, WithoutFineGridOnlyTicksOutside)
{
    CGraphAxes(layout).DrawGrid(dc, false);
    auto lines = dc.OfKind(Kind::Line);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0].points, (std::vector<CPoint>{{45, 486}, {39, 486}}));
    // Six time ticks come first, then the one for 1 A, so index 7 is 10 A at x 45 + 91 = 136.
    EXPECT_EQ(lines[7].points, (std::vector<CPoint>{{136, 577}, {136, 583}}));
    EXPECT_EQ(dc.GetPen(), Pen{}); // the pen selected before is back
}

// TEST_F needs a fixture it can construct without arguments, so the printing variant is a class of
// its own.
class PrintedAxes : public Axes {
protected:
    PrintedAxes() : Axes(true) {}
};

TEST_F(PrintedAxes, GridIsBlackOnPaper)
{
    CGraphAxes(layout).DrawGrid(dc, true);
    // Equal counts mean that no line was drawn in another colour.
    EXPECT_EQ(LinesIn(kBlack).size(), dc.OfKind(Kind::Line).size());
}

TEST_F(Axes, LabelsAndReferenceTimes)
{
    CGraphAxes(layout).DrawAxisLabels(dc, true);
    std::vector<std::string> expected{"1A", "10A", "100A", "1kA", "10kA", "100kA", "1MA",
                                      "0\xB7" "01s", "0\xB7" "1s", "1s", "10s", "100s", "1000s", "10000s",
                                      "1 hour", "1 min", "5 sec", "0\xB7" "4 sec"};
    EXPECT_EQ(dc.Texts(), expected);
    auto texts = dc.OfKind(Kind::Text);
    EXPECT_EQ(texts[1].rect, (CRect{91, 583, 181, 606})); // 10 A centred on x 136
    EXPECT_EQ(texts[1].flags, DT_CENTER);
    // The label ends at x 39, the outer end of the tick, and reaches 45 pixels up and down from y
    // 577.
    EXPECT_EQ(texts[7].rect, (CRect{-6, 532, 39, 622})); // 0.01 s centred on y 577
    EXPECT_EQ(texts[14].colour, (Colour{255, 0, 0}));
    auto ticks = dc.OfKind(Kind::Line);
    // Just the reference times get ticks here; those of the decades come from DrawGrid.
    ASSERT_EQ(ticks.size(), 4u);
    int oneHour = layout.TimeToY(3600.0);
    EXPECT_EQ(ticks[0].points, (std::vector<CPoint>{{45, oneHour}, {39, oneHour}}));
    EXPECT_EQ(dc.GetTextColor(), kBlack);
}

TEST_F(Axes, ReferenceTimesAreBlackWithoutColour)
{
    CGraphAxes(layout).DrawAxisLabels(dc, false);
    EXPECT_EQ(dc.OfKind(Kind::Text).back().colour, kBlack);
}

TEST_F(Axes, LabelTablesReturnEmptyOutsideTheirDecades)
{
    EXPECT_STREQ(CGraphAxes::CurrentDecadeLabel(-2), "10mA");
    // The argument is a power of ten in amperes: -2 is 10 mA and 6 is 1 MA, so 7 has no label
    // either.
    EXPECT_STREQ(CGraphAxes::CurrentDecadeLabel(-3), "");
    EXPECT_STREQ(CGraphAxes::CurrentDecadeLabel(7), "");
    EXPECT_STREQ(CGraphAxes::TimeDecadeLabel(-1), "");
}

TEST_F(PrintedAxes, FrameWidthFollowsTheResolution)
{
    // The layout still comes from the fixture's 96 dpi context; the 600 dpi of the context drawn
    // on decides the pen width.
    CRecordingDC paper(DeviceCaps{600, 600, 6849, 4791, true});
    CGraphAxes(layout).DrawPlotFrame(paper);
    auto frame = paper.OfKind(Kind::Polyline);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].pen.width, 18);
    // The outline ends where it began, so the frame is closed.
    EXPECT_EQ(frame[0].points.front(), frame[0].points.back());
}

} // namespace
