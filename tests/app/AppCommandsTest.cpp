/*
 * Runs the application's menu commands with their outside effects replaced by stubs. The fixture
 * puts an import file, help pages and a manual in a temporary folder, and fills a Services record
 * whose callbacks log opened files and count requests to end the program. A test changes that
 * record or the members its callbacks read, builds CAppCommands from it and sends command ids.
 * Results are then judged by the files written, the messages recorded and the logged calls.
 */
#include "app/AppCommands.h"

#include "app/StudyCommandFixture.h"
#include "framework/File.h"
#include "platform/SettingsStore.h"
#include "study/CableMaster.h"
#include "study/CommandIds.h"
#include "study/DeviceInstance.h"
#include "study/SelvanePD.h"
#include "support/SupportAddresses.h"
#include "testsupport/MessageBoxRecorder.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace {

using app_test::StudyCommandTest;

// The callbacks capture this fixture, so they see later changes to study and openResult even
// through a copy of the record.
class AppCommandsTest : public StudyCommandTest {
protected:
    AppCommandsTest()
    {
        // The files must exist, because the commands look for them before calling open. Their
        // content does not matter here.
        std::filesystem::create_directories(folder / "help");
        for (const char* file : {"help/index.html", "help/faq.html", "Selvane.pdf"})
            std::ofstream(folder / file) << "x";
        services.dataFolder = folder.string() + "/";
        services.importFile = (folder / "discrimination.dat").string();
        services.open = [this](const std::string& path) {
            opened.push_back(path);
            return openResult;
        };
        // The study is looked up when a command runs, so a test can clear the pointer after the
        // fixture is built.
        services.activeStudy = [this] { return study; };
        services.endProgram = [this] { ++ends; };
    }
    ~AppCommandsTest() override { std::filesystem::remove_all(folder); }

    // Loads the import file through the container's own reader, so the checks compare records
    // instead of raw bytes.
    CCableMaster ReadBack() const
    {
        CCableMaster container;
        CFile file(services.importFile, CFile::modeRead);
        container.Load(file);
        return container;
    }

    // The process id keeps test programs that run at the same time apart. Tests within one process
    // share the path, which is why the destructor removes the folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("app-commands-" + std::to_string(::getpid()));
    CAppCommands::Services services;
    std::vector<std::string> opened;
    CLauncher::Result openResult = CLauncher::Result::Opened;
    CMainDoc* study = &doc;
    int ends = 0;
};

TEST_F(AppCommandsTest, SaveHandsEveryDeviceBackInStudyOrder)
{
    // The devices sit at positions 1 and 3 of the study's items. The two ids differ so that the
    // order of the records can be checked.
    doc.GetDeviceAt(1)->m_nDravelinkId = 7;
    doc.GetDeviceAt(3)->m_nDravelinkId = 9;
    // The old content is far longer than two records, so the read-back must work whatever was in
    // the file before.
    std::ofstream(services.importFile) << std::string(10000, 'x'); // a longer earlier file
    CAppCommands(services).OnCommand(cmd::kSaveDeviceSettings);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(messages.Texts().empty());
    CCableMaster container = ReadBack();
    ASSERT_EQ(container.m_Elements.GetSize(), 2u);
    std::vector<std::pair<int, std::string>> records;
    for (const CObArray::Element& element : container.m_Elements) {
        // A cast to a reference throws on a wrong type, so an unexpected element fails the test
        // instead of being read as a record.
        auto& record = dynamic_cast<CSelvanePD&>(*element);
        // GetAt(0) below needs this element, so the test stops here if the record holds no
        // instance.
        ASSERT_EQ(record.m_DeviceInstances.GetSize(), 1u);
        records.emplace_back(record.m_nId,
                             dynamic_cast<CDeviceInstance&>(*record.m_DeviceInstances.GetAt(0)).m_strReference);
    }
    EXPECT_EQ(records, (std::vector<std::pair<int, std::string>>{{7, "Q1"}, {9, "Q2"}}));
    // Handing the devices back copies them out; the study still holds both.
    EXPECT_EQ(doc.CountDevices(), 2);
}

TEST_F(AppCommandsTest, WithoutAStudyNothingIsWrittenAndTheProgramStillEnds)
{
    std::ofstream(services.importFile) << "earlier";
    // With no active study the earlier file must survive untouched, unlike a discard, which
    // overwrites it with an empty container.
    study = nullptr;
    CAppCommands(services).OnCommand(cmd::kSaveDeviceSettings);
    EXPECT_EQ(ends, 1);
    std::ifstream in(services.importFile);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier");
}

TEST_F(AppCommandsTest, DiscardAndAStudyWithoutDevicesWriteAnEmptyContainer)
{
    // The study still has its two devices here, so the empty result comes from the discard and not
    // from an empty study.
    CAppCommands(services).OnCommand(cmd::kDiscardDeviceSettings);
    EXPECT_EQ(ReadBack().m_Elements.GetSize(), 0u);
    // The higher position goes first: removing 1 before 3 would move the second device down to 2.
    doc.m_items.RemoveAt(3);
    doc.m_items.RemoveAt(1);
    CAppCommands(services).OnCommand(cmd::kSaveDeviceSettings);
    EXPECT_EQ(ReadBack().m_Elements.GetSize(), 0u);
    EXPECT_EQ(ends, 2);
}

TEST_F(AppCommandsTest, AnUnwritableFileIsToldAndTheProgramStillEnds)
{
    // The parent folder does not exist, so creating the file fails whatever permissions the user
    // running the tests has.
    services.importFile = (folder / "missing" / "discrimination.dat").string();
    CAppCommands(services).OnCommand(cmd::kSaveDeviceSettings);
    CAppCommands(services).OnCommand(cmd::kDiscardDeviceSettings);
    // Save and discard each report the failure once, and each still ends the program, giving two
    // of both.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(2, CAppCommands::kDravelinkFailure));
    EXPECT_EQ(ends, 2);
}

// Whatever goes wrong, the message names the file, so that a broken
// installation can be mended; a file that is not there is told as such.
TEST_F(AppCommandsTest, HelpAndManualFailuresNameTheFile)
{
    const std::string help = folder.string() + "/help/index.html";
    const std::string questions = folder.string() + "/help/faq.html";
    const std::string manual = folder.string() + "/Selvane.pdf";
    struct Case {
        int command;
        CLauncher::Result result;
        std::string text;
    };
    // For the manual, NoHandler and NotStarted share one message, while Failed has its own. The
    // help rows cover both pages, so the message must name the page that was asked for. An empty
    // text means that no message may appear.
    const Case cases[] = {
        {cmd::kViewManual, CLauncher::Result::Opened, ""},
        {cmd::kViewManual, CLauncher::Result::NoHandler, "Acrobat Reader not available\r\n" + manual},
        {cmd::kViewManual, CLauncher::Result::NotStarted, "Acrobat Reader not available\r\n" + manual},
        {cmd::kViewManual, CLauncher::Result::Failed,
         "Could not open Manual due to unknown error\r\n" + manual},
        {57667, CLauncher::Result::Opened, ""},
        {57667, CLauncher::Result::NoHandler, "No Web Browser available to show the help page\r\n" + help},
        {cmd::kFaq, CLauncher::Result::Failed,
         "Could not open the help page due to unknown error\r\n" + questions},
    };
    for (const Case& c : cases) {
        // A recorder for each case keeps its texts apart from those of the earlier cases.
        MessageBoxRecorder recorder;
        openResult = c.result;
        CAppCommands(services).OnCommand(c.command);
        EXPECT_EQ(recorder.Texts(), c.text.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.text});
    }

    // From here on the files are gone while openResult is still Failed from the last case. The
    // missing-file message must therefore come from a check made before open is called, which the
    // empty log confirms.
    std::filesystem::remove_all(folder / "help");
    std::filesystem::remove(manual);
    opened.clear();
    MessageBoxRecorder recorder;
    for (int id : {cmd::kViewManual, 57667, cmd::kFaq})
        CAppCommands(services).OnCommand(id);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"The Manual does not exist at\r\n" + manual,
                                                          "The help page does not exist at\r\n" + help,
                                                          "The help page does not exist at\r\n" + questions}));
}

TEST_F(AppCommandsTest, HelpAndWebPages)
{
    std::vector<std::pair<std::string, bool>> pages;
    // The second argument tells whether the page is to be opened with a query. It is logged
    // because only the technical support page expects true.
    services.openWebPage = [&](const std::string& address, bool withQuery) { pages.emplace_back(address, withQuery); };
    CAppCommands commands(services);
    for (int id : {57666, 57667, 57671, cmd::kFaq, cmd::kViewManual})
        EXPECT_TRUE(commands.OnCommand(id));
    const std::string help = folder.string() + "/help/";
    // The first three ids all lead to the same index page, so it appears three times before the
    // questions and the manual.
    EXPECT_EQ(opened, (std::vector<std::string>{help + "index.html", help + "index.html", help + "index.html",
                                                help + "faq.html", folder.string() + "/Selvane.pdf"}));
    for (int id : {cmd::kTechnicalSupport, cmd::kWebSite, cmd::kWebSiteButton})
        commands.OnCommand(id);
    EXPECT_EQ(pages, (std::vector<std::pair<std::string, bool>>{{CSupportAddresses::kDefaultPage, true},
                                                                {CSupportAddresses::kDefaultSite, false},
                                                                {CSupportAddresses::kDefaultSite, false}}));
    // An id that is not handled returns false, which leaves it to other handlers.
    EXPECT_FALSE(commands.OnCommand(57672));
}

// The support page is the contact dialog's: an installation that names its
// own pages gets them from the menu commands too.
TEST_F(AppCommandsTest, WebPagesComeFromTheInstallationsSettings)
{
    QTemporaryDir settingsFolder;
    CSettingsStore store(CSettingsLocations::InFolder(settingsFolder.path().toStdString()));
    // Both addresses differ from the built-in defaults, so finding them in the log proves that the
    // store was read.
    for (const auto& [name, address] : {std::pair{CSupportAddresses::kPageValue, "https://help.site.example/desk"},
                                        std::pair{CSupportAddresses::kSiteValue, "https://site.example/"}})
        ASSERT_EQ(store.WriteValue(CSettingsStore::Hive::Machine, CSupportAddresses::kKey, name,
                                   CSettingValue::String(address)),
                  0);
    std::vector<std::string> pages;
    services.openWebPage = [&](const std::string& address, bool) { pages.push_back(address); };
    // The commands reach the store through this pointer, so the store is declared first and
    // outlives them.
    services.settings = &store;
    CAppCommands commands(services);
    commands.OnCommand(cmd::kTechnicalSupport);
    commands.OnCommand(cmd::kWebSite);
    EXPECT_EQ(pages, (std::vector<std::string>{"https://help.site.example/desk", "https://site.example/"}));
    EXPECT_EQ(CSupportAddresses::Read(&store).page, "https://help.site.example/desk") << "the contact dialog's page";
}

TEST_F(AppCommandsTest, UpdateCheckRunsOnlyOnCheckNowAndClosesOnlyWhenAsked)
{
    struct Case {
        int dialogAnswer;
        int checkAnswer;
        int checks;
        int closes;
    };
    // The last two rows have the check answer "close", yet expect no close: when the dialog is not
    // answered with kCheckNow, the check must not run at all. The second row runs the check but
    // gets 0 back, so the program stays open.
    const Case cases[] = {{CAppCommands::kCheckNow, CAppCommands::kCloseForUpdate, 1, 1},
                          {CAppCommands::kCheckNow, 0, 1, 0},
                          {1, CAppCommands::kCloseForUpdate, 0, 0},
                          {2, CAppCommands::kCloseForUpdate, 0, 0}};
    for (const Case& c : cases) {
        int checks = 0;
        int closes = 0;
        // The stubs refer to this pass's counters and case, so they have to be set anew on each
        // pass.
        services.runCheckForUpdatesDialog = [&] { return c.dialogAnswer; };
        services.checkForUpdates = [&] {
            ++checks;
            return c.checkAnswer;
        };
        services.closeForUpdate = [&] { ++closes; };
        CAppCommands(services).OnCommand(cmd::kCheckForUpdates);
        EXPECT_EQ(checks, c.checks) << c.dialogAnswer << "/" << c.checkAnswer;
        EXPECT_EQ(closes, c.closes) << c.dialogAnswer << "/" << c.checkAnswer;
    }
    bool disabled = true;
    // The flag is captured by reference, so changing it below alters the next answer without
    // replacing the callback.
    services.isUpdateNotificationDisabled = [&] { return disabled; };
    EXPECT_FALSE(CAppCommands(services).GetCommandState(cmd::kCheckForUpdates)->enabled);
    disabled = false;
    EXPECT_TRUE(CAppCommands(services).GetCommandState(cmd::kCheckForUpdates)->enabled);
}

} // namespace
