/*
 * A printer counts as colour when its palette size, or without a palette its bits per pixel times
 * planes, exceeds 8 and no monochrome setting overrules it.
 */
#include "views/PrinterColour.h"

namespace {

constexpr int kMonochromeSetting = 1;

} // namespace

bool IsColourPrinter(const PrinterColourInfo& p)
{
    long long colours = p.hasPalette ? p.paletteSize : static_cast<long long>(p.bitsPerPixel) * p.planes;
    if (colours <= 8)
        return false;
    return !p.settingsColour || *p.settingsColour != kMonochromeSetting;
}
