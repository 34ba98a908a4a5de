/*
 * Feeds argument lists to the command line parser and compares the resulting fields. The first
 * table covers opening, importing and the modal switch, the second covers printing, and the last
 * test covers the library option and its errors. Switches start with a slash, as do absolute
 * paths, so several rows check that a path is not taken for a switch.
 */
#include "app/CommandLineInfo.h"

#include <gtest/gtest.h>

namespace {

using Shell = CCommandLineInfo::ShellCommand;

TEST(CommandLineInfoTest, SwitchesAndFileNames)
{
    // An import file may be quoted or bare, but an unclosed quote or an empty name leaves no
    // import pending and the splash screen on. With an import, a study's name is still recorded,
    // yet the shell command stays FileNew. The last row holds "modal" inside a path, which must
    // not switch the mode on.
    const struct {
        std::vector<std::string> arguments;
        Shell shell;
        std::string fileName;
        bool splash;
        bool import;
        std::string importFile;
        bool modal;
    } cases[] = {
        {{}, Shell::FileNew, "", true, false, "", false},
        {{"/home/u/a study.svs"}, Shell::FileOpen, "/home/u/a study.svs", true, false, "", false},
        {{"/cm:\"/tmp/a b.dsc\""}, Shell::FileNew, "", false, true, "/tmp/a b.dsc", false},
        {{"/cm:/tmp/a b.dsc"}, Shell::FileNew, "", false, true, "/tmp/a b.dsc", false},
        {{"/cm:\"/tmp/a b.dsc"}, Shell::FileNew, "", true, false, "", false},
        {{"/cm:"}, Shell::FileNew, "", true, false, "", false},
        {{"/cm:\"x.dsc\"", "/srv/y.svs"}, Shell::FileNew, "/srv/y.svs", false, true, "x.dsc", false},
        {{"/modal", "/nocalc", "/nosrc"}, Shell::FileNew, "", true, false, "", true},
        {{"/srv/modal/x.svs"}, Shell::FileOpen, "/srv/modal/x.svs", true, false, "", false},
    };
    for (const auto& c : cases) {
        const CCommandLineInfo info = CCommandLineInfo::Parse(c.arguments);
        const std::string label = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(info.shellCommand, c.shell) << label;
        EXPECT_EQ(info.fileName, c.fileName) << label;
        EXPECT_EQ(info.showSplash, c.splash) << label;
        EXPECT_EQ(info.importPending, c.import) << label;
        EXPECT_EQ(info.importFile, c.importFile) << label;
        EXPECT_EQ(info.adjustSettingsMode, c.modal) << label;
        // Unknown slash switches such as /nocalc pass without an error, unlike an unknown option
        // with two dashes.
        EXPECT_TRUE(info.error.empty()) << label;
    }
}

TEST(CommandLineInfoTest, PrintSwitchesNameTheStudyAndThePrinter)
{
    // The first plain name is the study and, with /pt, the second is the printer; further names
    // are ignored. The switch may stand before or after the study. A pending import outranks /p,
    // so the last row yields FileNew.
    const struct {
        std::vector<std::string> arguments;
        Shell shell;
        std::string fileName;
        std::string printer;
    } cases[] = {
        {{"/p", "/srv/a.svs"}, Shell::FilePrint, "/srv/a.svs", ""},
        {{"/srv/a.svs", "/p"}, Shell::FilePrint, "/srv/a.svs", ""},
        {{"/p", "/srv/a.svs", "Office"}, Shell::FilePrint, "/srv/a.svs", ""},
        {{"/pt", "/srv/a.svs", "Office", "driver", "port"}, Shell::FilePrintTo, "/srv/a.svs", "Office"},
        {{"/srv/a.svs", "/pt", "Office"}, Shell::FilePrintTo, "/srv/a.svs", "Office"},
        {{"/srv/p", "/srv/pt"}, Shell::FileOpen, "/srv/p", ""},
        {{"/p", "/cm:x.dsc", "/srv/a.svs"}, Shell::FileNew, "/srv/a.svs", ""},
    };
    for (const auto& c : cases) {
        const CCommandLineInfo info = CCommandLineInfo::Parse(c.arguments);
        EXPECT_EQ(info.shellCommand, c.shell) << c.arguments.front() << " " << c.arguments.back();
        EXPECT_EQ(info.fileName, c.fileName) << c.arguments.front();
        EXPECT_EQ(info.printerName, c.printer) << c.arguments.front();
    }
}

TEST(CommandLineInfoTest, TheLibraryFolderOption)
{
    EXPECT_EQ(CCommandLineInfo::Parse({"--library", "build/devicelib"}).libraryFolder, "build/devicelib");
    EXPECT_EQ(CCommandLineInfo::Parse({"--library=/srv/lib", "a.svs"}).libraryFolder, "/srv/lib");
    EXPECT_FALSE(CCommandLineInfo::Parse({"a.svs"}).libraryFolder);
    // A missing value, nothing after the equals sign and an empty next argument must all give the
    // same error.
    for (const std::vector<std::string>& empty :
         {std::vector<std::string>{"--library"}, {"--library="}, {"--library", ""}})
        EXPECT_EQ(CCommandLineInfo::Parse(empty).error, "The option --library needs a folder.") << empty.back();
    EXPECT_EQ(CCommandLineInfo::Parse({"--colour"}).error, "Unknown option --colour.");
}

} // namespace
