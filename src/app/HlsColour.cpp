/*
 * Converts between RGB bytes and whole-number hue, lightness and saturation, working in fractions
 * of 1 in between. FromRgb and ToRgb both truncate, so a round trip can darken a colour: pure red
 * (255, 0, 0) becomes hue 0, lightness 119, saturation 239, and comes back as (253, 0, 0).
 */
#include "app/HlsColour.h"

#include <algorithm>

namespace {

constexpr double kScale = 239.0;

double HueChannel(double m1, double m2, double hue)
{
    // ToRgb shifts the hue by a third either way, so one turn up or down brings it back into 0..1.
    if (hue < 0.0)
        hue += 1.0;
    if (hue > 1.0)
        hue -= 1.0;
    if (6.0 * hue < 1.0)
        return m1 + (m2 - m1) * 6.0 * hue;
    if (hue < 0.5)
        return m2;
    if (hue < 2.0 / 3.0)
        return m1 + (m2 - m1) * (2.0 / 3.0 - hue) * 6.0;
    return m1;
}

int ToByte(double channel)
{
    return static_cast<int>(channel * 255.0);
}

} // namespace

CHlsColour CHlsColour::FromRgb(Rgb rgb)
{
    const double r = rgb.red / 255.0;
    const double g = rgb.green / 255.0;
    const double b = rgb.blue / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double l = (high + low) / 2.0;
    CHlsColour result;
    result.lightness = static_cast<int>(l * kScale);
    // A grey keeps hue and saturation 0; going on would divide by a zero span.
    if (high == low)
        return result;
    const double span = high - low;
    const double s = l < 0.5 ? span / (high + low) : span / (2.0 - high - low);
    double h = 0.0;
    if (r == high)
        h = (g - b) / span;
    else if (g == high)
        h = 2.0 + (b - r) / span;
    else
        h = 4.0 + (r - g) / span;
    result.hue = static_cast<int>(h * kScale / 6.0);
    // Reds leaning to blue give a negative hue: (255, 0, 128) gives -19, stored as 221.
    if (result.hue < 0)
        result.hue += 240;
    result.saturation = static_cast<int>(s * kScale);
    return result;
}

CHlsColour::Rgb CHlsColour::ToRgb() const
{
    const double l = std::max(lightness, 0) / kScale;
    const double s = std::max(saturation, 0) / kScale;
    if (saturation < 1) {
        const int grey = ToByte(l);
        return {grey, grey, grey};
    }
    const double m2 = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
    const double m1 = 2.0 * l - m2;
    const double h = hue / kScale;
    return {ToByte(HueChannel(m1, m2, h + 1.0 / 3.0)), ToByte(HueChannel(m1, m2, h)),
            ToByte(HueChannel(m1, m2, h - 1.0 / 3.0))};
}
