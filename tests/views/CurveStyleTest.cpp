/*
 * Checks which pen a curve gets, by colour in colour mode and by dash pattern otherwise, and how
 * its index follows from the device's line in the combo.
 */
#include "views/CurveStyle.h"

#include "study/MainDoc.h"
#include "study/StudyCombos.h"

#include <gtest/gtest.h>

namespace {

TEST(CurveStyle, ColoursOnScreenAndDashesOnMonochromePaper)
{
    EXPECT_EQ(GetCurveStyle(0, true), (CurveStyle{Colour{255, 0, 0}, PenStyle::Solid}));
    EXPECT_EQ(GetCurveStyle(11, true), (CurveStyle{Colour{0, 192, 0}, PenStyle::Solid}));
    // The colours repeat after 12 entries and the pen styles below after 5, so any two devices
    // that far apart look alike.
    EXPECT_EQ(GetCurveStyle(12, true), GetCurveStyle(0, true));
    const PenStyle cycle[] = {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot,
                              PenStyle::DashDotDot, PenStyle::Solid};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(GetCurveStyle(n, false), (CurveStyle{kBlack, cycle[n]})) << n;
    // The fill lies four fifths of the way to white, rounded down: 64 gives 216.8, so 216.
    EXPECT_EQ(BandFillColour(Colour{64, 128, 255}), (Colour{216, 229, 255}));
}

TEST(CurveStyle, IndexIsTheDevicesLineInTheDeviceList)
{
    CStudyCombos combos;
    CMainDoc doc(&combos);
    combos.device.AddString("F1", 3);
    combos.device.AddString("B1", 5);
    EXPECT_EQ(GetCurveStyleIndex(doc, 5), 1);
    EXPECT_EQ(GetCurveStyleIndex(doc, 3), 0);
    // A device missing from the list gets index 0, the same as the first line.
    EXPECT_EQ(GetCurveStyleIndex(doc, 4), 0);
}

} // namespace
