/*
 * Evaluates small devices built from formula lists and compares their operating times, and the
 * grading margin between two of them, with values worked out by hand. The fixture installs a
 * formula reporter for the length of each of its tests, so failures end up in a list the test can
 * inspect. The last test needs no fixture and checks how labels are put together from a device's
 * names.
 */
#include "study/DeviceTimes.h"

#include "formula/FormulaReporter.h"
#include "library/Device.h"
#include "library/FormulaList.h"
#include "study/DeviceFormulas.h"
#include "study/DeviceInstance.h"
#include "study/GradingMargin.h"
#include "study/MainDoc.h"
#include "study/StudyCombos.h"
#include "testsupport/TestDevices.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

std::shared_ptr<CDeviceInstance> MakeDevice(const std::string& reference,
                                            std::initializer_list<test_devices::FormulaSpec> formulas)
{
    auto device = test_devices::MakeDevice(reference, CDevice::kindFuse, false, formulas);
    device->m_dPscc = 10000.0;
    return device;
}

class DeviceTimes : public testing::Test {
protected:
    DeviceTimes() : doc(&combos)
    {
        // The lambda points into this fixture, so the destructor must put the previous reporter
        // back before failures is destroyed.
        previous = SetFormulaReporter([this](const FormulaFailure& f) { failures.push_back(f); });
    }
    ~DeviceTimes() override { SetFormulaReporter(previous); }

    CStudyCombos combos;
    CMainDoc doc;
    FormulaReporter previous;
    std::vector<FormulaFailure> failures;
};

TEST_F(DeviceTimes, NominalCurveAndBandEdges)
{
    auto device = MakeDevice("Up", {{"K", "50", false}, {"T", "2*K/I", true}, {"T_1", "0.8*T", true},
                                    {"T_2", "1.2*T", true}});
    // At 10 A, T is 2*50/10 = 10 s. The flag true picks T_1, 0.8 of that, and false picks T_2, 1.2
    // of it; with the bands switched off below, T itself comes back.
    auto times = CDeviceTimes::Evaluate(doc, *device, true, {10.0, 100.0});
    ASSERT_TRUE(times);
    EXPECT_DOUBLE_EQ((*times)[0], 8.0);
    EXPECT_DOUBLE_EQ((*times)[1], 0.8);
    times = CDeviceTimes::Evaluate(doc, *device, false, {10.0});
    ASSERT_TRUE(times);
    EXPECT_DOUBLE_EQ((*times)[0], 12.0);
    doc.m_bToleranceBands = 0;
    times = CDeviceTimes::Evaluate(doc, *device, false, {10.0});
    EXPECT_DOUBLE_EQ((*times)[0], 10.0);
}

TEST_F(DeviceTimes, CurrentsAreReferredToTheVoltageBase)
{
    auto device = MakeDevice("HV", {{"T", "100/I", true}});
    device->m_dSystemVoltage = 11000.0; // 27.5 x the 400 V base: 275 A at 400 V is 10 A here
    // The formula gets 275 / 27.5 = 10 A and gives 10 s; at an unreferred 275 A it would give
    // about 0.36 s.
    auto times = CDeviceTimes::Evaluate(doc, *device, true, {275.0});
    ASSERT_TRUE(times);
    EXPECT_NEAR((*times)[0], 10.0, 1e-12);
}

TEST_F(DeviceTimes, NoTimeSettingOrFailingFormula)
{
    auto untimed = MakeDevice("X", {{"K", "1", false}});
    EXPECT_FALSE(CDeviceTimes::Evaluate(doc, *untimed, true, {10.0}));
    auto broken = MakeDevice("Broken", {{"T", "FOO(1)", true}});
    EXPECT_FALSE(CDeviceTimes::Evaluate(doc, *broken, true, {10.0}));
    // A device with no T gives no times either, but that does not count as a failure.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].label, "Broken/Family/User");
}

TEST_F(DeviceTimes, GradingMarginFromFormulas)
{
    // A fuse of (4000 / I)^4 s above a breaker that trips in 5 ms from 1 kA.
    doc.m_items.Add(MakeDevice("Fuse", {{"T", "POW(4000/I,4)", true}}));
    doc.m_items.Add(MakeDevice("Breaker", {{"T", "IIF(IF(I,GE,1000), 0.005, 3600*POW(100/I,2))", true}}));
    doc.m_strGradeUpstream = "Fuse";
    doc.m_strGradeDownstream = "Breaker";
    CGradingMargin margin(doc);
    double current = 0.0;
    ASSERT_TRUE(margin.FindMinimumMargin(current));
    // The fuse time falls from 256 s at 1 kA to (4000/10000)^4 = 0.0256 s at 10 kA while the
    // breaker stays at 5 ms, so the margin is least at 10 kA, the fault level MakeDevice sets.
    EXPECT_NEAR(current, 10000.0, 1.0);
    doc.m_dMarginCurrent = 2000.0;
    auto times = margin.ComputeGradingMargin();
    ASSERT_TRUE(times);
    EXPECT_NEAR(times->upstream, 16.0, 1e-3);
    // The breaker's formula gives 0.005 s at 2 kA, but the margin reports its time as exactly 0.
    EXPECT_EQ(times->downstream, 0.0);
    EXPECT_TRUE(failures.empty());
}

TEST(DeviceFormulasLabels, CurveAndTimesLabels)
{
    // Without a device name the curve label ends at the family and the times label adds User; with
    // one, only the curve label appends A.
    CDeviceInstance device;
    device.m_strReference = "Device 1";
    device.m_strFamily = "Fuses";
    EXPECT_EQ(CDeviceFormulas::CurveLabel(device), "Device 1/Fuses");
    EXPECT_EQ(CDeviceFormulas::TimesLabel(device), "Device 1/Fuses/User");
    device.m_strDeviceName = "63";
    EXPECT_EQ(CDeviceFormulas::CurveLabel(device), "Device 1/Fuses/63A");
    EXPECT_EQ(CDeviceFormulas::TimesLabel(device), "Device 1/Fuses/63");
}

} // namespace
