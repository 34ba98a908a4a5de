/*
 * Checks the splitting of a polyline into separate dashes and their drawing with a solid pen.
 * Dashes walks the corners with alternating on and off lengths, and Draw picks the pattern from
 * the selected pen.
 */
#include "testsupport/RecordingDC.h"
#include "views/DashedPolyline.h"

#include <gtest/gtest.h>

namespace {

using Points = std::vector<CPoint>;

TEST(DashedPolyline, PatternRunsOnAroundCorners)
{
    // 11 on, 5 off along a corner at (8, 0): the first dash turns the corner.
    auto dashes = CDashedPolyline::Dashes({{0, 0}, {8, 0}, {8, 30}}, {11, 5});
    ASSERT_EQ(dashes.size(), 3u);
    // 8 pixels are used up to the corner, which leaves 3 of the 11 for the next side. The gap then
    // ends at y 8, and the last dash is cut to 6 pixels by the end of the line.
    EXPECT_EQ(dashes[0], (Points{{0, 0}, {8, 0}, {8, 3}}));
    EXPECT_EQ(dashes[1], (Points{{8, 8}, {8, 19}}));
    EXPECT_EQ(dashes[2], (Points{{8, 24}, {8, 30}}));
}

TEST(DashedPolyline, EndsWithThePenUpOrDown)
{
    // Pixel 14 lies in the gap from 11 to 16, so no second dash starts and no empty piece is
    // returned.
    EXPECT_EQ(CDashedPolyline::Dashes({{0, 0}, {14, 0}}, {11, 5}), (std::vector<Points>{{{0, 0}, {11, 0}}}));
    EXPECT_EQ(CDashedPolyline::Dashes({{0, 0}, {20, 0}}, {11, 5}),
              (std::vector<Points>{{{0, 0}, {11, 0}}, {{16, 0}, {20, 0}}}));
    EXPECT_TRUE(CDashedPolyline::Dashes({}, {3, 5}).empty());
}

TEST(DashedPolyline, DrawsDashesSolidAndRestoresThePen)
{
    struct Case {
        PenStyle style;
        int dpi;
        size_t pieces;
    } cases[] = {
        {PenStyle::Solid, 96, 1}, {PenStyle::Dash, 96, 4}, {PenStyle::Dot, 96, 8},
        {PenStyle::DashDotDot, 96, 6}, {PenStyle::Dash, 600, 1},
    };
    for (const Case& c : cases) {
        CRecordingDC dc(DeviceCaps{c.dpi, c.dpi, 800, 600, true});
        Pen dashed{c.style, 2, kBlack, false, false};
        dc.SelectPen(dashed);
        CDashedPolyline::Draw(dc, {{0, 0}, {60, 0}});
        auto lines = dc.OfKind(DrawnPrimitive::Kind::Polyline);
        EXPECT_EQ(lines.size(), c.pieces) << static_cast<int>(c.style) << " at " << c.dpi;
        EXPECT_EQ(lines[0].pen.style, PenStyle::Solid);
        EXPECT_EQ(dc.GetPen(), dashed);
    }
}

} // namespace
