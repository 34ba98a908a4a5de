// The relay's operate times against IEC 60255-151: t = TMS k / ((I/Is)^a - 1).
#include "CurveChecks.h"
#include "DemoDevice.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

const char* const kRelay = "Lumet/Family/Relay/LR 151.fam";

// Keypad positions of the settings the tests use.
constexpr int kPickUpOne = 18;    // Is = 1.0 x CT
// Pick-up and multiplier are passed as keypad positions, not values, so a change to the relay's
// list of settings shifts what these numbers select.
constexpr int kPickUpHalf = 8;    // Is = 0.5 x CT
constexpr int kMultiplierOne = 39; // TMS = 1.0
constexpr int kMultiplierHalf = 19;

// One row per curve: the constants for the formula and the rounded times to compare with it, so a
// mistyped constant shows up against the table.
struct Curve {
    const char* name;
    double k;
    double a;
    std::array<double, 5> published; // at 2, 3, 5, 10 and 20 x Is, TMS 1
};

// Pairs by index with Curve::published, so both must keep the same order and length.
const std::array<double, 5> kMultiples = {2, 3, 5, 10, 20};
// The row index is also the CURVE position the tests set, and row 0 supplies the expected times of
// the earth-fault element.
const Curve kCurves[] = {
    {"standard inverse", 0.14, 0.02, {10.029, 6.302, 4.280, 2.971, 2.267}},
    {"very inverse", 13.5, 1, {13.5, 6.75, 3.375, 1.5, 0.711}},
    {"extremely inverse", 80, 2, {26.667, 10.0, 3.333, 0.808, 0.201}},
    {"long-time inverse", 120, 1, {120, 60, 30, 13.333, 6.316}},
};

// Needs a multiple above 1, since the divisor is zero at 1. Extremely inverse at 3 x Is gives 80 /
// (9 - 1) = 10 s.
double Standard(const Curve& curve, double multiple, double tms)
{
    return tms * curve.k / (std::pow(multiple, curve.a) - 1.0);
}

// Leaves CURVE as a new device has it; the transformer ratio test relies on that being standard
// inverse.
DemoDevice RelayAt(const std::string& ct, int pickUp, int multiplier)
{
    DemoDevice relay(kRelay, ct);
    relay.SetPosition("IS", pickUp);
    relay.SetPosition("TMS", multiplier);
    return relay;
}

} // namespace

TEST(RelayCurveTest, EveryCurveMatchesTheStandardWithinATenthOfAPercent)
{
    DemoDevice relay = RelayAt("400", kPickUpOne, kMultiplierOne);
    for (int c = 0; c < 4; ++c) {
        relay.SetPosition("CURVE", c);
        for (size_t m = 0; m < kMultiples.size(); ++m) {
            SCOPED_TRACE(std::string(kCurves[c].name) + " at " + std::to_string(kMultiples[m]) + " x Is");
            double t = relay.At(kMultiples[m] * 400.0, "T");
            double expected = Standard(kCurves[c], kMultiples[m], 1.0);
            // The tolerance is relative because the times run from about 0.2 s to 120 s. The check
            // after it adds 0.0005, half a unit of the last printed decimal: 80 / 399 = 0.2005 is
            // printed as 0.201.
            EXPECT_NEAR(t, expected, 0.001 * expected);
            // The published tables give three decimals.
            EXPECT_NEAR(t, kCurves[c].published[m], 0.0005 + 0.001 * expected);
        }
    }
}

TEST(RelayCurveTest, MultiplierScalesAndPickUpShiftsTheCurve)
{
    DemoDevice relay = RelayAt("400", kPickUpHalf, kMultiplierHalf); // Is = 200 A, TMS 0.5
    for (int c = 0; c < 4; ++c) {
        relay.SetPosition("CURVE", c);
        for (double multiple : kMultiples) {
            double expected = Standard(kCurves[c], multiple, 0.5);
            EXPECT_NEAR(relay.At(multiple * 200.0, "T"), expected, 0.001 * expected) << kCurves[c].name << multiple;
        }
    }
    EXPECT_DOUBLE_EQ(relay.Get("IMIN"), 200.0);
}

TEST(RelayCurveTest, OperatesFromOnePointOneAndHoldsAboveTwentyTimesPickUp)
{
    DemoDevice relay = RelayAt("400", kPickUpOne, kMultiplierOne);
    for (int c = 0; c < 4; ++c) {
        relay.SetPosition("CURVE", c);
        SCOPED_TRACE(kCurves[c].name);
        EXPECT_EQ(relay.At(1.09 * 400.0, "T"), kNotSet);
        EXPECT_NEAR(relay.At(1.11 * 400.0, "T"), Standard(kCurves[c], 1.11, 1.0), 0.001 * Standard(kCurves[c], 1.11, 1.0));
        // Beyond 20 x Is the time stays put: very inverse holds 13.5 / 19 = 0.711 s at 50 x Is,
        // where the formula would give 0.276 s.
        EXPECT_DOUBLE_EQ(relay.At(50 * 400.0, "T"), relay.At(20 * 400.0, "T"));
    }
}

TEST(RelayCurveTest, CurrentTransformerRatioSetsThePrimaryPickUp)
{
    DemoDevice small = RelayAt("100", kPickUpOne, kMultiplierOne);
    DemoDevice large = RelayAt("1600", kPickUpOne, kMultiplierOne);
    EXPECT_DOUBLE_EQ(small.At(5 * 100.0, "T"), large.At(5 * 1600.0, "T"));
    // Get reads T at the current that At set just before, here 5 x Is.
    EXPECT_NEAR(small.Get("T"), Standard(kCurves[0], 5, 1.0), 0.001 * Standard(kCurves[0], 5, 1.0));
}

TEST(RelayCurveTest, EarthFaultElementIsStandardInverseOnItsOwnSettings)
{
    DemoDevice relay = RelayAt("400", kPickUpOne, kMultiplierOne);
    relay.SetPosition("IE", 3);   // 0.2 x CT: 80 A
    relay.SetPosition("TMSE", 3); // 0.1
    for (double multiple : kMultiples) {
        double expected = Standard(kCurves[0], multiple, 0.1);
        EXPECT_NEAR(relay.At(multiple * 80.0, "TE"), expected, 0.001 * expected) << multiple;
    }
    // 1.05 x the pick-up lies below the 1.1 x from which the element gives a time.
    EXPECT_EQ(relay.At(1.05 * 80.0, "TE"), kNotSet);
    EXPECT_EQ(relay.Get("T"), kNotSet); // 84 A is far below the phase pick-up
    EXPECT_DOUBLE_EQ(relay.Get("IMINE"), 80.0);
}
