#include "app/MdiClient.h"

#include "app/HlsColour.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using Rgb = CHlsColour::Rgb;

TEST(MdiClientTest, StripesDarkenDownTheBackground)
{
    const QColor caption(10, 36, 106);
    const CHlsColour hue = CHlsColour::FromRgb({10, 36, 106});
    for (int index : {0, 1, 13, 27}) {
        const Rgb expected = CHlsColour{hue.hue, 220 - 8 * index, 220 - 2 * index}.ToRgb();
        EXPECT_EQ(CMdiClient::StripeColour(caption, index), QColor(expected.red, expected.green, expected.blue));
    }
    EXPECT_EQ(CMdiClient::StripeColour(caption, 28), QColor(0, 0, 0));
    EXPECT_EQ(CMdiClient::StripeColour(caption, 90), QColor(0, 0, 0));
}

TEST(MdiClientTest, TheBackgroundIsPaintedInStripesFromTheTop)
{
    CMdiClient area;
    QPalette palette = area.palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 36, 106));
    area.setPalette(palette);
    area.resize(200, 120);
    area.show();
    const QImage image = area.viewport()->grab().toImage();
    for (int y : {0, 1, 2, 3, 30, 54, 55, 56, 100}) {
        const QColor expected = CMdiClient::StripeColour(QColor(10, 36, 106), y / CMdiClient::kStripeHeight);
        EXPECT_EQ(image.pixelColor(5, y), expected) << y;
        EXPECT_EQ(image.pixelColor(190, y), expected) << y;
    }
}

} // namespace
