/*
 * Checks the pieces that make up a row of the study list: its text lines, its symbol and its
 * warning icons. The text tests fill in study items and compare the lines and top offset that
 * Describe returns. The symbol and icon tests draw into a recording context and compare the
 * recorded shapes, pens and brushes. Coordinates are therefore exact, and moving a symbol by one
 * unit fails a test.
 */
#include "testsupport/TestDevices.h"

#include "study/BusbarInstance.h"
#include "study/BusbarTOInstance.h"
#include "study/CableInstance.h"
#include "study/MSBInstance.h"
#include "study/MotorInstance.h"
#include "study/SourceInstance.h"
#include "study/TransformerInstance.h"
#include "testsupport/RecordingDC.h"
#include "views/ItemSymbols.h"
#include "views/StudyListText.h"
#include "views/WarningIcons.h"

#include <gtest/gtest.h>

namespace {

using Kind = DrawnPrimitive::Kind;
using test_devices::MakeDevice;
using Lines = std::vector<std::string>;

TEST(StudyListText, DeviceLines)
{
    auto device = MakeDevice("Device 1", CDevice::kindMccb, true, {{"T", "1", false}});
    // An Icu that has not been set reads as Unknown rather than as 0.0kA.
    EXPECT_EQ(CStudyListText::Describe(*device, false).lines,
              (Lines{"Device 1 - 400V", "Maker - Family", "Pscc is 0.0kA, Icu is Unknown"}));
    // The name now appears as a rating before the voltage, and amperes become kiloamperes with one
    // decimal: 1234 reads 1.2kA. The second argument of Describe swaps Pscc for Ief.
    device->m_strDeviceName = "63";
    device->m_dIcu = 50000.0;
    device->m_dIef = 1234.0;
    RowText row = CStudyListText::Describe(*device, true);
    EXPECT_EQ(row.lines, (Lines{"Device 1 - 63A@400V", "Maker - Family", "Ief is 1.2kA, Icu is 50.0kA"}));
    EXPECT_EQ(row.top, 0);
}

TEST(StudyListText, NetworkItemLines)
{
    CCableInstance cable;
    cable.m_strReference = "C1";
    cable.m_dSize = 95.0;
    cable.m_nParallel = 2;
    cable.m_strConductor = "XLPE/SWA";
    cable.m_dLength = 25.0;
    cable.m_strCableText = "Tray";
    // The copy keeps m_nParallel at 2, yet its line reads "3 x 1c": an arrangement text takes the
    // place of the parallel count. The size drops a needless decimal, giving 95 but 2.5.
    CCableInstance thin = cable;
    thin.m_dSize = 2.5;
    thin.m_strArrangement = "3 x 1c";
    CMotorInstance motor;
    motor.m_strReference = "M1";
    motor.m_dRating = 7500.0;
    motor.m_nStartingMethod = CMotorInstance::kStarDelta;
    CMotorInstance unknownMethod = motor;
    // Without a known starting method the whole detail goes, rating included, and only the
    // reference is left.
    unknownMethod.m_nStartingMethod = -1;
    CTransformerInstance transformer;
    transformer.m_strReference = "TX1";
    transformer.m_strDescription = "Dyn11";
    CSourceInstance source;
    CBusbarInstance busbar;
    busbar.m_strReference = "BB1";
    busbar.m_strText1 = "Cu";
    busbar.m_strText2 = "4P";
    busbar.m_strText3 = "IP54";
    busbar.m_nRating = 800;
    CMSBInstance msb;
    msb.m_strReference = "MSB";

    // top moves short texts down: three lines start at 0, two at 5 and one at 10. The source's
    // empty second line counts as a line, so its top is 5. For an earth fault the source leaves
    // out its Pscc.
    struct Case {
        const CObject* item;
        bool earthFault;
        Lines lines;
        int top;
    } cases[] = {
        {&cable, false, {"C1 - 2 x 95sqmm, XLPE/SWA, 25.0m", "Tray"}, 5},
        {&thin, false, {"C1 - 3 x 1c 2.5sqmm, XLPE/SWA, 25.0m", "Tray"}, 5},
        {&motor, false, {"M1 - 7.5kW, Star-Delta"}, 10},
        {&unknownMethod, false, {"M1"}, 10},
        {&transformer, false, {"TX1 - 11000V/400V, 1000kVA", "Dyn11"}, 5},
        {&source, false, {"Source - 11000V, Pscc is 13.1kA", ""}, 5},
        {&source, true, {"Source - 11000V", ""}, 5},
        {&busbar, false, {"BB1", "Cu 4P IP54 - 800A"}, 5},
        {&msb, false, {"MSB"}, 10},
    };
    for (const Case& c : cases) {
        RowText row = CStudyListText::Describe(*c.item, c.earthFault);
        EXPECT_EQ(row.lines, c.lines) << c.lines[0];
        EXPECT_EQ(row.top, c.top) << c.lines[0];
    }
}

TEST(ItemSymbols, DeviceKinds)
{
    auto fuse = MakeDevice("F1", CDevice::kindFuse, true, {});
    auto breaker = MakeDevice("B1", CDevice::kindMccb, true, {});
    auto relay = MakeDevice("R1", CDevice::kindRelay, false, {});
    EXPECT_EQ(CItemSymbols::SymbolOf(*fuse), CItemSymbols::DeviceSymbol::Fuse);
    EXPECT_EQ(CItemSymbols::SymbolOf(*breaker), CItemSymbols::DeviceSymbol::Breaker);
    EXPECT_EQ(CItemSymbols::SymbolOf(*relay), CItemSymbols::DeviceSymbol::Relay);

    CRecordingDC dc;
    CItemSymbols::Draw(dc, {100, 200}, *fuse, nullptr);
    auto body = dc.OfKind(Kind::Rectangle);
    ASSERT_EQ(body.size(), 1u);
    // The body is placed relative to the given origin: from (100, 200) it starts 4 across and 7
    // down, and is 6 wide and 20 high.
    EXPECT_EQ(body[0].rect, (CRect{104, 207, 110, 227}));
    EXPECT_TRUE(body[0].brush.hollow);
    EXPECT_TRUE(body[0].pen.flatEnds);
}

TEST(ItemSymbols, CableTicksPerPhaseAndThickBusbarLinks)
{
    CCableInstance cable;
    // Two phases must give two ticks.
    cable.m_nPhases = 2;
    CRecordingDC dc;
    CItemSymbols::Draw(dc, {0, 0}, cable, nullptr);
    auto ticks = dc.OfKind(Kind::Polyline);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[1].points, (std::vector<CPoint>{{4, 15}, {7, 14}, {10, 13}}));

    CBusbarTOInstance teeOff;
    CBusbarInstance busbar;
    // Both list elements are cast to one pointer type because the braced list must deduce a single
    // element type.
    for (const CObject* next : {static_cast<const CObject*>(&busbar), static_cast<const CObject*>(nullptr)}) {
        CRecordingDC out;
        CItemSymbols::Draw(out, {0, 0}, teeOff, next);
        // The last line drawn is the link towards the next item: 3 wide when a busbar follows, 1
        // when nothing does.
        EXPECT_EQ(out.OfKind(Kind::Line).back().pen.width, next ? 3 : 1);
    }
}

TEST(WarningIcons, OneShapePerBitInItsStyleColour)
{
    CRecordingDC dc;
    // Bits 1, 4 and 16 are set, so exactly three shapes are expected, recorded from the lowest bit
    // up.
    CWarningIcons::Draw(dc, 33, 0, 1 | 4 | 16, true);
    ASSERT_EQ(dc.Primitives().size(), 3u);
    // The triangle's points lie around the given position: x 33 is its right corner, and its base
    // is at y 30.
    EXPECT_EQ(dc.Primitives()[0].points, (std::vector<CPoint>{{26, 30}, {33, 30}, {29, 23}}));
    EXPECT_EQ(dc.Primitives()[0].brush.colour, (Colour{255, 0, 0}));
    EXPECT_EQ(dc.Primitives()[1].brush.colour, (Colour{255, 208, 64}));
    EXPECT_EQ(dc.Primitives()[2].kind, Kind::Ellipse);
    CRecordingDC mono;
    // With the last argument false, the icon for bit 2 is filled black.
    CWarningIcons::Draw(mono, 33, 0, 2, false);
    EXPECT_EQ(mono.Primitives()[0].brush.colour, kBlack);
    EXPECT_STREQ(CWarningIcons::NoteText(1, true), "Ief Exceeds Fault Capacity.");
}

} // namespace
