/*
 * Starts the program with the update service wired in and a loopback web server standing for the
 * update site. Settings written to the machine store decide whether a server is asked and whether
 * the command is enabled. The tests judge the outcome by the requests the server received and the
 * message boxes shown. For a check at start-up the server's address must be stored before Start;
 * stored later, it affects just the menu command.
 */
#include "app/AppUpdateServices.h"

#include "app/AppCommands.h"
#include "app/CommandRouter.h"
#include "app/StartedApp.h"
#include "app/StartupServices.h"
#include "app/VersionInfo.h"
#include "dialogs/DialogRunner.h"
#include "framework/MessageBox.h"
#include "platform/SettingsStore.h"
#include "study/CommandIds.h"
#include "testsupport/LoopbackHttpServer.h"
#include "testsupport/MessageBoxRecorder.h"
#include "update/CheckForUpdatesDlg.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The table holds a heading row and no data rows, so a check against it finds no update.
const QByteArray kEmptyList = "<!-- data-start --><table><tr><td>h</td></tr></table><!-- data-end -->";
// The list of this version: its leading number names it.
const QByteArray kListPath = "/assets/USV" + QByteArray::number(std::stoi(CVersionInfo::kProductVersion)) + ".htm";
const std::string kUpdateKey = "SOFTWARE\\Zelmar\\Selvane\\UpdateNotification";

// The program started with the update service wired in as main() wires it,
// against a server on this computer.
class AppUpdateServicesTest : public ::testing::Test {
protected:
    // The store comes from the environment and not from a folder of its own, so the machine file
    // is removed both before and after a test. Otherwise a server or a disabled flag would carry
    // over to the next one.
    AppUpdateServicesTest()
    {
        std::filesystem::remove(m_update.GetLocations().machineFile);
        m_server.Serve(kListPath, LoopbackHttpServer::Answer(200, "text/html", kEmptyList));
        m_program.wire = [](CSelvaneApp& app, CStartupServices& services) {
            CAppUpdateServices(app).InstallStartupServices(services);
        };
    }
    ~AppUpdateServicesTest() override { std::filesystem::remove(m_update.GetLocations().machineFile); }
    void SetUpdateValue(const std::string& name, CSettingValue value)
    {
        m_update.WriteValue(CSettingsStore::Hive::Machine, kUpdateKey, name, std::move(value));
    }
    bool Start(std::vector<std::string>* messages = nullptr) { return m_program.Start({}, messages); }

    // This must be the same store the program reads, since the tests steer it through the values
    // written here.
    CSettingsStore m_update = CSettingsStore::FromEnvironment();
    LoopbackHttpServer m_server;
    app_test::StartedApp m_program;
};

TEST_F(AppUpdateServicesTest, StartUpAsksTheConfiguredServerForThisVersionsList)
{
    SetUpdateValue("Server", CSettingValue::String(m_server.Address()));
    std::vector<std::string> messages;
    ASSERT_TRUE(Start(&messages));
    EXPECT_TRUE(messages.empty());
    // The test stops here unless there is exactly one request, because first() below needs a list
    // that is not empty.
    ASSERT_EQ(m_server.Requests().size(), 1);
    EXPECT_TRUE(m_server.Requests().first().startsWith("GET " + kListPath + " ")) << m_server.Requests().first().data();
}

TEST_F(AppUpdateServicesTest, WithoutAServerStartUpRunsQuietly)
{
    std::vector<std::string> messages;
    ASSERT_TRUE(Start(&messages));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(m_server.Requests().isEmpty());
}

TEST_F(AppUpdateServicesTest, TheCommandChecksOnlyWhenAskedToCheckNow)
{
    // The program starts before the server is configured, so start-up makes no request and the
    // counts below belong to the command alone.
    ASSERT_TRUE(Start());
    SetUpdateValue("Server", CSettingValue::String(m_server.Address()));
    CCommandRouter router(*m_program.app, m_program.settings);
    // The refusal comes first because the server's list of requests grows across both passes: 0
    // after the first, 1 after the second.
    for (const int answer : {0, CCheckForUpdatesDlg::kCheckNow}) {
        const DialogRunner previous = SetDialogRunner([answer](QDialog&) { return answer; });
        MessageBoxRecorder messages({IDOK});
        EXPECT_TRUE(router.OnCommand(cmd::kCheckForUpdates));
        SetDialogRunner(previous);
        const bool checked = answer == CCheckForUpdatesDlg::kCheckNow;
        EXPECT_EQ(m_server.Requests().size(), checked ? 1 : 0) << answer;
        EXPECT_EQ(messages.Texts(), checked ? std::vector<std::string>{"No new update is available"}
                                            : std::vector<std::string>{});
    }
}

TEST_F(AppUpdateServicesTest, TheCommandIsGreyedWhileNotificationIsDisabled)
{
    ASSERT_TRUE(Start());
    CCommandRouter router(*m_program.app, m_program.settings);
    EXPECT_TRUE(router.GetCommandState(cmd::kCheckForUpdates)->enabled);
    // The value changes after the router was built, so the state must be worked out afresh when
    // asked for.
    SetUpdateValue("Disable", CSettingValue::Dword(1));
    EXPECT_FALSE(router.GetCommandState(cmd::kCheckForUpdates)->enabled);
}

} // namespace
