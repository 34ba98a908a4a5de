#include "study/GradingMargin.h"

#include "study/DeviceInstance.h"
#include "study/MainDoc.h"
#include "study/StudyCombos.h"
#include "study/TransformerInstance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using Curve = std::function<double(double)>;

// Trip times from closed forms, so that the margins can be worked out by hand.
class GradingStudy : public testing::Test {
protected:
    GradingStudy() : doc(&combos) {}

    void AddDevice(const std::string& reference, Curve curve, double pscc = 10000.0)
    {
        auto device = std::make_shared<CDeviceInstance>();
        device->m_strReference = reference;
        device->m_dVoltage = 400.0;
        device->m_dSystemVoltage = 400.0;
        device->m_dPscc = pscc;
        doc.m_items.Add(device);
        curves[reference] = std::move(curve);
    }
    void AddTransformer(int32_t winding)
    {
        auto transformer = std::make_shared<CTransformerInstance>();
        transformer->m_nWinding = winding;
        doc.m_items.Add(transformer);
    }
    CGradingMargin Margin()
    {
        return CGradingMargin(doc, [this](CDeviceInstance& device, bool, const std::vector<double>& currents)
                                       -> std::optional<std::vector<double>> {
            auto curve = curves.find(device.m_strReference);
            if (curve == curves.end() || !curve->second)
                return std::nullopt;
            std::vector<double> times;
            for (double i : currents)
                times.push_back(curve->second(i));
            return times;
        });
    }
    void Grade(const char* upstream, const char* downstream)
    {
        doc.m_strGradeUpstream = upstream;
        doc.m_strGradeDownstream = downstream;
    }

    CStudyCombos combos;
    CMainDoc doc;
    std::map<std::string, Curve> curves;
};

constexpr double kNever = 1e9;

double Fuse(double i)
{
    return std::pow(2000.0 / i, 4);
}

// Thermal trip 3600 (100 / I)^2 s, instantaneous (5 ms) from 1 kA.
double Breaker(double i)
{
    return i >= 1000.0 ? 0.005 : 3600.0 * std::pow(100.0 / i, 2);
}

double StandardInverse(double i, double setting, double multiplier)
{
    double m = i / setting;
    return m > 1.0 ? multiplier * 0.14 / (std::pow(m, 0.02) - 1.0) : kNever;
}

TEST_F(GradingStudy, FuseAboveBreakerClosestAtTheFaultLevel)
{
    // A fuse of (4000 / I)^4 s is within the 100 s ceiling from 1265 A on, where
    // the breaker is instantaneous: the margin is the fuse's own time, least at
    // the 10 kA fault level, (0.4)^4 = 0.0256 s.
    AddDevice("Fuse", [](double i) { return std::pow(4000.0 / i, 4); });
    AddDevice("Breaker", Breaker);
    Grade("Fuse", "Breaker");
    double current = 0.0;
    ASSERT_TRUE(Margin().FindMinimumMargin(current));
    EXPECT_NEAR(current, 10000.0, 1.0);
    doc.m_dMarginCurrent = 10000.0;
    auto times = Margin().ComputeGradingMargin();
    ASSERT_TRUE(times);
    EXPECT_NEAR(times->upstream, 0.0256, 1e-6);
    EXPECT_EQ(times->downstream, 0.0);
}

TEST_F(GradingStudy, FuseCrossingBreakerOnTheThermalCurve)
{
    // margin(I) = 1.6e13 / I^4 - 3.6e7 / I^2 is least at I = 942.81 A, -20.25 s:
    // the fuse (20.25 s) is faster than the breaker (40.50 s) there. The
    // search's first pass is coarse, so it settles within 1 % of that current.
    AddDevice("Fuse", Fuse);
    AddDevice("Breaker", Breaker);
    Grade("Fuse", "Breaker");
    double current = 0.0;
    ASSERT_TRUE(Margin().FindMinimumMargin(current));
    EXPECT_NEAR(current, 942.81, 9.43);
    doc.m_dMarginCurrent = 942.81;
    auto times = Margin().ComputeGradingMargin();
    ASSERT_TRUE(times);
    EXPECT_NEAR(times->upstream, 20.25, 0.01);
    EXPECT_NEAR(times->downstream, 40.50, 0.01);
}

TEST_F(GradingStudy, InstantaneousTripsCountAsZero)
{
    AddDevice("Fuse", Fuse);
    AddDevice("Breaker", Breaker);
    Grade("Fuse", "Breaker");
    doc.m_dMarginCurrent = 5000.0; // fuse 0.0256 s over the breaker's 5 ms
    auto times = Margin().ComputeGradingMargin();
    ASSERT_TRUE(times);
    EXPECT_NEAR(times->upstream, 0.0256, 1e-6);
    EXPECT_EQ(times->downstream, 0.0);
}

TEST_F(GradingStudy, TwoRelaysAreClosestAtTheFaultLevel)
{
    // Both standard inverse: 100 A x 0.2 above 50 A x 0.1. The margin shrinks
    // with the current, so the search ends at the downstream fault level of
    // 5 kA, where the times are 0.028 / (50^0.02 - 1) = 0.34405 s and
    // 0.014 / (100^0.02 - 1) = 0.14511 s.
    AddDevice("R1", [](double i) { return StandardInverse(i, 100.0, 0.2); });
    AddDevice("R2", [](double i) { return StandardInverse(i, 50.0, 0.1); }, 5000.0);
    Grade("R1", "R2");
    double current = 0.0;
    ASSERT_TRUE(Margin().FindMinimumMargin(current));
    EXPECT_NEAR(current, 5000.0, 1.0);
    doc.m_dMarginCurrent = 5000.0;
    auto times = Margin().ComputeGradingMargin();
    ASSERT_TRUE(times);
    EXPECT_NEAR(times->upstream, 0.34405, 1e-4);
    EXPECT_NEAR(times->downstream, 0.14511, 1e-4);
}

TEST_F(GradingStudy, SearchIgnoresPairsBesideACurveLeavingTheCeiling)
{
    // The upstream curve comes under the 100 s ceiling at 50 A. Just below
    // that current only its time at the next sample (10 s) is within, which
    // over the downstream 9.5 s would be a margin of 0.5 s; the search does
    // not count such a pair unless the curves overlap, so the least margin is
    // the 2 s from 1 kA up to the 10 kA fault level.
    AddDevice("Up", [](double i) { return i < 50.0 ? 200.0 : 10.0; });
    AddDevice("Down", [](double i) { return i < 50.0 ? 9.5 : i < 1000.0 ? 1.0 : 8.0; });
    Grade("Up", "Down");
    double current = 0.0;
    ASSERT_TRUE(Margin().FindMinimumMargin(current));
    EXPECT_NEAR(current, 10000.0, 1.0);
}

TEST_F(GradingStudy, NothingWithinTheCeiling)
{
    AddDevice("Slow", [](double) { return 500.0; });
    AddDevice("Fast", [](double) { return 1.0; });
    Grade("Slow", "Fast");
    double current = 0.0;
    EXPECT_FALSE(Margin().FindMinimumMargin(current));
    EXPECT_EQ(current, 0.1);
    doc.m_dMarginCurrent = current;
    EXPECT_FALSE(Margin().ComputeGradingMargin());
}

TEST_F(GradingStudy, MissingCurvesOrDevicesGiveNoMargin)
{
    AddDevice("Up", [](double) { return 1.0; });
    AddDevice("NoCurve", nullptr);
    Grade("Up", "NoCurve");
    double current = 0.0;
    EXPECT_FALSE(Margin().FindMinimumMargin(current));
    EXPECT_EQ(current, 0.0);
    Grade("Up", "Gone");
    EXPECT_FALSE(Margin().FindMinimumMargin(current));
    doc.m_dMarginCurrent = 100.0;
    EXPECT_FALSE(Margin().ComputeGradingMargin());
    Grade("Up", "Up");
    doc.m_dMarginCurrent = 0.5;
    EXPECT_FALSE(Margin().ComputeGradingMargin());
}

TEST_F(GradingStudy, TransformersBetweenThePair)
{
    AddDevice("Up", [](double) { return 1.0; });
    AddTransformer(CTransformerInstance::kStarDelta | 0x40000);
    AddDevice("Mid", [](double) { return 0.5; });
    AddTransformer(CTransformerInstance::kDeltaStar);
    AddDevice("Down", [](double) { return 0.2; });
    int code = -1;
    EXPECT_EQ(Margin().FindTransformerBetween(0, 2, code), 1);
    EXPECT_EQ(code, CTransformerInstance::kStarDelta);
    EXPECT_EQ(Margin().FindTransformerBetween(0, 4, code), 2);
    EXPECT_EQ(code, CTransformerInstance::kDeltaStar);
    EXPECT_EQ(Margin().FindTransformerBetween(2, 2, code), 0);
    EXPECT_EQ(code, 0);
    Grade("Up", "Down");
    double current = 0.0;
    EXPECT_FALSE(Margin().FindMinimumMargin(current));
}

TEST(GradingFactors, ByTransformersConnectionAndFaultType)
{
    struct Case {
        int transformers, code, fault;
        double up, down;
        bool possible;
    } cases[] = {
        {0, 2, 2, 1.0, 1.0, true},
        {2, 0, 0, 1.0, 1.0, false},
        {1, 0, 0, 1.0, 1.0, true},
        {1, 0, 1, 1.0, 0.8660254037844386, true},
        {1, 0, 2, 0.5773502691896258, 1.0, true},
        {1, 2, 1, 0.5, 0.8660254037844386, true},
        {1, 2, 0, 1.0, 1.0, false},
        {1, 2, 2, 1.0, 1.0, false},
        {1, 1, 2, 1.0, 1.0, true},
    };
    for (const Case& c : cases) {
        double up = 0.0, down = 0.0;
        EXPECT_EQ(CGradingMargin::GetTransferFactors(c.transformers, c.code, c.fault, up, down), c.possible)
            << c.transformers << " " << c.code << " " << c.fault;
        EXPECT_EQ(up, c.up);
        EXPECT_EQ(down, c.down);
    }
    EXPECT_EQ(CGradingMargin::GetFaultTypeText(1), "ph/ph");
    EXPECT_EQ(CGradingMargin::GetFaultTypeText(3), "");
}

} // namespace
