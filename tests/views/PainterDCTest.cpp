#include "views/PainterDC.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

class PainterPixels : public testing::Test {
protected:
    PainterPixels() : image(40, 30, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
    }
    template <typename Draw> void Paint(Draw draw)
    {
        QPainter painter(&image);
        CPainterDC dc(painter, DeviceCaps{96, 96, 40, 30, false});
        draw(dc);
    }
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
    EXPECT_EQ(At(21, 10), 0xFFFFFFu);
    EXPECT_EQ(At(12, 11), 0xFFFFFFu);
}

TEST_F(PainterPixels, RectanglesLeaveOutRightAndBottom)
{
    Paint([](CDC& dc) {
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
        int height = dc.DrawText("0\xB7" "4 sec", box, DT_CALCRECT | DT_SINGLELINE);
        EXPECT_EQ(box.left, 3);
        EXPECT_EQ(box.top, 4);
        EXPECT_GT(box.Width(), 20);
        EXPECT_EQ(box.Height(), height);
        EXPECT_GE(height, 10);
    });
}

TEST_F(PainterPixels, SingleLineTextIsCutAtItsBoxAndTheClipHolds)
{
    auto inked = [&](int left, int right) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = left; x < right; ++x)
                count += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
        return count;
    };
    // Twice, as a line drawn before may come back another way.
    for (int paint = 0; paint < 2; ++paint) {
        image.fill(Qt::white);
        Paint([](CDC& dc) {
            CRect box{2, 2, 15, 14};
            CRect measured{2, 2, 2, 2};
            int height = dc.DrawText("WWWWWWWW", measured, DT_CALCRECT | DT_SINGLELINE);
            EXPECT_EQ(dc.DrawText("WWWWWWWW", box, DT_LEFT | DT_SINGLELINE), height);
            CRect lower{2, 16, 40, 28};
            dc.SetClipRect(CRect{0, 0, 8, 30});
            dc.DrawText("WWWWWWWW", lower, DT_LEFT | DT_SINGLELINE);
            dc.FillRect(CRect{30, 0, 40, 4}, Colour{0, 0, 0});
        });
        EXPECT_GT(inked(2, 15), 10) << paint;
        EXPECT_EQ(inked(15, 30), 0) << paint;
        EXPECT_EQ(inked(30, 40), 0) << paint; // the clip is in force after the text
    }
}

} // namespace
