#include "app/PlatformInfo.h"
#include "app/StartupChecks.h"
#include "platform/RegistrySettings.h"

#include "framework/MessageBox.h"
#include "platform/SettingsStore.h"
#include "testsupport/MessageBoxRecorder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const CScreenInfo kGoodScreen{1280, 1024, 32};

CPlatformInfo Windows(int32_t id, int32_t major, int32_t minor, std::string servicePack = {})
{
    CPlatformInfo platform;
    platform.m_nPlatformId = id;
    platform.m_nMajorVersion = major;
    platform.m_nMinorVersion = minor;
    platform.m_strServicePack = std::move(servicePack);
    platform.m_strProcessorName = "Pentium III (3) 1000MHz";
    platform.m_nProcessorSpeed = 1000;
    platform.m_dPhysicalMemory = 2048;
    return platform;
}

CPlatformInfo Linux()
{
    return Windows(CPlatformInfo::kPlatformLinux, 7, 3);
}

class StartupChecksTest : public ::testing::Test {
protected:
    StartupChecksTest() : store(CSettingsLocations::InFolder(folder.path().toStdString())) {}

    // The texts shown by one start-up's checks.
    std::vector<std::string> Run(const CPlatformInfo& platform, const CScreenInfo& screen, bool* stops = nullptr)
    {
        MessageBoxRecorder recorder;
        const bool stopped = CStartupChecks::CheckMinimumSpec(platform, screen, store);
        if (stops)
            *stops = stopped;
        return recorder.Texts();
    }

    QTemporaryDir folder;
    CSettingsStore store;
};

TEST_F(StartupChecksTest, WindowsTooOldStopsWithTheLineThatNamesIt)
{
    const std::string head = "This Product is designed to run on Windows XP or Windows Vista.\r\n";
    const struct {
        CPlatformInfo platform;
        const char* line;
    } cases[] = {
        {Windows(1, 4, 0), "This system is running Windows 95"},
        {Windows(1, 4, 9), "This system is running Windows 95"},
        {Windows(1, 4, 10, " c "), "This system is running Windows 98"},
        {Windows(1, 4, 10, " a "), "This system is running Windows 98SE or Windows ME"},
        {Windows(1, 4, 10, "B"), "This system is running Windows 98SE or Windows ME"},
        {Windows(1, 4, 90), "This system is running Windows 98SE or Windows ME"},
        {Windows(2, 4, 0), "This system is running Windows NT"},
        {Windows(2, 3, 51), "This system is running Windows NT"},
    };
    for (const auto& c : cases) {
        bool stops = false;
        EXPECT_EQ(Run(c.platform, kGoodScreen, &stops), std::vector<std::string>{head + c.line}) << c.line;
        EXPECT_TRUE(stops);
    }
}

TEST_F(StartupChecksTest, NewerSystemsGoOnAndClearTheNt4Flag)
{
    for (const CPlatformInfo& platform : {Windows(2, 5, 1), Windows(2, 6, 0), Linux()}) {
        bool stops = true;
        EXPECT_TRUE(Run(platform, kGoodScreen, &stops).empty());
        EXPECT_FALSE(stops);
    }
    EXPECT_EQ(GetProfileInt(store, "ReportedNT4", 7), 0u);
}

TEST_F(StartupChecksTest, EachHardwareNoticeNamesItsThreshold)
{
    CPlatformInfo slow = Linux();
    slow.m_strProcessorName = "486DX2 66MHz";
    slow.m_nProcessorSpeed = 66;
    slow.m_dPhysicalMemory = 63.6;
    const std::vector<std::string> texts = Run(slow, {800, 600, 16});
    const std::string processor = "This Product is designed to run on a Pentium II/III 450MHz or better processor\r\n";
    EXPECT_EQ(texts, (std::vector<std::string>{
                         processor + "The Processor in this system is a 486",
                         processor + "The Processor in this system is running at 66MHz",
                         "This Product is designed to run on a system with at least 128MB of RAM\r\n"
                         "This system has only 64MB of RAM",
                         "This Product is designed to run on a screen of at least 1024x768x16 Million\r\n"
                         "This system has a screen of only 800x600x65536",
                     }));
}

TEST_F(StartupChecksTest, ThresholdsAndTheirEdges)
{
    const struct {
        int32_t major;
        unsigned speed;
        double memory;
        size_t notices;
    } cases[] = {
        {5, 440, 2048, 1},    // below 450 x 0.98 = 441
        {5, 441, 2048, 0},
        {5, 0, 2048, 0},      // the clock could not be measured
        {5, 1000, 124.45, 1}, // below (128 - 1) x 0.98 = 124.46
        {5, 1000, 124.47, 0},
        {6, 783, 2048, 1},    // below 800 x 0.98 = 784
        {6, 784, 2048, 0},
        {6, 1000, 500.7, 1},  // below (512 - 1) x 0.98 = 500.78
        {6, 1000, 500.8, 0},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(store.GetLocations().userFile);
        CPlatformInfo platform = Windows(2, c.major, 1);
        platform.m_nProcessorSpeed = c.speed;
        platform.m_strProcessorName = "Pentium III (3) " + std::to_string(c.speed) + "MHz";
        platform.m_dPhysicalMemory = c.memory;
        EXPECT_EQ(Run(platform, kGoodScreen).size(), c.notices) << c.major << " " << c.speed << " " << c.memory;
    }
}

TEST_F(StartupChecksTest, TheClockInTheProcessorNameIsNoSignOfA486)
{
    CPlatformInfo fast = Linux();
    fast.m_strProcessorName = "Core i7 (3) 2486MHz";
    fast.m_nProcessorSpeed = 2486;
    EXPECT_TRUE(Run(fast, kGoodScreen).empty());
    fast.m_strProcessorName = "Intel486 DX4 (3) 2486MHz";
    EXPECT_EQ(Run(fast, kGoodScreen).size(), 1u);
}

TEST_F(StartupChecksTest, ASmallScreenIsToldOnceUntilItGrows)
{
    const CScreenInfo small{1024, 768, 16};
    EXPECT_EQ(Run(Linux(), small).size(), 1u);
    EXPECT_TRUE(Run(Linux(), small).empty());
    EXPECT_TRUE(Run(Linux(), kGoodScreen).empty());
    EXPECT_EQ(Run(Linux(), small).size(), 1u);
}

TEST_F(StartupChecksTest, ScreenSizesAndColours)
{
    const struct {
        CScreenInfo screen;
        bool small;
    } cases[] = {
        {{1024, 768, 24}, false}, {{1024, 768, 32}, false}, {{1023, 768, 32}, true},
        {{1024, 767, 32}, true},  {{800, 800, 32}, true},   {{1920, 1080, 16}, true},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(store.GetLocations().userFile);
        EXPECT_EQ(Run(Linux(), c.screen).size(), c.small ? 1u : 0u) << c.screen.width << "x" << c.screen.height
                                                                     << "x" << c.screen.bitsPerPixel;
    }
}

TEST(LocaleTest, OnlyUkAndUsEnglishCountAsHome)
{
    const struct {
        const char* locale;
        bool foreign;
    } cases[] = {{"en_US", false}, {"en_GB.UTF-8", false}, {"C", false}, {"C.UTF-8", false}, {"POSIX", false},
                 {"en_AU", true},  {"de_DE", true},        {"", true},  {"fr_FR.UTF-8", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(CStartupChecks::IsForeignLocale({c.locale, "en_GB", "en_US"}), c.foreign) << c.locale;
        EXPECT_EQ(CStartupChecks::IsForeignLocale({"en_GB", c.locale, "en_US"}), c.foreign) << c.locale;
        EXPECT_EQ(CStartupChecks::IsForeignLocale({"en_GB", "en_US", c.locale}), c.foreign) << c.locale;
    }
}

TEST_F(StartupChecksTest, AForeignLanguageIsToldOnceAndAgainAfterEnglish)
{
    auto told = [this](bool foreign) {
        MessageBoxRecorder recorder;
        CStartupChecks::ReportForeignLocale(foreign, store);
        return recorder.Texts();
    };
    EXPECT_EQ(told(true), std::vector<std::string>{"This Product is designed to run on UK/US English Systems\r\n"
                                                   "The User, System or Keyboard Language is not set to UK/US English"});
    EXPECT_TRUE(told(true).empty());
    EXPECT_TRUE(told(false).empty());
    EXPECT_EQ(told(true).size(), 1u);
}

} // namespace
