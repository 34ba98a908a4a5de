/*
 * Starts the application object inside the test process and checks what a start tells the user,
 * which windows and studies it opens, and whether it goes on. A test first prepares files or the
 * fixture's services, then calls Run(), which sets the platform data, calls InitInstance() and
 * hands back the app with the messages shown. Later tests drive the running main window and
 * process Qt's events by hand, except the close test, which runs a real event loop. The splash
 * window and g_bAdjustSettingsMode are shared by the whole process, so the fixture's destructor
 * resets them.
 */
#include "app/SelvaneApp.h"

#include "app/DocManagerEx.h"
#include "app/MainFrame.h"
#include "app/MdiClient.h"
#include "app/SplashWnd.h"
#include "app/StartupServices.h"
#include "app/VersionInfo.h"
#include "framework/MemFile.h"
#include "framework/MessageBox.h"
#include "platform/SettingsStore.h"
#include "study/AdjustSettingsMode.h"
#include "study/CableMaster.h"
#include "study/CommandIds.h"
#include "study/MainDoc.h"
#include "study/SelvaneSource.h"
#include "testsupport/FixedSystemInfo.h"
#include "testsupport/MessageBoxRecorder.h"
#include "testsupport/StudyBuilders.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QAction>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

namespace {

// The last figure is the number of colours worked out from the fixture's depth of 32 bits: 2 to
// the power 32 is 4294967296. Height and depth meet the stated limits, so the width, 800 against
// 1024, brings the notice up.
const std::string kSmallScreenNotice = "This Product is designed to run on a screen of at least 1024x768x16 Million\r\n"
                                       "This system has a screen of only 800x800x4294967296";

class StartupTest : public ::testing::Test {
protected:
    // The settings live in the temporary folder, so a test begins with none stored. folder must be
    // declared before settings: members are built in declaration order, and this initialiser reads
    // the folder's path.
    StartupTest() : settings(CSettingsLocations::InFolder(folder.path().toStdString()))
    {
        // A start that gets as far as the screen check shows kSmallScreenNotice on this screen, so
        // message counts in the tests include it.
        services.screen = {800, 800, 32};
        services.locales = {"en_GB", "C", "en_US"};
    }
    ~StartupTest() override
    {
        if (CSplashWnd* splash = CSplashWnd::Current())
            splash->HideSplashScreen();
        // These two values outlive the app, so a test that left them changed would alter the
        // starts of the tests after it.
        CSplashWnd::EnableSplashScreen(false);
        g_bAdjustSettingsMode = false;
        QCoreApplication::processEvents();
    }

    // One start of the program: the messages it showed, and whether it runs.
    struct Start {
        std::unique_ptr<CSelvaneApp> app;
        bool runs = false;
        std::vector<MessageBoxRequest> messages;
    };
    // The platform id has to be set between construction and InitInstance(), which refuses to
    // start on the wrong one. Run() may be called several times in a test: the calls share
    // settings and services, so a later start sees what an earlier one stored.
    Start Run(std::vector<std::string> arguments, int32_t platformId = CPlatformInfo::kPlatformLinux)
    {
        Start start;
        start.app = std::make_unique<CSelvaneApp>(machine);
        start.app->m_platformInfo.m_nPlatformId = platformId;
        start.app->m_platformInfo.m_nProcessorSpeed = 2400;
        start.app->m_platformInfo.m_dPhysicalMemory = 8192;
        // Message boxes get Cancel as their answer during the start. The recorder ends with this
        // method, so its messages are copied out first, and a test that expects later boxes sets
        // up its own.
        MessageBoxRecorder recorder({IDCANCEL});
        start.runs = start.app->InitInstance(arguments, services, settings);
        start.messages = recorder.Messages();
        return start;
    }
    static std::vector<std::string> Texts(const Start& start)
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& message : start.messages)
            texts.push_back(message.text);
        return texts;
    }
    void WriteMachineSettings(const std::string& text)
    {
        std::ofstream(folder.filePath("machine.reg").toStdString()) << text;
    }

    QTemporaryDir folder;
    CSettingsStore settings;
    CStartupServices services;
    CFixedSystemInfo machine;
};

// Both starts use the same settings, and the second stays silent because the first stored that the
// notice was given.
TEST_F(StartupTest, StartsWithANewStudyAndTellsASmallScreenOnce)
{
    Start first = Run({"--library", SELVANE_DEMO_LIBRARY});
    ASSERT_TRUE(first.runs);
    EXPECT_EQ(Texts(first), std::vector<std::string>{kSmallScreenNotice});
    EXPECT_EQ(first.app->m_strDeviceLibraryFolder, std::filesystem::path(SELVANE_DEMO_LIBRARY).string());
    EXPECT_EQ(first.app->m_strProductName, "Selvane");
    EXPECT_EQ(first.app->m_strProductVersion, CVersionInfo::kProductVersion);
    EXPECT_EQ(first.app->m_nPrivateBuild, CVersionInfo::kPrivateBuild);
    EXPECT_NE(first.app->m_strLegalCopyright.find("Copyright"), std::string::npos);
    ASSERT_NE(first.app->GetMainFrame(), nullptr);
    EXPECT_TRUE(first.app->GetMainFrame()->isVisible());
    EXPECT_TRUE(first.app->GetMainFrame()->isMaximized());
    EXPECT_EQ(first.app->GetDocManager()->GetDocuments().size(), 1u);
    EXPECT_NE(CSplashWnd::Current(), nullptr);
    first.app.reset();

    Start second = Run({"--library", SELVANE_DEMO_LIBRARY});
    EXPECT_TRUE(second.runs);
    EXPECT_TRUE(second.messages.empty());
}

// The window manager's title bars and task bar, the maximised study's menu
// button and About all show the program's own picture.
TEST_F(StartupTest, TheWindowsCarryTheProgramsIcon)
{
    Start start = Run({"--library", SELVANE_DEMO_LIBRARY});
    ASSERT_TRUE(start.runs);
    const QImage icon = QIcon(QStringLiteral(":/app/128.svg")).pixmap(32, 32).toImage();
    // A picture that failed to load would give a null image, which equals the null image of a
    // window without an icon, and the comparison below would then pass for nothing.
    ASSERT_FALSE(icon.isNull());
    CMainFrame& frame = *start.app->GetMainFrame();
    ASSERT_NE(frame.GetMdiClient().activeSubWindow(), nullptr);
    for (const QWidget* window : {static_cast<const QWidget*>(&frame),
                                  static_cast<const QWidget*>(frame.GetMdiClient().activeSubWindow())})
        EXPECT_EQ(window->windowIcon().pixmap(32, 32).toImage(), icon) << window->metaObject()->className();
}

TEST_F(StartupTest, TheLibraryFolderComesFromTheSettingsWithoutTheOption)
{
    // The settings object was built before this file exists, so the start has to pick the value up
    // later than that.
    WriteMachineSettings("[SOFTWARE\\Zelmar\\Selvane]\n\"SelvaneDevicesLocation\"=\"" +
                         std::string(SELVANE_DEMO_LIBRARY) + "\"\n");
    Start start = Run({});
    EXPECT_TRUE(start.runs);
    EXPECT_EQ(start.app->m_strDeviceLibraryFolder, SELVANE_DEMO_LIBRARY);
}

TEST_F(StartupTest, AMissingLibraryStopsBeforeAnyWindow)
{
    const std::string missing = folder.filePath("nowhere").toStdString();
    Start start = Run({"--library", missing});
    EXPECT_FALSE(start.runs);
    EXPECT_EQ(start.app->GetMainFrame(), nullptr);
    ASSERT_FALSE(start.messages.empty());
    EXPECT_EQ(start.messages.back().text, "The Protective Device Library does not Exist at\r\n" + missing);
    EXPECT_EQ(start.messages.back().type & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_FALSE(std::filesystem::exists(settings.GetLocations().machineFile)) << "only the notices are written";
}

// This test program lies in the build tree as the program does, so it finds
// the build's data folder, and the demo library in it, as the program would.
TEST_F(StartupTest, WithoutOptionOrSettingTheDemoLibraryOfTheDataFolderIsTaken)
{
    Start start = Run({});
    EXPECT_TRUE(start.runs);
    EXPECT_EQ(start.app->m_strDeviceLibraryFolder, start.app->m_strDataFolder + "devicelib");
    EXPECT_TRUE(std::filesystem::equivalent(start.app->m_strDeviceLibraryFolder, SELVANE_DEMO_LIBRARY));
}

TEST_F(StartupTest, RefusalsComeBeforeTheLibrary)
{
    // Platform id 0 is Win32s. The single message shows that this refusal precedes the screen
    // check, which is why the next start still gives the screen notice.
    Start win32s = Run({"--library", SELVANE_DEMO_LIBRARY}, 0);
    EXPECT_FALSE(win32s.runs);
    EXPECT_EQ(Texts(win32s), std::vector<std::string>{"This Product will not run on Windows 3.xx, with (or without) Win32s"});

    // True ends the start without a message of its own. The library named here is missing, yet
    // nothing is said of it, so the update step comes after the screen check and before the
    // library check.
    services.runDownloadedUpdate = [] { return true; };
    Start updating = Run({"--library", folder.filePath("nowhere").toStdString()});
    EXPECT_FALSE(updating.runs);
    EXPECT_EQ(updating.app->GetMainFrame(), nullptr);
    EXPECT_EQ(Texts(updating), std::vector<std::string>{kSmallScreenNotice}) << "no word of the library";
}

TEST_F(StartupTest, AForeignLanguageIsTold)
{
    services.locales.keyboard = "de_DE";
    Start start = Run({"--library", SELVANE_DEMO_LIBRARY});
    EXPECT_TRUE(start.runs);
    ASSERT_EQ(start.messages.size(), 2u);
    EXPECT_EQ(start.messages[1].text, "This Product is designed to run on UK/US English Systems\r\n"
                                      "The User, System or Keyboard Language is not set to UK/US English");
}

TEST_F(StartupTest, AnImportStartsWithoutTheSplashAndBuildsTheFirstStudy)
{
    CCableMaster container;
    auto source = std::make_shared<CSelvaneSource>();
    source->m_strName = "Utility";
    container.m_Elements.Add(source);
    CMemFile bytes;
    container.Store(bytes);
    // The space in the name calls for the quotes in the /cm: argument; m_strImportFile must come
    // back without them.
    const std::string line = folder.filePath("single line.dat").toStdString();
    std::ofstream(line, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.GetBytes().data()), std::streamsize(bytes.GetBytes().size()));

    // The import wins over the study path that follows it: the start makes a new study and does
    // not try to open that file.
    Start start = Run({"--library", SELVANE_DEMO_LIBRARY, "/cm:\"" + line + "\"", "/srv/x.svs"});
    ASSERT_TRUE(start.runs) << (Texts(start).empty() ? "" : Texts(start).back());
    EXPECT_FALSE(start.app->m_bImportPending) << "the first study took it";
    EXPECT_EQ(start.app->m_strImportFile, line);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    ASSERT_EQ(start.app->GetDocManager()->GetDocuments().size(), 1u) << "a new study, not the file named";
    EXPECT_TRUE(start.app->GetDocManager()->GetDocuments().front()->m_bLocked);
}

TEST_F(StartupTest, AnImportThatFailsEndsTheProgram)
{
    Start start = Run({"--library", SELVANE_DEMO_LIBRARY, "/cm:" + folder.filePath("none.dat").toStdString()});
    EXPECT_FALSE(start.runs);
    EXPECT_EQ(start.messages.size(), 2u) << "the screen notice and the refused import";
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
}

TEST_F(StartupTest, TheAdjustModeDropsTheFileMenuAndIsNotMaximised)
{
    Start start = Run({"--library", SELVANE_DEMO_LIBRARY, "/modal"});
    ASSERT_TRUE(start.runs);
    EXPECT_TRUE(g_bAdjustSettingsMode);
    CMainFrame& frame = *start.app->GetMainFrame();
    EXPECT_TRUE(frame.IsAdjustSettingsMode());
    EXPECT_FALSE(frame.isMaximized());
    // The normal bar begins with File and Edit, so View in front shows that neither of them leads
    // any more.
    EXPECT_EQ(frame.menuBar()->actions().front()->text(), "&View");
    EXPECT_EQ(start.app->GetDocManager()->GetDocuments().front()->GetTitle(), "Adjust Settings");
}

TEST_F(StartupTest, AStudyThatFailsToOpenEndsTheProgram)
{
    const std::string damaged = folder.filePath("bad.svs").toStdString();
    std::ofstream(damaged) << "not a study";
    Start start = Run({"--library", SELVANE_DEMO_LIBRARY, damaged});
    EXPECT_FALSE(start.runs);
    EXPECT_EQ(start.messages.size(), 2u) << "the screen notice and the failed open";
}

TEST_F(StartupTest, AnUpdateAsksToCloseButAnUnsavedStudyKeepsTheProgramOpen)
{
    // The close is requested during the start but takes effect only when events are processed.
    // Run() therefore still returns a running program, and the study can be changed before the
    // question comes.
    services.checkForUpdates = [] { return CStartupServices::kCloseForUpdate; };
    Start start = Run({"--library", SELVANE_DEMO_LIBRARY});
    ASSERT_TRUE(start.runs);
    CMainDoc& doc = *start.app->GetDocManager()->GetDocuments().front();
    ASSERT_EQ(doc.InsertDeviceItem(study_test::MakeBreakerInstance("CB1"), -1), 0);
    {
        // Cancel calls off the close, so the window stays. The block ends this recorder before the
        // one that answers No is made.
        MessageBoxRecorder cancel({IDCANCEL});
        QCoreApplication::processEvents();
        EXPECT_EQ(cancel.Texts(), std::vector<std::string>{"Save changes to Study1?"});
    }
    EXPECT_TRUE(start.app->GetMainFrame()->isVisible());

    MessageBoxRecorder discard({IDNO});
    start.app->RequestClose();
    QCoreApplication::processEvents();
    EXPECT_FALSE(start.app->GetMainFrame()->isVisible());
    // With no event loop running, processEvents() leaves deleteLater() requests waiting, so they
    // are delivered here by hand before the document list is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(start.app->GetDocManager()->GetDocuments().empty());
}

// Runs the event loop as main() does until the program ends it; 99 when it
// is still running long after the trigger.
int EventLoopAfter(const std::function<void()>& trigger)
{
    // exit() has no effect before exec() is running, so the trigger is queued and fires from
    // inside the loop.
    QTimer::singleShot(0, trigger);
    // A normal end gives 0, so a program that fails to quit shows up as a wrong code after 5
    // seconds instead of a test that hangs.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

// Each way the program ends by itself ends the process as the user's close of
// the window does, though its window is hidden first.
TEST_F(StartupTest, EveryCloseOfTheProgramEndsTheEventLoop)
{
    // The sign of command picks the way to close: a positive value goes to OnCommand(), 0 closes
    // the window and a negative value calls RequestClose().
    struct Case {
        const char* name;
        std::vector<std::string> switches;
        int command; // 0: the window's close box
    };
    const std::vector<Case> cases = {
        {"the user's close", {}, 0},
        {"the update's close request", {}, -1},
        {"Save Device Settings to Dravelink", {"/modal"}, cmd::kSaveDeviceSettings},
        {"the adjust mode's close box (discard)", {"/modal"}, 0},
    };
    for (const Case& c : cases) {
        // A /modal case sets the flag, and the fixture clears it only after the whole test, so it
        // is reset before each start.
        g_bAdjustSettingsMode = false;
        std::vector<std::string> arguments = {"--library", SELVANE_DEMO_LIBRARY};
        arguments.insert(arguments.end(), c.switches.begin(), c.switches.end());
        Start start = Run(arguments);
        ASSERT_TRUE(start.runs) << c.name;
        CSelvaneApp& app = *start.app;
        MessageBoxRecorder answers({IDNO});
        const int code = EventLoopAfter([&app, &c] {
            if (c.command < 0)
                app.RequestClose();
            else if (c.command > 0)
                app.GetMainFrame()->OnCommand(c.command);
            else
                app.GetMainFrame()->close();
        });
        EXPECT_EQ(code, 0) << c.name;
        EXPECT_FALSE(app.GetMainFrame()->isVisible()) << c.name;
    }
}

} // namespace

// The main window's commands reach the active study, and its tool bar
// follows the study's state.
TEST_F(StartupTest, StudyCommandsReachTheActiveStudyAndTheirButtonsFollowIt)
{
    Start start = Run({"--library", SELVANE_DEMO_LIBRARY});
    ASSERT_TRUE(start.runs);
    CMainFrame& frame = *start.app->GetMainFrame();
    CMainDoc& study = *start.app->GetDocManager()->GetActiveDocument();
    // The button checks below follow without a wait, so the command has to bring the tool bar up
    // to date itself.
    EXPECT_TRUE(frame.OnCommand(32786)); // Zoom
    EXPECT_EQ(study.GetGraphMode(), 1);
    auto action = [&frame](int id) { return frame.findChild<QAction*>(QString::number(id)); };
    EXPECT_TRUE(action(32830)->isChecked());
    EXPECT_FALSE(action(32829)->isChecked());
    // Set directly on the study, with no command to report it, so the buttons follow only after
    // events have run for a while.
    study.m_bLocked = 1;
    QTest::qWait(300);
    EXPECT_FALSE(action(32785)->isEnabled());
    EXPECT_FALSE(action(32783)->isEnabled());
}

TEST_F(StartupTest, AStudyWindowBringsItsMenusAndTheLastOneTakesThemAway)
{
    Start start = Run({"--library", SELVANE_DEMO_LIBRARY});
    ASSERT_TRUE(start.runs);
    CMainFrame& frame = *start.app->GetMainFrame();
    auto titles = [&frame] {
        QStringList texts;
        for (QAction* menu : frame.menuBar()->actions())
            texts << menu->text();
        return texts;
    };
    EXPECT_EQ(titles(), (QStringList{"&File", "&Edit", "&View", "&Window", "&Support", "&Help"}));
    QAction* grid = frame.GetCommand(cmd::kGrid);
    ASSERT_NE(grid, nullptr);
    CMainDoc& study = *start.app->GetDocManager()->GetActiveDocument();
    const BYTE before = study.m_bGrid;
    grid->trigger();
    EXPECT_NE(study.m_bGrid, before);
    EXPECT_EQ(grid->isChecked(), study.m_bGrid != 0);
    start.app->GetDocManager()->CloseAllDocuments();
    QCoreApplication::processEvents();
    EXPECT_EQ(titles(), (QStringList{"&File", "&View", "&Support", "&Help"}));
    // Index 1 is View in the four-menu bar just checked. The grid action still exists without a
    // study; it only leaves this menu.
    EXPECT_FALSE(frame.menuBar()->actions()[1]->menu()->actions().contains(grid));
}
