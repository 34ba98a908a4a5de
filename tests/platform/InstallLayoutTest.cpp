#include "platform/InstallLayout.h"

#include "testsupport/SettingsFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A program folder and a data folder laid out as `cmake --install` lays them out.
struct InstalledCopy {
    SettingsFolder prefix;
    const std::string program = prefix.File(SELVANE_INSTALL_BINDIR) + "/";
    const std::string data = prefix.File(SELVANE_INSTALL_DATADIR) + "/selvane/";

    InstalledCopy()
    {
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(data + "help");
        prefix.WriteFile(std::string(SELVANE_INSTALL_DATADIR) + "/selvane/help/index.html", "<html></html>");
    }
};

} // namespace

TEST(InstallLayout, AnInstalledProgramFindsItsFilesBesideItself)
{
    InstalledCopy copy;
    const CInstallLayout layout = CInstallLayout::ForProgram(copy.program);
    EXPECT_EQ(layout.DataFolder(), copy.data);
    EXPECT_EQ(layout.HelpPage(CInstallLayout::kFirstHelpPage), copy.data + "help/index.html");
    EXPECT_EQ(layout.HelpPage(CInstallLayout::kQuestionsPage), copy.data + "help/faq.html");
    EXPECT_EQ(layout.Manual(), copy.data + "Selvane.pdf");
    EXPECT_EQ(layout.DeviceLibrary(), copy.data + "devicelib");
}

TEST(InstallLayout, TheProgramOfTheBuildTreeFindsTheBuildsFiles)
{
    const CInstallLayout layout = CInstallLayout::ForProgram(SELVANE_PROGRAM_FOLDER);
    EXPECT_TRUE(std::filesystem::equivalent(layout.DataFolder(), SELVANE_BUILD_FOLDER)) << layout.DataFolder();
    EXPECT_TRUE(std::filesystem::is_regular_file(layout.Manual()));
    EXPECT_TRUE(std::filesystem::is_directory(layout.DeviceLibrary()));
}

// The first candidate that holds the help wins; with none, the first one is
// named, so a message says where an installed copy keeps the file.
TEST(InstallLayout, TheFirstFolderHoldingTheHelpWins)
{
    InstalledCopy copy;
    const std::string installed = "../" SELVANE_INSTALL_DATADIR "/selvane";
    EXPECT_EQ(CInstallLayout::Locate(copy.program, {"../elsewhere", installed, "."}).DataFolder(), copy.data);
    EXPECT_EQ(CInstallLayout::Locate(copy.program, {"../elsewhere", "."}).DataFolder(),
              copy.prefix.File("elsewhere") + "/");
    EXPECT_EQ(CInstallLayout::Locate(copy.program, {}).DataFolder(), copy.program);
}
