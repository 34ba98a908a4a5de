/*
 * Checks the About box and the support report against fixed figures. The fixture fills the
 * application's product and platform fields and keeps the settings store in a temporary folder, so
 * the expected texts do not depend on the computer running the tests. Some tests build the dialog
 * and read its controls by id, others call the static text functions directly. Values are written
 * to the store before the dialog or text that reads them is made.
 */
#include "app/AboutDlg.h"

#include "app/SelvaneApp.h"
#include "app/SupportCommands.h"
#include "dialogs/ControlId.h"
#include "platform/SettingsStore.h"
#include "testsupport/FixedSystemInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

namespace {

class AboutDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_app.m_strProductName = "Selvane";
        m_app.m_strProductVersion = "14.1";
        m_app.m_nPrivateBuild = 7;
        m_app.m_strLegalCopyright = "Copyright Zelmar";
        CPlatformInfo& info = m_app.m_platformInfo;
        info.m_dPhysicalMemory = 2048.0;
        // 1536.25 lies exactly halfway at one decimal place. The expected 1536.3MB pins rounding
        // upwards, where rounding to even would give 1536.2MB.
        info.m_dAvailablePageFile = 1536.25;
        // The disk figures straddle the step from MB to GB: 1000.0 shows as 1.0GB and 999.94 as
        // 999.9MB. Memory has no such step, as 2048.0 stays in MB.
        info.m_dTotalDisk = 1000.0;
        info.m_dAvailableDisk = 999.94;
        info.m_nPlatformId = CPlatformInfo::kPlatformLinux;
        info.m_nMajorVersion = 6;
        info.m_nMinorVersion = 1;
        info.m_nBuildNumber = 55;
        info.m_nNetwork = 1;
        info.m_strProcessorName = "Pentium III (3) 733MHz";
    }
    // An ASSERT leaves just this helper, so after a failed write the calling test is marked as
    // failed but runs on.
    void WriteMachine(const char* key, const char* name, const std::string& text)
    {
        ASSERT_EQ(m_store.WriteValue(CSettingsStore::Hive::Machine, key, name, CSettingValue::String(text)), 0);
    }
    std::string Text(const QWidget& dialog, int id) const
    {
        return CControlId::Find<QLabel>(dialog, id)->text().toStdString();
    }

    // The application is built from this source and the store from the folder's path, so both must
    // stay declared ahead of their users.
    CFixedSystemInfo m_source;
    CSelvaneApp m_app{m_source};
    QTemporaryDir m_folder;
    CSettingsStore m_store{CSettingsLocations::InFolder(m_folder.path().toStdString())};
};

// Builds the figures for one row of the name table. The build number is fixed at 2600, so a row
// for 5.1 expects "Version 5.1.2600".
CPlatformInfo Windows(int32_t platform, int32_t major, int32_t minor, uint16_t productType, uint16_t suite = 0,
                      const char* servicePack = "")
{
    CPlatformInfo info;
    info.m_nPlatformId = platform;
    info.m_nMajorVersion = major;
    info.m_nMinorVersion = minor;
    info.m_nBuildNumber = 2600;
    info.m_wProductType = productType;
    info.m_wSuiteMask = suite;
    info.m_strServicePack = servicePack;
    return info;
}

} // namespace

TEST_F(AboutDlgTest, ShowsTheProgramAndTheComputer)
{
    CAboutDlg dialog(m_app, m_store);
    EXPECT_EQ(dialog.windowTitle(), "About Selvane");
    // The private build follows the product version as a third part: "14.1" and 7 give 14.1.7.
    EXPECT_EQ(Text(dialog, CAboutDlg::kVersionTextId), "Selvane\nVersion 14.1.7\nCopyright Zelmar");
    EXPECT_EQ(Text(dialog, CAboutDlg::kMemoryTextId), "2048.0MB\n1536.3MB\n1.0GB\n999.9MB");
    EXPECT_EQ(Text(dialog, CAboutDlg::kSystemTextId), "Linux\nVersion 6.1.55\nNetwork Detected");
    EXPECT_FALSE(CControlId::Find<QLabel>(dialog, CAboutDlg::kIconId)->pixmap().isNull());
}

TEST_F(AboutDlgTest, NamesTheLastUpdateWhenItIsLongerThanFiveCharacters)
{
    // "PATCH" has exactly five characters and is left out, while "PATCH 2" with seven appears in
    // brackets. The pair fixes the limit as more than five.
    WriteMachine("SOFTWARE\\Zelmar\\Selvane\\Updates", "LastUpdate2008", "PATCH");
    EXPECT_EQ(CAboutDlg::VersionText(m_app, CAboutDlg::ReadLastUpdate(m_store)),
              "Selvane\nVersion 14.1.7\nCopyright Zelmar");
    WriteMachine("SOFTWARE\\Zelmar\\Selvane\\Updates", "LastUpdate2008", "PATCH 2");
    EXPECT_EQ(CAboutDlg::VersionText(m_app, CAboutDlg::ReadLastUpdate(m_store)),
              "Selvane\nVersion 14.1.7 (PATCH 2)\nCopyright Zelmar");
}

TEST_F(AboutDlgTest, WindowsNames)
{
    // Product type 3 gives the server names and 2 adds "(DC)", while suite bit 0x0200 selects
    // Home. Without a service pack the names under platform 2 keep a space before the line break,
    // but those under platform 1 have none. The pack " a " yields 98SE, so neither the spaces nor
    // the lower case may matter.
    const std::pair<CPlatformInfo, const char*> cases[] = {
        {Windows(2, 4, 0, 1, 0, "Service Pack 6"), "Windows NT Service Pack 6\nVersion 4.0.2600\n"},
        {Windows(2, 5, 0, 3), "Windows Server 2000 \nVersion 5.0.2600\n"},
        {Windows(2, 5, 0, 2), "Windows Server 2000 (DC) \nVersion 5.0.2600\n"},
        {Windows(2, 5, 0, 1), "Windows 2000 Professional \nVersion 5.0.2600\n"},
        {Windows(2, 5, 0, 0), "Windows 2000 \nVersion 5.0.2600\n"},
        {Windows(2, 5, 1, 1, 0x0200), "Windows XP Home \nVersion 5.1.2600\n"},
        {Windows(2, 5, 1, 1), "Windows XP Professional \nVersion 5.1.2600\n"},
        {Windows(2, 5, 2, 3), "Windows Server 2003 \nVersion 5.2.2600\n"},
        {Windows(2, 5, 2, 2), "Windows Server 2003 (DC) \nVersion 5.2.2600\n"},
        {Windows(2, 5, 2, 1), "Windows 2003 \nVersion 5.2.2600\n"},
        {Windows(2, 6, 0, 3), "Windows Server Vista \nVersion 6.0.2600\n"},
        {Windows(2, 6, 0, 1, 0x0200), "Windows Vista Home \nVersion 6.0.2600\n"},
        {Windows(2, 6, 1, 1), "Windows Vista \nVersion 6.1.2600\n"},
        {Windows(1, 4, 0, 0), "Windows 95\nVersion 4.0.2600\n"},
        {Windows(1, 4, 10, 0, 0, " a "), "Windows 98SE\nVersion 4.10.2600\n"},
        {Windows(1, 4, 10, 0, 0, "C"), "Windows 98\nVersion 4.10.2600\n"},
        {Windows(1, 4, 90, 0), "Windows Me\nVersion 4.90.2600\n"},
    };
    // Windows() leaves the network field at its default, hence the same last line for all rows.
    for (const auto& [info, expected] : cases)
        EXPECT_EQ(CAboutDlg::SystemText(info), std::string(expected) + "No Network Detected") << expected;
}

TEST_F(AboutDlgTest, SystemInfoNeedsAToolThatExists)
{
    // A new dialog is built on each call, so each check sees the store and the folder as they
    // stand at that moment.
    const auto enabled = [&] {
        CAboutDlg dialog(m_app, m_store);
        return CControlId::Find<QPushButton>(dialog, CAboutDlg::kSystemInfoId)->isEnabled();
    };
    EXPECT_FALSE(enabled()) << "no value";
    const std::string tool = m_folder.filePath("sysinfo").toStdString();
    WriteMachine(CAboutDlg::kToolKey, CAboutDlg::kToolValue, tool);
    EXPECT_FALSE(enabled()) << "a missing file";
    // The temporary stream closes at the end of the statement, so the file exists before the next
    // check. It gets no execute permission: being a file is enough to enable the button.
    std::ofstream(tool) << "#!/bin/sh\n";
    EXPECT_TRUE(enabled());
    // The folder does exist, which shows that existence alone does not enable the button.
    WriteMachine(CAboutDlg::kToolKey, CAboutDlg::kToolValue, m_folder.path().toStdString());
    EXPECT_FALSE(enabled()) << "a folder";
}

// Support reads the About box's figures, labelled.
TEST_F(AboutDlgTest, TheSystemReportForSupport)
{
    // The report reuses the same figures and rounding as the box, but adds labels and the
    // processor's name, which the box's system text lacks.
    EXPECT_EQ(CSupportCommands::DescribeSystem(m_app, m_store),
              "Selvane\nVersion 14.1.7\nCopyright Zelmar\n\n"
              "Physical Memory: 2048.0MB\nAvailable Pagefile: 1536.3MB\nTotal Disk: 1.0GB\nAvailable Disk: 999.9MB\n\n"
              "Linux\nVersion 6.1.55\nNetwork Detected\nProcessor: Pentium III (3) 733MHz\n");
}

TEST_F(AboutDlgTest, OtherCommandsAreLeftToTheApplication)
{
    CSupportCommands commands(m_app, m_store);
    // False tells the caller that the command was not taken here and can be offered elsewhere.
    EXPECT_FALSE(commands.OnCommand(57600, nullptr));
    EXPECT_FALSE(commands.OnCommand(32853, nullptr)) << "the study's own command";
}
