// Whether a printer prints in colour, from what its driver reports: the
// number of colours it can show and the colour choice of the print settings.
#pragma once

#include <optional>

struct PrinterColourInfo {
    bool hasPalette = false;
    int paletteSize = 0;
    int bitsPerPixel = 1;
    int planes = 1;
    // The print settings' colour field (1 monochrome, 2 colour) when they carry one.
    std::optional<int> settingsColour;
};

bool IsColourPrinter(const PrinterColourInfo& printer);
