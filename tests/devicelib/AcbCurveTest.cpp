// The air circuit breaker: a breaker, its electronic trip unit and its sensor
// in three data files, with L, S, I and G sections on the keypad and the I2t
// switch choosing the short-time delays on offer.
#include "CurveChecks.h"
#include "CaptionMarkup.h"
#include "DemoDevice.h"

#include "library/Device.h"
#include "library/Keypad.h"

#include <gtest/gtest.h>

namespace {

const char* const kAcb = "Orsina/Family/ACB/OAB LSIG.fam";
constexpr double kIn = 1600.0; // sensor of the entry "1600"

// With the starting settings: Ir 1 x In, tr 8 s, Isd 6 x Ir, I2t OFF, tsd 0.1 s, Ii 12 x In, Ig 0.4 x In, tg 0.2 s.
constexpr double kIr = kIn;
constexpr double kIsd = 6 * kIr;
constexpr double kIi = 12 * kIn;
constexpr double kIg = 0.4 * kIn;

size_t RowsWith(const CKeypad& keypad, bool (*test)(const CKeypadEntry&))
{
    size_t count = 0;
    for (const CKeypadEntry& entry : keypad.m_entries)
        count += test(entry) ? 1 : 0;
    return count;
}

} // namespace

TEST(AcbCurveTest, BuiltFromBreakerTripUnitAndSensor)
{
    DemoDevice acb(kAcb, "1600");
    ASSERT_EQ(acb.Instance().m_Devices.GetSize(), 3u);
    EXPECT_EQ(acb.Instance().GetDevice(0)->m_nKind, CDevice::kindAcb);
    EXPECT_EQ(acb.Instance().GetDevice(1)->m_nKind, CDevice::kindElectronic);
    EXPECT_EQ(acb.Instance().GetDevice(2)->m_nKind, CDevice::kindCurrentTransformer);
    EXPECT_EQ(acb.Instance().m_bHasInformation, 1);
    EXPECT_FALSE(acb.Instance().IsRelay());
}

TEST(AcbCurveTest, KeypadHasLsigSectionsAndEveryKindOfRow)
{
    DemoDevice acb(kAcb, "1600");
    const CKeypad& keypad = *acb.Instance().FindKeypad();
    std::vector<int32_t> sections;
    for (const CKeypadEntry& entry : keypad.m_entries) {
        if (sections.empty() || sections.back() != (entry.m_nMask & 0xFF00))
            sections.push_back(entry.m_nMask & 0xFF00);
    }
    EXPECT_EQ(sections, (std::vector<int32_t>{0x100, 0x200, 0x400, 0x1000}));
    EXPECT_GE(RowsWith(keypad, [](const CKeypadEntry& e) { return e.m_bTallRow != 0; }), 1u);
    EXPECT_GE(RowsWith(keypad, [](const CKeypadEntry& e) { return e.m_bCurrent != 0; }), 1u);
    EXPECT_GE(RowsWith(keypad, [](const CKeypadEntry& e) { return e.m_bGraph != 0; }), 1u);
    // Earth-fault rows serve earth-fault analysis (2), the others overcurrent analysis (1).
    for (const CKeypadEntry& entry : keypad.m_entries)
        EXPECT_EQ(entry.m_nMask & 0xFF, (entry.m_nMask & 0x1000) ? 2 : 1) << entry.m_strCaption;
}

// A caption escape lowers one character, so a two-letter index needs two.
TEST(AcbCurveTest, CaptionsShowTheSettingSymbols)
{
    DemoDevice acb(kAcb, "1600");
    const std::pair<const char*, const char*> symbols[] = {
        {"IR", "I_r"},    {"TR", "t_r"},    {"ISD", "I_s_d"}, {"I2TS", "I^2t"},
        {"TSD", "t_s_d"}, {"II", "I_i"},    {"IG", "I_g"},    {"TG", "t_g"},
    };
    for (const auto& [setting, shown] : symbols)
        EXPECT_EQ(ShownCaption(acb.Entry(setting).m_strCaption), shown) << setting;
}

TEST(AcbCurveTest, I2tSwitchChoosesTheShortTimeDelays)
{
    DemoDevice acb(kAcb, "1600");
    EXPECT_EQ(acb.DatasetInForce("TSD"), 0u);
    EXPECT_EQ(acb.ValueCount("TSD"), 5u);
    acb.SetPosition("I2TS", 1);
    EXPECT_EQ(acb.DatasetInForce("TSD"), 1u);
    EXPECT_EQ(acb.ValueCount("TSD"), 4u);
    acb.SetPosition("I2TS", 0);
    EXPECT_EQ(acb.DatasetInForce("TSD"), 0u);
}

// Switching I2t keeps the delay shown when the other dataset offers it.
TEST(AcbCurveTest, I2tSwitchKeepsTheShortTimeDelayItCan)
{
    struct Case {
        int offPosition;
        double off, on; // tsd before and after switching I2t ON
        int onPosition;
    };
    const Case cases[] = {{0, 0.05, 0.1, 0}, {1, 0.1, 0.1, 0}, {3, 0.3, 0.3, 2}, {4, 0.4, 0.4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.off);
        DemoDevice acb(kAcb, "1600");
        acb.SetPosition("TSD", c.offPosition);
        EXPECT_DOUBLE_EQ(acb.Get("TSD"), c.off);
        acb.SetPosition("I2TS", 1);
        EXPECT_DOUBLE_EQ(acb.Get("TSD"), c.on);
        EXPECT_EQ(acb.Get("TSDPOS"), c.onPosition);
        acb.SetPosition("I2TS", 0);
        EXPECT_DOUBLE_EQ(acb.Get("TSD"), c.on) << "and back again";
    }
}

TEST(AcbCurveTest, LongTimeDelayIsQuotedAtSixTimesIr)
{
    DemoDevice acb(kAcb, "1600");
    acb.SetPosition("ISD", 8); // 10 x Ir, so that the short-time element stays out of the way
    for (int tr = 0; tr < static_cast<int>(acb.ValueCount("TR")); ++tr) {
        acb.SetPosition("TR", tr);
        EXPECT_NEAR(acb.At(6 * kIr, "T"), acb.Get("TR"), 1e-9) << acb.Get("TR");
        EXPECT_NEAR(acb.At(3 * kIr, "T"), 4 * acb.Get("TR"), 1e-9);
    }
    EXPECT_EQ(acb.At(1.04 * kIr, "T_1"), kNotSet);
    EXPECT_LT(acb.At(1.06 * kIr, "T_1"), kNotSet);
    EXPECT_EQ(acb.At(1.19 * kIr, "T_2"), kNotSet);
    EXPECT_LT(acb.At(1.2 * kIr, "T_2"), kNotSet);
}

TEST(AcbCurveTest, ShortTimeIsDefiniteOrAnI2tRamp)
{
    DemoDevice acb(kAcb, "1600");
    EXPECT_DOUBLE_EQ(acb.At(1.0 * kIsd, "T"), 0.1);
    EXPECT_DOUBLE_EQ(acb.At(0.99 * kIi, "T"), 0.1);
    acb.SetPosition("I2TS", 1);
    acb.SetPosition("TSD", 1); // 0.2 s
    EXPECT_NEAR(acb.At(7.5 * kIr, "T"), 0.2 * (10 / 7.5) * (10 / 7.5), 1e-12);
    EXPECT_DOUBLE_EQ(acb.At(10.5 * kIr, "T"), 0.2);
}

TEST(AcbCurveTest, InstantaneousBreaksWithinFiftyMillisecondsOrIsOff)
{
    DemoDevice acb(kAcb, "1600");
    EXPECT_DOUBLE_EQ(acb.At(kIi, "T"), 0.03);
    EXPECT_LE(acb.At(1.1 * kIi, "T_2"), 0.05);
    acb.SetPosition("II", 8); // OFF
    EXPECT_EQ(acb.Get("II"), kNotSet);
    EXPECT_DOUBLE_EQ(acb.At(2 * kIi, "T"), 0.1); // the short-time delay takes over
}

TEST(AcbCurveTest, EarthFaultIsDefiniteTime)
{
    DemoDevice acb(kAcb, "1600");
    EXPECT_DOUBLE_EQ(acb.At(1.5 * kIg, "TE"), 0.2);
    EXPECT_EQ(acb.At(0.89 * kIg, "TE_1"), kNotSet);
    EXPECT_NEAR(acb.At(1.1 * kIg, "TE_2"), 1.2 * 0.2 + 0.02, 1e-12);
    ExpectOrderedFallingBand(acb, 0.5 * kIg, 100 * kIg, "TE_1", "TE", "TE_2");
}

TEST(AcbCurveTest, BandIsOrderedForEveryShortTimeChoice)
{
    DemoDevice acb(kAcb, "1600");
    for (int i2t = 0; i2t < 2; ++i2t) {
        acb.SetPosition("I2TS", i2t);
        SCOPED_TRACE(i2t ? "I2t ON" : "I2t OFF");
        ExpectOrderedFallingBand(acb, 0.5 * kIr, 30 * kIr, "T_1", "T", "T_2");
    }
}
