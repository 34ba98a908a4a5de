#include "app/SelvaneApp.h"

#include "framework/MessageBox.h"
#include "testsupport/FixedSystemInfo.h"
#include "testsupport/MessageBoxRecorder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// An opener first on PATH that writes down its arguments, one a line, and
// exits with the status the test chose.
class RecordingOpener {
public:
    explicit RecordingOpener(int exitStatus) : m_savedPath(qgetenv("PATH"))
    {
        const std::string script = m_folder.filePath("xdg-open").toStdString();
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << LogFile()
                              << "'\nexit " << exitStatus << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        qputenv("PATH", m_folder.path().toUtf8() + ":" + m_savedPath);
    }
    ~RecordingOpener() { qputenv("PATH", m_savedPath); }

    std::string LogFile() const { return m_folder.filePath("arguments").toStdString(); }
    std::string Arguments() const
    {
        std::ifstream in(LogFile());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_savedPath;
};

class SelvaneAppTest : public ::testing::Test {
protected:
    SelvaneAppTest() : app(machine)
    {
        app.m_strProductName = "Selvane Pro";
        app.m_strProductVersion = "1.2/3";
    }

    CFixedSystemInfo machine;
    CSelvaneApp app;
};

TEST_F(SelvaneAppTest, StartsEmptyAndIsTheOneApplication)
{
    CFixedSystemInfo other;
    CSelvaneApp fresh(other);
    EXPECT_EQ(CSelvaneApp::Get(), &fresh);
    EXPECT_FALSE(fresh.m_bImportPending);
    EXPECT_TRUE(fresh.m_strDeviceLibraryFolder.empty());
    EXPECT_EQ(fresh.m_dwHtmlHelpCookie, 0u);
    EXPECT_EQ(fresh.m_platformInfo.m_nProcessorSpeed, 0u);
}

TEST_F(SelvaneAppTest, OpensTheAddressAsOneArgumentWithOrWithoutTheQuery)
{
    RecordingOpener opener(0);
    MessageBoxRecorder messages;
    app.OpenWebPage("http://www.zelmar.test/members.htm", true);
    EXPECT_EQ(opener.Arguments(), "http://www.zelmar.test/members.htm?product=Selvane+Pro&version=1.2%2f3\n");
    app.OpenWebPage("http://www.zelmar.test/a b?x=1", false);
    EXPECT_EQ(opener.Arguments(), "http://www.zelmar.test/a b?x=1\n");
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(SelvaneAppTest, AFailedOpenIsToldInAMessageBox)
{
    const std::pair<int, const char*> cases[] = {
        {3, "No Web Browser available"},
        {4, "Could not Access website due to unknown error"},
    };
    for (const auto& [status, text] : cases) {
        RecordingOpener opener(status);
        MessageBoxRecorder messages;
        app.OpenWebPage("http://www.zelmar.test/", false);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{text}) << status;
        EXPECT_EQ(messages.Messages().at(0).type, MB_OK);
    }
}

} // namespace
