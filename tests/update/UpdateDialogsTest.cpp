#include "dialogs/DialogRunner.h"
#include "framework/MessageBox.h"
#include "platform/ProductSettings.h"
#include "platform/SettingsStore.h"
#include "settings/SettingsText.h"
#include "testsupport/LoopbackHttpServer.h"
#include "testsupport/MessageBoxRecorder.h"
#include "update/CheckForUpdatesDlg.h"
#include "update/UpdateCheck.h"
#include "update/UpdateProgressDlg.h"
#include "update/UpdateService.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The settings files start empty but for the key the installer makes.
class UpdateSettingsTest : public ::testing::Test {
protected:
    UpdateSettingsTest()
    {
        std::filesystem::remove(m_store.GetLocations().machineFile);
        std::filesystem::remove(m_store.GetLocations().policyFile);
        m_store.WriteValue(CSettingsStore::Hive::Machine, "SOFTWARE\\Zelmar\\Common", "", CSettingValue::String({}));
    }
    void SetPolicy(const std::string& key, const std::string& name, CSettingValue value)
    {
        CSettingsHive policy;
        policy.SetValue("SOFTWARE\\Policies\\Zelmar\\" + key, name, std::move(value));
        std::ofstream(m_store.GetLocations().policyFile) << CSettingsText::Format(policy);
    }
    void SetMachine(const std::string& key, const std::string& name, CSettingValue value)
    {
        m_store.WriteValue(CSettingsStore::Hive::Machine, "SOFTWARE\\Zelmar\\" + key, name, std::move(value));
    }
    uint32_t Machine(const std::string& section, const std::string& name) const
    {
        return ReadProductRegistryValue(m_store, section, name, 77);
    }

    CSettingsStore m_store = CSettingsStore::FromEnvironment();
};

class UpdateProgressDlgTest : public UpdateSettingsTest {
protected:
    UpdateProgressDlgTest()
    {
        m_item.id = 17;
        m_item.date = COleDateTime(2008, 1, 5, 0, 0, 0);
        m_item.name = "SERVICEPACK 1";
        m_item.text = "Fixes\r\nMore";
        m_item.link = m_server.Address("/pkg/setup.exe");
        m_program.programFolder = m_install.path().toStdString() + "/Selvane/";
        m_program.modulePath = m_program.programFolder + "selvane";
        std::filesystem::create_directories(m_program.programFolder);
    }

    std::unique_ptr<CUpdateProgressDlg> Dialog()
    {
        auto dialog = std::make_unique<CUpdateProgressDlg>(nullptr, m_program);
        dialog->m_pItem = &m_item;
        dialog->OnInitDialog();
        return dialog;
    }
    std::string Package() const { return m_program.programFolder + "Updates/setup.exe"; }
    void ServePackage(const QByteArray& answer, int pieceSize = 0, int intervalMs = 0)
    {
        m_server.Serve("/pkg/setup.exe", {answer, pieceSize, intervalMs});
    }
    static std::vector<std::string> Captions(const CUpdateProgressDlg& dialog)
    {
        std::vector<std::string> captions;
        for (const QPushButton* button : {dialog.m_button1, dialog.m_button2, dialog.m_button3})
            captions.push_back(button->isHidden() ? "-" : button->text().toStdString());
        return captions;
    }
    // The character's colour and weight at a position of the message.
    static std::pair<QColor, bool> StyleAt(const CUpdateProgressDlg& dialog, int position)
    {
        QTextCursor cursor(dialog.m_richMessage->document());
        cursor.setPosition(position + 1);
        const QTextCharFormat format = cursor.charFormat();
        return {format.foreground().color(), format.fontWeight() == QFont::Bold};
    }

    // The server's sockets need the application, which exists before any test.
    LoopbackHttpServer m_server;
    QTemporaryDir m_install;
    UpdateItem m_item;
    CUpdateProgram m_program;
};

TEST_F(UpdateProgressDlgTest, ItemStateFitsTheLink)
{
    const struct {
        std::string link;
        std::string title;
        std::vector<std::string> captions;
    } cases[] = {
        {"", "Information for Selvane 2008", {"Dismiss", "Remind me later", "-"}},
        {"a:b", "Information for Selvane 2008", {"Dismiss", "Remind me later", "-"}},
        {"http://h/news/page.htm", "Information for Selvane 2008", {"Dismiss", "Remind me later", "More Info"}},
        {"http://h/pkg/Setup.EXE", "Update is available for Selvane 2008", {"Dismiss", "Remind me later", "Download Now"}},
    };
    for (const auto& c : cases) {
        m_item.link = c.link;
        auto dialog = Dialog();
        EXPECT_EQ(dialog->windowTitle().toStdString(), c.title) << c.link;
        EXPECT_EQ(Captions(*dialog), c.captions) << c.link;
        EXPECT_TRUE(dialog->m_progress->isHidden());
        EXPECT_FALSE(dialog->m_richMessage->isHidden());
    }
    auto dialog = Dialog();
    dialog->OnButton1();
    EXPECT_EQ(dialog->result(), CUpdateProgressDlg::kDismissed);
    dialog = Dialog();
    dialog->OnButton2();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(UpdateProgressDlgTest, ItemMessageHeadingRedThenFirstLineBlue)
{
    auto dialog = Dialog();
    const std::string heading = "SERVICEPACK 1 for Selvane 2008 (05/01/08)";
    EXPECT_EQ(dialog->m_richMessage->toPlainText().toStdString(), heading + "\nFixes\nMore");
    const int headingEnd = static_cast<int>(heading.size());
    EXPECT_EQ(StyleAt(*dialog, 0), std::make_pair(QColor(255, 0, 0), true));
    EXPECT_EQ(StyleAt(*dialog, headingEnd - 1), std::make_pair(QColor(255, 0, 0), true));
    EXPECT_EQ(StyleAt(*dialog, headingEnd + 1), std::make_pair(QColor(0, 0, 255), false));
    EXPECT_NE(StyleAt(*dialog, headingEnd + 7).first, QColor(0, 0, 255));

    m_item.text = "Just one line";
    dialog = Dialog();
    EXPECT_EQ(StyleAt(*dialog, headingEnd + 13), std::make_pair(QColor(0, 0, 255), false));
}

TEST_F(UpdateProgressDlgTest, DownloadOfTheAnnouncedLengthIsReadyToInstall)
{
    const QByteArray package(2500, 'p');  // the last piece is shorter than a block
    ServePackage(LoopbackHttpServer::Answer(200, "application/octet-stream", package));
    auto dialog = Dialog();
    dialog->OnButton3();
    EXPECT_EQ(dialog->m_nState, CUpdateProgressDlg::kReadyToInstall);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Ready to install update");
    EXPECT_EQ(Captions(*dialog), (std::vector<std::string>{"Cancel", "Install Later", "Install Now"}));
    EXPECT_EQ(FileText(Package()), package.toStdString());
    const std::string message = dialog->m_richMessage->toPlainText().toStdString();
    EXPECT_TRUE(message.starts_with("SERVICEPACK 1 for Selvane 2008 has been successfully downloaded to \n" +
                                    m_program.programFolder + "Updates/setup.exe\n\nIf you Cancel,"));
    for (const char* word : {"Cancel", "Install Later", "Install Now"})
        EXPECT_EQ(StyleAt(*dialog, static_cast<int>(message.find(word))), std::make_pair(QColor(0, 0, 0), true)) << word;
    EXPECT_TRUE(m_server.Requests().first().startsWith("GET /pkg/setup.exe "));
}

TEST_F(UpdateProgressDlgTest, FailedDownloadsLeaveNoFile)
{
    const QByteArray package(3000, 'p');
    const struct {
        const char* what;
        QByteArray answer;
    } cases[] = {
        {"html page", LoopbackHttpServer::Answer(200, "text/html", "<html></html>")},
        {"no length", LoopbackHttpServer::Answer(200, "application/octet-stream", package, -1)},
        {"short", LoopbackHttpServer::Answer(200, "application/octet-stream", package, 4000)},
        {"missing", LoopbackHttpServer::Answer(404, "application/octet-stream", package)},
    };
    for (const auto& c : cases) {
        ServePackage(c.answer);
        auto dialog = Dialog();
        MessageBoxRecorder messages;
        dialog->OnButton3();
        EXPECT_EQ(dialog->m_nState, CUpdateProgressDlg::kError) << c.what;
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Error");
        EXPECT_TRUE(dialog->m_richMessage->toPlainText().contains("Please ensure that you have a connection to internet"));
        EXPECT_EQ(Captions(*dialog), (std::vector<std::string>{"-", "-", "OK"}));
        EXPECT_FALSE(std::filesystem::exists(Package())) << c.what;
        EXPECT_TRUE(messages.Messages().empty());
        dialog->OnButton3();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
}

TEST_F(UpdateProgressDlgTest, CancelOrEscapeDuringTheDownloadEndsWithoutAFile)
{
    for (const bool escape : {false, true}) {
        ServePackage(LoopbackHttpServer::Answer(200, "application/octet-stream", QByteArray(20000, 'p')), 500, 20);
        auto dialog = Dialog();
        dialog->setResult(-1);
        CUpdateProgressDlg* shown = dialog.get();
        QTimer::singleShot(100, shown, [shown, escape] { escape ? shown->reject() : shown->OnButton3(); });
        MessageBoxRecorder messages;
        dialog->OnButton3();
        EXPECT_EQ(dialog->result(), QDialog::Rejected) << escape;
        EXPECT_FALSE(std::filesystem::exists(Package())) << escape;
        EXPECT_TRUE(messages.Messages().empty());
    }
}

TEST_F(UpdateProgressDlgTest, FolderThatCannotBeUsedIsAnError)
{
    std::ofstream(m_program.programFolder + "Updates") << "a file";
    auto dialog = Dialog();
    dialog->OnButton3();
    EXPECT_EQ(dialog->m_nState, CUpdateProgressDlg::kError);
    EXPECT_TRUE(dialog->m_richMessage->toPlainText().contains("permission to download to folder"));
    EXPECT_TRUE(m_server.Requests().isEmpty());
}

TEST_F(UpdateProgressDlgTest, InstallLaterAndNowRecordThePackage)
{
    ServePackage(LoopbackHttpServer::Answer(200, "application/octet-stream", "package"));
    auto dialog = Dialog();
    dialog->OnButton3();
    ASSERT_EQ(dialog->m_nState, CUpdateProgressDlg::kReadyToInstall);
    dialog->OnButton2();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(Machine("Updates", "Status"), CUpdateCheck::kInstallPending);
    EXPECT_EQ(ReadProductRegistryString(m_store, "Updates", "PatchLocation", {}), Package());
    EXPECT_EQ(ReadProductRegistryString(m_store, "Updates", "PatchName", {}), "SERVICEPACK 1");
    // SHA-256 of "package".
    EXPECT_EQ(ReadProductRegistryString(m_store, "Updates", "PatchDigest", {}),
              "bc4a71180870f7945155fbb02f4b0a2e3faa2a62d6d31b7039013055ed19869a");

    // Without a loader the program keeps running and nothing is pending anew.
    SetMachine("Selvane\\Updates", "Status", CSettingValue::Dword(CUpdateCheck::kNothingPending));
    dialog = Dialog();
    dialog->OnButton3();
    {
        MessageBoxRecorder messages;
        dialog->OnButton3();
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Unable to apply update (2)"}));
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(Machine("Updates", "Status"), CUpdateCheck::kNothingPending);
    }

    const std::string loader = m_install.path().toStdString() + "/common/upgldr";
    std::filesystem::create_directories(m_install.path().toStdString() + "/common");
    std::ofstream(loader) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(loader, std::filesystem::perms::owner_all);
    dialog = Dialog();
    dialog->OnButton3();
    dialog->OnButton3();
    EXPECT_EQ(dialog->result(), CUpdateProgressDlg::kLoaderStarted);
    EXPECT_EQ(Machine("Updates", "Status"), CUpdateCheck::kLoaderStarted);
}

// What reaches the loader is what arrived: a file changed on disk while the
// dialog waited, even to the same size, is neither recorded nor started.
TEST_F(UpdateProgressDlgTest, APackageChangedAfterItsDownloadIsRefused)
{
    const std::string loader = m_install.path().toStdString() + "/common/upgldr";
    std::filesystem::create_directories(m_install.path().toStdString() + "/common");
    std::ofstream(loader) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(loader, std::filesystem::perms::owner_all);
    ServePackage(LoopbackHttpServer::Answer(200, "application/octet-stream", "package"));
    for (const char* replacement : {"packagf", "package and more"}) {
        for (const bool installNow : {false, true}) {
            auto dialog = Dialog();
            dialog->OnButton3();
            ASSERT_EQ(dialog->m_nState, CUpdateProgressDlg::kReadyToInstall);
            std::ofstream(Package(), std::ios::binary) << replacement;
            MessageBoxRecorder messages;
            installNow ? dialog->OnButton3() : dialog->OnButton2();
            EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                            "Unable to apply update - Patch file has been changed since it was downloaded"}))
                << replacement;
            EXPECT_EQ(dialog->result(), QDialog::Rejected);
            EXPECT_EQ(Machine("Updates", "Status"), 77u) << replacement;
            EXPECT_EQ(ReadProductRegistryString(m_store, "Updates", "PatchLocation", {}), "") << replacement;
        }
    }
}

TEST_F(UpdateProgressDlgTest, CancelAfterDownloadAsksBeforeDeleting)
{
    ServePackage(LoopbackHttpServer::Answer(200, "application/octet-stream", "package"));
    auto dialog = Dialog();
    dialog->OnButton3();
    MessageBoxRecorder messages({IDNO, IDYES});
    dialog->OnButton1();
    EXPECT_TRUE(std::filesystem::exists(Package()));
    dialog->OnButton1();
    EXPECT_FALSE(std::filesystem::exists(Package()));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(messages.Messages().at(0).text, "Are you sure that you want to delete the downloaded update?");
}

TEST(UpdateTimeLeft, TextsAndLargePackages)
{
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {
        {59, "59 seconds remaining"},
        {60, "1 minutes remaining"},
        {3599, "59 minutes remaining"},
        {3600, "1 hours, 0 minutes remaining"},
        {7380, "2 hours, 3 minutes remaining"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CUpdateProgressDlg::TimeLeftText(c.seconds), c.text);
    // 50 MB to go after 100 s: beyond 32 bits in between.
    EXPECT_EQ(CUpdateProgressDlg::SecondsLeft(100'000'000, 50'000'000, 100), 100);
    EXPECT_EQ(CUpdateProgressDlg::SecondsLeft(100, 0, 5), 0);
}

class CheckForUpdatesDlgTest : public UpdateSettingsTest {
protected:
    static std::vector<bool> Checked(const CCheckForUpdatesDlg& dialog)
    {
        std::vector<bool> checked;
        for (const QRadioButton* radio : dialog.m_radioFrequency)
            checked.push_back(radio->isChecked());
        return checked;
    }
};

TEST_F(CheckForUpdatesDlgTest, PolicyValuesCannotBeChangedButAreSavedAsShown)
{
    SetPolicy("Common\\UpdateNotification", "Frequency", CSettingValue::Dword(2));
    CCheckForUpdatesDlg dialog;
    dialog.OnInitDialog();
    EXPECT_EQ(Checked(dialog), (std::vector<bool>{false, false, true, false, false}));
    for (const QRadioButton* radio : dialog.m_radioFrequency)
        EXPECT_FALSE(radio->isEnabled());
    EXPECT_TRUE(dialog.m_checkCriticalOnly->isEnabled());
    dialog.m_checkCriticalOnly->setChecked(true);
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ReadProductRegistryValue(m_store, "UpdateNotification", "Frequency", 77), 2u);
    EXPECT_EQ(ReadProductRegistryValue(m_store, "UpdateNotification", "CriticalOnly", 77), 1u);
}

TEST_F(CheckForUpdatesDlgTest, UnknownFrequencySetsNoButtonAndIsNotWritten)
{
    SetMachine("Selvane\\UpdateNotification", "Frequency", CSettingValue::Dword(7));
    CCheckForUpdatesDlg dialog;
    dialog.OnInitDialog();
    EXPECT_EQ(Checked(dialog), std::vector<bool>(5, false));
    dialog.OnCheckNow();
    EXPECT_EQ(dialog.result(), CCheckForUpdatesDlg::kCheckNow);
    EXPECT_EQ(ReadProductRegistryValue(m_store, "UpdateNotification", "Frequency", 77), 7u);
    EXPECT_EQ(ReadProductRegistryValue(m_store, "UpdateNotification", "CriticalOnly", 77), 0u);
}

TEST_F(CheckForUpdatesDlgTest, ChoiceIsSavedOnlyByOkOrCheckNow)
{
    CCheckForUpdatesDlg dialog;
    dialog.OnInitDialog();
    EXPECT_EQ(Checked(dialog), (std::vector<bool>{true, false, false, false, false}));
    dialog.m_radioFrequency[4]->setChecked(true);
    dialog.reject();
    EXPECT_EQ(ReadProductRegistryValue(m_store, "UpdateNotification", "Frequency", 77), 77u);
    dialog.OnOK();
    EXPECT_EQ(ReadProductRegistryValue(m_store, "UpdateNotification", "Frequency", 77), 4u);
    EXPECT_EQ(dialog.findChild<QRadioButton*>("4116"), dialog.m_radioFrequency[4]);
}

} // namespace

namespace {

TEST_F(UpdateSettingsTest, ServiceShowsEachNewItemInTheItemDialog)
{
    LoopbackHttpServer server;
    const std::string rows = "<tr><td>5</td><td></td><td>Notice</td><td>05/01/2008</td><td>PATCH 1</td></tr>";
    server.Serve("/assets/USV14.htm",
                 LoopbackHttpServer::Answer(
                     200, "text/html",
                     QByteArray::fromStdString("<!-- data-start --><table><tr><td>h</td></tr>" + rows +
                                               "</table><!-- data-end -->")));
    SetMachine("Selvane\\UpdateNotification", "Server", CSettingValue::String(server.Address()));
    CUpdateProgram program;
    program.server = CUpdateService::ConfiguredServer();
    program.version = "14";
    std::vector<std::string> titles;
    const DialogRunner previous = SetDialogRunner([&titles](QDialog& dialog) {
        titles.push_back(dialog.windowTitle().toStdString());
        return CUpdateProgressDlg::kDismissed;
    });
    EXPECT_EQ(CUpdateService(program, nullptr).CheckForUpdates(false), CUpdateCheck::kShown);
    SetDialogRunner(previous);
    EXPECT_EQ(titles, (std::vector<std::string>{"Information for Selvane 2008"}));
    EXPECT_EQ(ReadMessagesRead(m_store), ",5,");
}

} // namespace
