#include "platform/Launcher.h"

#include "testsupport/ScopedVariable.h"

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Result = CLauncher::Result;

// A stand-in opener first on PATH: it writes its arguments, each ended by a
// zero byte, to a record file and exits with the status the test chose.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream script(Bin() + "/xdg-open");
        script << "#!/bin/sh\n"
                  "printf '%s\\0' \"$@\" > \"" << Record() << "\"\n"
                  "sleep \"${LAUNCH_SLEEP:-0}\"\n"
                  ": > \"" << Record() << ".done\"\n"
                  "exit \"${LAUNCH_EXIT:-0}\"\n";
        script.close();
        std::filesystem::permissions(Bin() + "/xdg-open", std::filesystem::perms::owner_all);
    }

    std::string Bin() const { return m_folder.path().toStdString(); }
    std::string Record() const { return Bin() + "/record"; }
    std::string Recorded() const
    {
        std::ifstream in(Record(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Ran() const { return std::filesystem::exists(Record()); }

    QTemporaryDir m_folder;
    ScopedVariable m_path{"PATH", m_folder.path().toStdString() + ":" + qgetenv("PATH").toStdString()};
};

} // namespace

// No shell reads the address and nothing re-encodes it: blanks, quotes, shell
// signs, escapes that are already there and UTF-8 all arrive as they were.
TEST_F(LauncherTest, HandsTheAddressOverAsOneArgumentUnchanged)
{
    const std::string addresses[] = {
        "http://example.test/members.htm?product=A+b-c%2f%e9&version=14.1#top",
        "/tmp/study 'one' \"two\" $HOME `id`; rm -rf x | y > z.svs",
        "/home/user/Gr\xC3\xBC\xC3\x9F" "e/\xE2\x82\xAC.pdf",
        "mailto:a@b.test?subject=a%20b",
    };
    for (const std::string& address : addresses) {
        EXPECT_EQ(CLauncher::Open(address), Result::Opened) << address;
        EXPECT_EQ(Recorded(), address + '\0') << address;
    }
}

TEST_F(LauncherTest, ReportsHowTheOpenerEnded)
{
    const std::pair<const char*, Result> cases[] = {
        {"0", Result::Opened},   {"1", Result::Failed},    {"2", Result::NotFound},
        {"3", Result::NoHandler}, {"4", Result::Failed},
    };
    for (const auto& [status, expected] : cases) {
        ScopedVariable exit("LAUNCH_EXIT", status);
        EXPECT_EQ(CLauncher::Open("/tmp/a.pdf"), expected) << "exit " << status;
    }
}

TEST_F(LauncherTest, WithoutAnOpenerNothingStarts)
{
    QTemporaryDir empty;
    ScopedVariable path("PATH", empty.path().toStdString());
    EXPECT_EQ(CLauncher::Open("http://example.test/"), Result::NotStarted);
}

TEST_F(LauncherTest, RefusesAddressesThatCannotArriveAsMeant)
{
    EXPECT_EQ(CLauncher::Open(""), Result::Refused);
    EXPECT_EQ(CLauncher::Open("--manual"), Result::Refused);
    EXPECT_EQ(CLauncher::Open("/tmp/caf\xE9.pdf"), Result::Refused);  // a lone Latin-1 byte cannot pass unchanged
    EXPECT_FALSE(Ran());
}

// An opener that stays with the program it started is not waited for, and is
// not killed either: it finishes its work after Open has returned.
TEST_F(LauncherTest, AnOpenerThatStaysIsLeftToFinish)
{
    ScopedVariable sleep("LAUNCH_SLEEP", "0.5");
    EXPECT_EQ(CLauncher::Open("http://example.test/", 50), Result::Opened);
    EXPECT_FALSE(std::filesystem::exists(Record() + ".done"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(Record() + ".done"); }, 5000));
    QTest::qWait(100);  // lets the finished process be cleaned up
}
