#include "app/AppUpdateServices.h"

#include "app/AppCommands.h"
#include "app/CommandRouter.h"
#include "app/SelvaneApp.h"
#include "app/SplashWnd.h"
#include "app/StartupServices.h"
#include "dialogs/CheckForUpdatesDlg.h"
#include "dialogs/DialogRunner.h"
#include "framework/MessageBox.h"
#include "platform/FixedSystemInfo.h"
#include "platform/LoopbackHttpServer.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

const QByteArray kEmptyList = "<!-- data-start --><table><tr><td>h</td></tr></table><!-- data-end -->";
// The list of this version: its leading number names it.
const QByteArray kListPath = "/assets/USV" + QByteArray::number(std::stoi(SELVANE_VERSION)) + ".htm";
const std::string kUpdateKey = "SOFTWARE\\Zelmar\\Selvane\\UpdateNotification";

// The program started with the update service wired in as main() wires it,
// against a server on this computer.
class AppUpdateServicesTest : public ::testing::Test {
protected:
    AppUpdateServicesTest() : m_settings(CSettingsLocations::InFolder(m_folder.path().toStdString()))
    {
        std::filesystem::remove(m_update.GetLocations().machineFile);
        m_services.screen = {1280, 1024, 32};
        m_services.locales = {"en_GB", "C", "en_US"};
        m_server.Serve(kListPath, LoopbackHttpServer::Answer(200, "text/html", kEmptyList));
    }
    ~AppUpdateServicesTest() override
    {
        m_app.reset();
        if (CSplashWnd* splash = CSplashWnd::Current())
            splash->HideSplashScreen();
        CSplashWnd::EnableSplashScreen(false);
        std::filesystem::remove(m_update.GetLocations().machineFile);
        QCoreApplication::processEvents();
    }
    void SetUpdateValue(const std::string& name, CSettingValue value)
    {
        m_update.WriteValue(CSettingsStore::Hive::Machine, kUpdateKey, name, std::move(value));
    }
    // The messages start-up showed; false when the program does not run.
    bool Start(std::vector<std::string>* messages = nullptr)
    {
        m_app = std::make_unique<CSelvaneApp>(m_machine);
        m_app->m_platformInfo.m_nPlatformId = CPlatformInfo::kPlatformLinux;
        m_app->m_platformInfo.m_nProcessorSpeed = 2400;
        m_app->m_platformInfo.m_dPhysicalMemory = 8192;
        CAppUpdateServices(*m_app).InstallStartupServices(m_services);
        MessageBoxRecorder recorder({IDOK});
        const bool runs = m_app->InitInstance({"--library", SELVANE_DEMO_LIBRARY}, m_services, m_settings);
        if (messages)
            *messages = recorder.Texts();
        return runs;
    }

    QTemporaryDir m_folder;
    CSettingsStore m_settings;
    CSettingsStore m_update = CSettingsStore::FromEnvironment();
    CStartupServices m_services;
    CFixedSystemInfo m_machine;
    LoopbackHttpServer m_server;
    std::unique_ptr<CSelvaneApp> m_app;
};

TEST_F(AppUpdateServicesTest, StartUpAsksTheConfiguredServerForThisVersionsList)
{
    SetUpdateValue("Server", CSettingValue::String(m_server.Address()));
    std::vector<std::string> messages;
    ASSERT_TRUE(Start(&messages));
    EXPECT_TRUE(messages.empty());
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
    ASSERT_TRUE(Start());
    SetUpdateValue("Server", CSettingValue::String(m_server.Address()));
    CCommandRouter router(*m_app, m_settings);
    for (const int answer : {0, CCheckForUpdatesDlg::kCheckNow}) {
        const DialogRunner previous = SetDialogRunner([answer](QDialog&) { return answer; });
        MessageBoxRecorder messages({IDOK});
        EXPECT_TRUE(router.OnCommand(CAppCommands::kCheckForUpdates));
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
    CCommandRouter router(*m_app, m_settings);
    EXPECT_TRUE(router.GetCommandState(CAppCommands::kCheckForUpdates)->enabled);
    SetUpdateValue("Disable", CSettingValue::Dword(1));
    EXPECT_FALSE(router.GetCommandState(CAppCommands::kCheckForUpdates)->enabled);
}

} // namespace
