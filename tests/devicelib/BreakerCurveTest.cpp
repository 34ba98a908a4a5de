// Miniature breakers against IEC 60898-1 and the moulded-case breaker against
// IEC 60947-2, at the currents the standards test.
#include "CurveChecks.h"
#include "DemoDevice.h"
#include "DemoLibrary.h"

#include "library/KeypadEntry.h"
#include "library/ValueList.h"
#include "library/ValueRange.h"

#include <gtest/gtest.h>

namespace {

// One breaker type with its two test multiples. Between them the instantaneous release may act or
// not, so nothing is checked there.
struct McbType {
    const char* family;
    double holds; // instantaneous: no trip within 0.1 s at this multiple of In
    double trips; // trips within 0.1 s at this one
};

const McbType kMcbTypes[] = {
    {"Vellmark/Family/MCB/VM type B.fam", 3, 5},
    {"Vellmark/Family/MCB/VM type C.fam", 5, 10},
    {"Vellmark/Family/MCB/VM type D.fam", 10, 20},
};
const double kMcbRatings[] = {6, 10, 13, 16, 20, 25, 32, 40, 50, 63};

const char* const kMccb = "Orsina/Family/MCCB/OTM 250.fam";

std::string Name(double rating)
{
    // Library entries are named by whole amperes, so 16.0 must give "16"; to_string on the double
    // itself would give "16.000000".
    return std::to_string(static_cast<int>(rating));
}

} // namespace

TEST(BreakerCurveTest, MiniatureBreakersKeepTheirLimits)
{
    for (const McbType& type : kMcbTypes) {
        for (double in : kMcbRatings) {
            SCOPED_TRACE(std::string(type.family) + " " + Name(in));
            DemoDevice mcb(type.family, Name(in));
            // T_1 is the early edge of the band and T_2 the late one, so limits on holding test
            // T_1 and limits on tripping test T_2. For 16 A the early edge is held to an hour at
            // 18.08 A, the late one at 23.2 A.
            EXPECT_GE(mcb.At(1.13 * in, "T_1"), 3600.0);
            EXPECT_LE(mcb.At(1.45 * in, "T_2"), 3600.0);
            EXPECT_GE(mcb.At(2.55 * in, "T_1"), 1.0);
            // Get passes no current and reads the result of the At call above, at 2.55 times the
            // rating. Keep the two lines together.
            EXPECT_LE(mcb.Get("T_2"), in <= 32 ? 60.0 : 120.0);
            // For type C at 16 A the breaker must hold for 0.1 s at 80 A and trip sooner than that
            // at 160 A.
            EXPECT_GE(mcb.At(type.holds * in, "T_1"), 0.1);
            EXPECT_LT(mcb.At(type.trips * in, "T_2"), 0.1);
            ExpectOrderedFallingBand(mcb, in, 50 * in, "T_1", "T", "T_2");
        }
    }
}

TEST(BreakerCurveTest, MiniatureBreakerCapacityServesItsVoltages)
{
    DemoDevice mcb(kMcbTypes[1].family, "16");
    for (double voltage : {230.0, 400.0}) {
        mcb.Instance().m_dVoltage = voltage;
        // The lookup works from the voltage set just before and leaves its result in m_dIcu; for a
        // voltage the breaker does not cover it returns false.
        ASSERT_TRUE(mcb.Instance().LookupBreakingCapacity());
        EXPECT_EQ(mcb.Instance().m_dIcu, 6000.0);
    }
    mcb.Instance().m_dVoltage = 690.0;
    EXPECT_FALSE(mcb.Instance().LookupBreakingCapacity());
}

TEST(BreakerCurveTest, MouldedCaseSettingsAreARangeAndAList)
{
    DemoDevice mccb(kMccb, "160");
    ASSERT_NE(std::dynamic_pointer_cast<CValueRange>(mccb.Entry("IR").GetDataset(0)->GetAt(0)), nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<CValueList>(mccb.Entry("IM").GetDataset(0)->GetAt(0)), nullptr);
    EXPECT_EQ(mccb.ValueCount("IR"), 7u);
    EXPECT_EQ(mccb.ValueCount("IM"), 6u);
}

TEST(BreakerCurveTest, MouldedCaseBandFollowsEverySetting)
{
    const double in = 160.0;
    DemoDevice mccb(kMccb, "160");
    for (int ir = 0; ir < 7; ++ir) {
        for (int im = 0; im < 6; ++im) {
            mccb.SetPosition("IR", ir);
            mccb.SetPosition("IM", im);
            // Both settings are multiples of the rating, not of each other: the magnetic one is
            // also multiplied by In and does not move with Ir.
            double irAmps = mccb.Get("IR") * in, imAmps = mccb.Get("IM") * in;
            SCOPED_TRACE("Ir " + std::to_string(irAmps) + " A, Im " + std::to_string(imAmps) + " A");
            EXPECT_GE(mccb.At(1.05 * irAmps, "T_1"), 7200.0) << "trips at the conventional non-tripping current";
            EXPECT_LE(mccb.At(1.30 * irAmps, "T_2"), 7200.0) << "holds at the conventional tripping current";
            // The magnetic release has a tolerance of 20 per cent either way. With Im at 1600 A
            // the early edge drops at 1280 A and the late edge at 1920 A, and each is checked just
            // below and at its step.
            EXPECT_GT(mccb.At(0.79 * imAmps, "T_1"), 0.1) << "magnetic release below its tolerance";
            EXPECT_LE(mccb.At(0.8 * imAmps, "T_1"), 0.05);
            EXPECT_GT(mccb.At(1.19 * imAmps, "T_2"), 0.1);
            EXPECT_LE(mccb.At(1.2 * imAmps, "T_2"), 0.05);
            EXPECT_DOUBLE_EQ(mccb.Get("IMIN"), irAmps);
        }
    }
    // The loops leave both settings at their last position. Only IR is moved back, so the band is
    // checked with IM still at position 5.
    mccb.SetPosition("IR", 3);
    ExpectOrderedFallingBand(mccb, in, 100 * in, "T_1", "T", "T_2");
}
