/*
 * Draws through CPainterDC into a small white image and checks single pixels, so that the edges of
 * lines, rectangles, clips and texts are settled exactly. Each test passes its drawing to Paint
 * and reads the result with At once the painter is gone. The text tests instead compare boxes
 * measured with DT_CALCRECT or count dark pixels, which keeps them independent of the font's exact
 * shapes.
 */
#include "views/PainterDC.h"
#include "views/QtText.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

namespace {

class PainterPixels : public testing::Test {
protected:
    PainterPixels() : image(40, 30, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
    }
    // The painter lives only inside this call, so its drawing is finished before a test reads the
    // image. The size in the caps matches the image, 40 by 30.
    template <typename Draw> void Paint(Draw draw)
    {
        QPainter painter(&image);
        CPainterDC dc(painter, DeviceCaps{96, 96, 40, 30, false});
        draw(dc);
    }
    // Masks off the alpha byte, which is 0xFF in this format, so white compares as 0xFFFFFF.
    QRgb At(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }

    QImage image;
};

TEST_F(PainterPixels, CosmeticLineCoversBothEnds)
{
    Paint([](CDC& dc) {
        dc.SelectPen(Pen{PenStyle::Solid, 1, Colour{128, 128, 128}, true, false});
        dc.MoveTo({5, 10});
        dc.LineTo({20, 10});
    });
    EXPECT_EQ(At(5, 10), 0x808080u);
    EXPECT_EQ(At(20, 10), 0x808080u);
    // The line ends on pixel 20 itself, and the pixels at 21 and in the row below stay white, so
    // it is one pixel thick.
    EXPECT_EQ(At(21, 10), 0xFFFFFFu);
    EXPECT_EQ(At(12, 11), 0xFFFFFFu);
}

TEST_F(PainterPixels, RectanglesLeaveOutRightAndBottom)
{
    Paint([](CDC& dc) {
        // Edges 2 to 6 fill pixels 2 to 5. In the same way the outline of the rectangle from 10 to
        // 20 lies on 10 and 19.
        dc.FillRect(CRect{2, 2, 6, 6}, Colour{255, 0, 0});
        dc.SelectBrush(Brush{false, Colour{0, 0, 255}});
        dc.Rectangle(CRect{10, 10, 20, 20});
    });
    EXPECT_EQ(At(5, 5), 0xFF0000u);
    EXPECT_EQ(At(6, 5), 0xFFFFFFu);
    EXPECT_EQ(At(10, 10), 0x000000u); // outline in the black default pen
    EXPECT_EQ(At(19, 19), 0x000000u);
    EXPECT_EQ(At(20, 15), 0xFFFFFFu);
    EXPECT_EQ(At(15, 15), 0x0000FFu);
}

// Edges worked out from values in files may lie anywhere in the int range;
// a rectangle from one end to the other still has a size and still covers
// the target.
TEST_F(PainterPixels, RectanglesAcrossTheWholeIntRangeCoverTheTarget)
{
    constexpr int kLow = std::numeric_limits<int>::min();
    constexpr int kHigh = std::numeric_limits<int>::max();
    const CRect everything{kLow, kLow, kHigh, kHigh};
    // The true distance is 2^32 - 1, which no int holds, so the size stops at the highest int
    // instead of wrapping to -1.
    EXPECT_EQ(everything.Width(), kHigh);
    EXPECT_EQ(everything.Height(), kHigh);
    Paint([&](CDC& dc) {
        dc.SetClipRect(everything);
        dc.FillRect(everything, Colour{255, 0, 0});
        dc.FillRect(CRect{20, kLow, kHigh, kHigh}, Colour{0, 0, 255});
        dc.SelectBrush(Brush{false, Colour{0, 128, 0}});
        // Its top edge at 20 is the only one inside the image, so the bottom row shows the brush
        // and not the outline.
        dc.Rectangle(CRect{kLow, 20, kHigh, kHigh});
    });
    EXPECT_EQ(At(0, 0), 0xFF0000u);
    EXPECT_EQ(At(39, 0), 0x0000FFu);
    EXPECT_EQ(At(0, 29), 0x008000u);
    EXPECT_EQ(At(39, 29), 0x008000u);
}

TEST_F(PainterPixels, ClipKeepsDrawingInside)
{
    Paint([](CDC& dc) {
        dc.SetClipRect(CRect{0, 0, 10, 30});
        dc.FillRect(CRect{0, 0, 40, 30}, Colour{0, 128, 0});
        dc.ClearClip();
    });
    EXPECT_EQ(At(9, 3), 0x008000u);
    EXPECT_EQ(At(10, 3), 0xFFFFFFu);
}

TEST_F(PainterPixels, MeasuredTextKeepsItsCorner)
{
    Paint([](CDC& dc) {
        CRect box{3, 4, 3, 4};
        // The literal is split because a hex escape takes every hex digit that follows and would
        // swallow the 4.
        int height = dc.DrawText("0\xB7" "4 sec", box, DT_CALCRECT | DT_SINGLELINE);
        EXPECT_EQ(box.left, 3);
        EXPECT_EQ(box.top, 4);
        EXPECT_GT(box.Width(), 20);
        EXPECT_EQ(box.Height(), height);
        EXPECT_GE(height, 10);
    });
}

// Texts come from files in any length, and a paint lays out every text it
// draws: beyond what any line or box can show, the rest is not laid out.
TEST_F(PainterPixels, TextBeyondWhatAnyBoxShowsIsNotLaidOut)
{
    Paint([](CDC& dc) {
        const std::string longest(kLongestShownText, 'W');
        for (unsigned flags : {unsigned{DT_SINGLELINE}, unsigned{DT_WORDBREAK}}) {
            CRect shown{0, 0, 400, 0};
            CRect longer{0, 0, 400, 0};
            dc.DrawText(longest, shown, DT_CALCRECT | flags);
            // Twice the longest text measures the same as the longest one, both on a single line
            // and wrapped.
            dc.DrawText(longest + std::string(longest.size(), 'W'), longer, DT_CALCRECT | flags);
            EXPECT_EQ(longer.Width(), shown.Width()) << flags;
            EXPECT_EQ(longer.Height(), shown.Height()) << flags;
        }
    });
}

TEST_F(PainterPixels, SingleLineTextIsCutAtItsBoxAndTheClipHolds)
{
    // Counts only clearly dark pixels, so the pale edges of smoothed letters are left out.
    auto inked = [&](int left, int right) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = left; x < right; ++x)
                count += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
        return count;
    };
    // Twice, as a line drawn before may come back another way.
    for (int paint = 0; paint < 2; ++paint) {
        // Wiped for each pass, so the second count does not include ink from the first.
        image.fill(Qt::white);
        Paint([](CDC& dc) {
            // The box is 13 pixels wide, far less than eight letters need, so ink from 15 on would
            // mean the text was not cut.
            CRect box{2, 2, 15, 14};
            CRect measured{2, 2, 2, 2};
            int height = dc.DrawText("WWWWWWWW", measured, DT_CALCRECT | DT_SINGLELINE);
            EXPECT_EQ(dc.DrawText("WWWWWWWW", box, DT_LEFT | DT_SINGLELINE), height);
            CRect lower{2, 16, 40, 28};
            dc.SetClipRect(CRect{0, 0, 8, 30});
            dc.DrawText("WWWWWWWW", lower, DT_LEFT | DT_SINGLELINE);
            // Lies wholly outside the clip, so it would show up only if drawing the text had
            // dropped the clip.
            dc.FillRect(CRect{30, 0, 40, 4}, Colour{0, 0, 0});
        });
        EXPECT_GT(inked(2, 15), 10) << paint;
        EXPECT_EQ(inked(15, 30), 0) << paint;
        EXPECT_EQ(inked(30, 40), 0) << paint; // the clip is in force after the text
    }
}

} // namespace
