#include "app/HlsColour.h"

#include <gtest/gtest.h>

namespace {

using Rgb = CHlsColour::Rgb;

TEST(HlsColourTest, FromRgb)
{
    const struct {
        Rgb rgb;
        CHlsColour hls;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{255, 255, 255}, {0, 239, 0}},
        {{128, 128, 128}, {0, 119, 0}},
        {{255, 0, 0}, {0, 119, 239}},
        {{0, 255, 0}, {79, 119, 239}},
        {{0, 0, 255}, {159, 119, 239}},
        {{255, 0, 128}, {221, 119, 239}},  // red highest, hue below 0 wraps round
        {{10, 36, 106}, {148, 54, 197}},
    };
    for (const auto& c : cases) {
        const CHlsColour hls = CHlsColour::FromRgb(c.rgb);
        EXPECT_EQ(hls, c.hls) << c.rgb.red << "," << c.rgb.green << "," << c.rgb.blue << " gave " << hls.hue << ","
                              << hls.lightness << "," << hls.saturation;
    }
}

TEST(HlsColourTest, ToRgb)
{
    const struct {
        CHlsColour hls;
        Rgb rgb;
    } cases[] = {
        {{0, 120, 0}, {128, 128, 128}},
        {{0, 239, 0}, {255, 255, 255}},
        {{0, 119, 239}, {253, 0, 0}},
        {{80, 119, 239}, {0, 253, 2}},
        {{160, 119, 239}, {4, 0, 253}},
        {{148, 54, 197}, {10, 37, 105}},
        {{148, -8, 200}, {0, 0, 0}},    // faded below black
        {{148, 100, -4}, {106, 106, 106}},
    };
    for (const auto& c : cases) {
        const Rgb rgb = c.hls.ToRgb();
        EXPECT_EQ(rgb, c.rgb) << c.hls.hue << "," << c.hls.lightness << "," << c.hls.saturation << " gave "
                              << rgb.red << "," << rgb.green << "," << rgb.blue;
    }
}

} // namespace
