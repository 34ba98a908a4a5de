// Hue, lightness and saturation on the 0..239 scale that the system colour
// picker uses, and back. The main window's background shades the caption
// colour with these steps, so the same inputs must give the same stripes.
#pragma once

#include <cstdint>

struct CHlsColour {
    int hue = 0;         // 0..239
    int lightness = 0;   // 0..239
    int saturation = 0;  // 0..239

    bool operator==(const CHlsColour&) const = default;

    struct Rgb {
        int red = 0;
        int green = 0;
        int blue = 0;
        bool operator==(const Rgb&) const = default;
    };

    static CHlsColour FromRgb(Rgb rgb);
    // Lightness and saturation below 0 count as 0, so a long gradient fades
    // to black instead of wrapping into stray colours.
    Rgb ToRgb() const;
};
