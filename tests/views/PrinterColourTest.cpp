#include "views/PrinterColour.h"

#include <gtest/gtest.h>

namespace {

TEST(PrinterColour, FromColourCountAndSettings)
{
    struct Case {
        PrinterColourInfo printer;
        bool colour;
    } cases[] = {
        {{false, 0, 1, 1, std::nullopt}, false},  // 1 bit: monochrome
        {{false, 0, 8, 1, 2}, false},             // 8 colours or fewer
        {{false, 0, 24, 1, std::nullopt}, true},  // no settings: colour
        {{false, 0, 24, 1, 1}, false},            // the user chose monochrome
        {{false, 0, 24, 1, 2}, true},
        {{true, 256, 1, 1, std::nullopt}, true},  // a palette counts its entries
        {{true, 2, 24, 1, 2}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsColourPrinter(c.printer), c.colour) << c.printer.bitsPerPixel << " " << c.printer.paletteSize;
}

} // namespace
