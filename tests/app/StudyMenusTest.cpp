// The menus, tool bars and shortcuts of the main window as a user meets
// them: what each menu bar holds, which commands can be chosen, and what
// the keyboard reaches.
#include "app/CommandRouter.h"
#include "app/CommandTable.h"
#include "app/DocManagerEx.h"
#include "app/FrameMenus.h"
#include "app/MainFrame.h"
#include "app/MdiClient.h"
#include "app/SplashWnd.h"
#include "app/StartedApp.h"
#include "app/StudyChild.h"
#include "dialogs/DialogRunner.h"
#include "study/CommandIds.h"
#include "study/MainDoc.h"
#include "views/GraphView.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Matches the exact title, ampersand included: "&File" is found, "File" is not. A title the bar
// lacks gives null, and callers dereference the result, so they ask only for menus that must be
// there.
QMenu* MenuOf(const CMainFrame& frame, const QString& title)
{
    for (QAction* menu : frame.menuBar()->actions()) {
        if (menu->text() == title)
            return menu->menu();
    }
    return nullptr;
}

// Each entry as its command id, "-" for a separator and the title for a
// submenu; the entries a menu keeps unseen are left out.
QStringList Entries(const QMenu& menu)
{
    QStringList entries;
    for (QAction* action : menu.actions()) {
        if (!action->isVisible())
            continue;
        // A plain entry is known by its object name, which holds the command id in digits; Ids()
        // builds the same form for the expected side.
        entries << (action->menu()         ? action->text()
                    : action->isSeparator() ? QStringLiteral("-")
                                            : action->objectName());
    }
    return entries;
}

// Unlike Entries(), this does not look at visibility: a menu has to be taken out of the bar, not
// just hidden, to drop from the result.
QStringList Titles(const CMainFrame& frame)
{
    QStringList titles;
    for (QAction* menu : frame.menuBar()->actions())
        titles << menu->text();
    return titles;
}

// 0 stands for a separator, as no command here has that id: Ids({32786, 0}) gives "32786" and "-".
QStringList Ids(std::initializer_list<int> ids)
{
    QStringList names;
    for (int id : ids)
        names << (id == 0 ? QStringLiteral("-") : QString::number(id));
    return names;
}

// Answers the file dialog with the path.
class SaveAsRunner {
public:
    // SetDialogRunner() installs the lambda and returns the runner it replaces, which the
    // destructor puts back. Nested objects must therefore end in reverse order of creation. The
    // path is captured by value, so the caller's string need not outlive this object.
    explicit SaveAsRunner(const std::string& path)
        : m_previous(SetDialogRunner([path](QDialog& dialog) {
              // The cast to a reference throws std::bad_cast for another kind of dialog, so an
              // unexpected one is not accepted unnoticed.
              dynamic_cast<QFileDialog&>(dialog).selectFile(QString::fromStdString(path));
              return int(QDialog::Accepted);
          }))
    {
    }
    ~SaveAsRunner() { SetDialogRunner(std::move(m_previous)); }

private:
    DialogRunner m_previous;
};

TEST(StudyMenusTest, TheStudyMenuBarHoldsTheStandardMenus)
{
    app_test::StartedApp program;
    ASSERT_TRUE(program.Start());
    CMainFrame& frame = *program.app->GetMainFrame();
    EXPECT_EQ(Titles(frame), (QStringList{"&File", "&Edit", "&View", "&Window", "&Support", "&Help"}));
    EXPECT_EQ(Entries(*MenuOf(frame, "&File")),
              Ids({cmd::kFileNew, cmd::kFileOpen, cmd::kFileClose, cmd::kFileSave, cmd::kFileSaveAs, 0,
                   cmd::kFilePrint, cmd::kFilePrintPreview, cmd::kFilePrintSetup, 0})
                  + QStringList{"Sen&d To"} + Ids({0, cmd::kFirstRecentFile, 0, cmd::kAppExit}));
    for (int id : {cmd::kSource, cmd::kAddDevice, cmd::kDeleteDevice})
        EXPECT_TRUE(Entries(*MenuOf(frame, "&Edit")).contains(QString::number(id))) << id;

    QMenu& window = *MenuOf(frame, "&Window");
    EXPECT_EQ(Entries(window), Ids({cmd::kWindowCascade, cmd::kWindowTile, cmd::kWindowArrange, 0,
                                    cmd::kFirstStudyWindow}));
    ASSERT_NE(program.app->GetDocManager()->OnFileNew(), nullptr);
    // Study entries take consecutive ids, so Study2 is one above kFirstStudyWindow. The size check
    // catches a second action left under the same id when the list is refilled.
    const QList<QAction*> studies = window.findChildren<QAction*>(QString::number(cmd::kFirstStudyWindow + 1));
    ASSERT_EQ(studies.size(), 1);
    EXPECT_EQ(studies.front()->text(), "&2 Study2");
    EXPECT_TRUE(studies.front()->isChecked()) << "the active study";
    window.findChild<QAction*>(QString::number(cmd::kFirstStudyWindow))->trigger();
    EXPECT_EQ(program.app->GetDocManager()->GetActiveDocument()->GetTitle(), "Study1");
    EXPECT_TRUE(window.findChild<QAction*>(QString::number(cmd::kFirstStudyWindow))->isChecked());
    // Fusion draws an empty box beside any checkable entry that is not checked.
    EXPECT_FALSE(window.findChild<QAction*>(QString::number(cmd::kFirstStudyWindow + 1))->isCheckable());
}

TEST(StudyMenusTest, SendToKeepsItsPlaceWhateverTheRecentStudies)
{
    CMainFrame frame(false);
    frame.GetMenus().ShowStudyMenus(true);
    QMenu& file = *MenuOf(frame, "&File");
    // Taken before a recent list is set, as the mark to hold to. Ten entries, separators included,
    // stand before Send To in the study's File menu, so it is at index 10, a separator at 11 and
    // the first recent study at 12.
    const qsizetype sendTo = Entries(file).indexOf("Sen&d To");
    // One, then five, then none: entries left over from the longer list would show, and the empty
    // list must still keep its one recent entry.
    for (const std::vector<std::string>& recent : std::vector<std::vector<std::string>>{
             {"/a.svs"}, {"/a.svs", "/b.svs", "/c.svs", "/d.svs", "/e.svs"}, {}}) {
        frame.SetRecentFiles(recent);
        const QStringList entries = Entries(file);
        EXPECT_EQ(entries.indexOf("Sen&d To"), sendTo) << recent.size();
        EXPECT_EQ(entries.indexOf(QString::number(cmd::kFirstRecentFile)), sendTo + 2);
        EXPECT_EQ(entries.back(), QString::number(cmd::kAppExit));
    }
    // The menu is looked up again here, so the check holds whether the bar swaps in another File
    // menu or refills the same one.
    frame.GetMenus().ShowStudyMenus(false);
    EXPECT_EQ(Entries(*MenuOf(frame, "&File")),
              Ids({cmd::kFileNew, cmd::kFileOpen, cmd::kFilePrintSetup, 0, cmd::kFirstRecentFile, 0, cmd::kAppExit}));
}

// A button whose command no menu holds has a menu twin that does the same.
TEST(StudyMenusTest, EveryToolBarCommandCanBeChosenFromAMenu)
{
    // Maps a button's command to the menu command looked for in its place: the kDeviceData button
    // passes when a menu holds kDisplayDeviceData. Other buttons need their own id in a menu.
    const std::map<int, int> twins = {{cmd::kNormalGraph, cmd::kNormalGraphMenu},
                                      {cmd::kExpandGraph, cmd::kExpandGraphToFit},
                                      {cmd::kDeviceData, cmd::kDisplayDeviceData}};
    CMainFrame frame(false);
    frame.GetMenus().ShowStudyMenus(true);
    QStringList inMenus;
    for (QAction* menu : frame.menuBar()->actions()) {
        inMenus << Entries(*menu->menu());
        // Entries() gives only the title of a submenu, so the commands inside it are gathered
        // separately, at whatever depth they lie.
        for (QMenu* submenu : menu->menu()->findChildren<QMenu*>())
            inMenus << Entries(*submenu);
    }
    for (QToolBar* bar : frame.GetToolBars()) {
        for (QAction* button : bar->actions()) {
            // An empty name would turn into id 0 below, which is not in the menus, and fail the
            // test.
            if (button->objectName().isEmpty())
                continue; // a combo box
            const int id = button->objectName().toInt();
            const int inMenu = twins.count(id) ? twins.at(id) : id;
            EXPECT_TRUE(inMenus.contains(QString::number(inMenu))) << id;
        }
    }
}

TEST(StudyMenusTest, WithoutAStudyOnlyWhatNeedsNoneCanBeChosen)
{
    app_test::StartedApp program;
    ASSERT_TRUE(program.Start());
    CMainFrame& frame = *program.app->GetMainFrame();
    program.app->GetDocManager()->CloseAllDocuments();
    QCoreApplication::processEvents();
    // A router of the test's own sets the states at once, with no wait for the running window to
    // refresh them.
    const CCommandRouter router(*program.app, program.settings);
    router.UpdateCommandStates();
    EXPECT_EQ(Titles(frame), (QStringList{"&File", "&View", "&Support", "&Help"}));
    // Save and Close have left the File menu by now, but their actions live on in the frame. They
    // must be disabled as well as out of sight, since a shortcut could otherwise still reach them.
    for (int id : {cmd::kFileSave, cmd::kFileSaveAs, cmd::kFileClose, cmd::kFilePrint, cmd::kWindowCascade,
                   cmd::kGrid, cmd::kAddDevice})
        EXPECT_FALSE(frame.GetCommand(id)->isEnabled()) << id;
    for (int id : {cmd::kFileNew, cmd::kFileOpen, cmd::kFilePrintSetup, cmd::kAppExit, cmd::kHelpTopics})
        EXPECT_TRUE(frame.GetCommand(id)->isEnabled()) << id;
}

// A check mark shows the same way on every entry that can carry one,
// whether it carries one now or not.
TEST(StudyMenusTest, EveryEntryWithACheckRuleCanShowItsMark)
{
    app_test::StartedApp program;
    ASSERT_TRUE(program.Start());
    CMainFrame& frame = *program.app->GetMainFrame();
    CMainDoc& study = *program.app->GetDocManager()->GetActiveDocument();
    // With the grid off its entry carries no mark, which is the case that tells an entry that can
    // be checked from one that is.
    study.m_bGrid = 0;
    const CCommandRouter router(*program.app, program.settings);
    router.UpdateCommandStates();
    for (int id : {cmd::kViewToolbar, cmd::kViewStatusBar, cmd::kGrid, cmd::kNormalView, cmd::kZoomBy3}) {
        const CCommandState state = *router.GetCommandState(id);
        EXPECT_TRUE(frame.GetCommand(id)->isCheckable()) << id;
        EXPECT_EQ(frame.GetCommand(id)->isChecked(), state.checked) << id;
    }
    EXPECT_TRUE(frame.GetCommand(cmd::kViewToolbar)->isChecked());
    frame.OnCommand(cmd::kViewToolbar);
    router.UpdateCommandStates();
    EXPECT_FALSE(frame.GetCommand(cmd::kViewToolbar)->isChecked());
}

TEST(StudyMenusTest, SaveAsFromTheMenuSavesTheStudyUnderItsNewName)
{
    QTemporaryDir folder;
    const std::string first = folder.filePath("first.svs").toStdString();
    const std::string revised = folder.filePath("revised.svs").toStdString();
    app_test::StartedApp program;
    ASSERT_TRUE(program.Start());
    CMainFrame& frame = *program.app->GetMainFrame();
    CMainDoc& study = *program.app->GetDocManager()->GetActiveDocument();
    {
        // A new study has no path yet, so Save asks for a file name as well and needs the runner.
        SaveAsRunner runner(first);
        frame.GetCommand(cmd::kFileSave)->trigger();
    }
    study.m_strRevision = "B";
    {
        SaveAsRunner runner(revised);
        frame.GetCommand(cmd::kFileSaveAs)->trigger();
    }
    EXPECT_EQ(study.GetPathName(), revised);
    EXPECT_EQ(study.GetTitle(), "revised.svs");
    EXPECT_FALSE(study.IsModified());
    EXPECT_EQ(program.app->GetDocManager()->GetRecentFiles().GetEntries().front(), revised);

    // The studies are closed so that the checks below read the revisions from the two files and
    // not from the study in memory.
    program.app->GetDocManager()->CloseAllDocuments();
    QCoreApplication::processEvents();
    CMainDoc* again = program.app->GetDocManager()->OpenDocumentFile(revised);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_strRevision, "B");
    CMainDoc* earlier = program.app->GetDocManager()->OpenDocumentFile(first);
    ASSERT_NE(earlier, nullptr);
    EXPECT_EQ(earlier->m_strRevision, "") << "the earlier revision is kept as it was";
}

// Needs an open study: the active sub-window is dereferenced, and the cast throws std::bad_cast if
// it is not a study window.
CGraphView& ActiveGraph(const CMainFrame& frame)
{
    return dynamic_cast<CStudyChild&>(*frame.GetMdiClient().activeSubWindow()).GetGraphView();
}

// From the graph, Tab reaches the settings form.
TEST(StudyMenusTest, AStudyOpenedFromTheCommandLineOrTheRecentListHasTheKeyboardInItsGraph)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("study.svs").toStdString();
    {
        // This run only writes the study file; the block ends it before the program under test
        // starts.
        app_test::StartedApp saving;
        ASSERT_TRUE(saving.Start());
        SaveAsRunner runner(path);
        ASSERT_TRUE(saving.app->GetDocManager()->OnFileSaveAs());
    }
    app_test::StartedApp program;
    ASSERT_TRUE(program.Start({path}));
    CMainFrame& frame = *program.app->GetMainFrame();
    if (CSplashWnd* splash = CSplashWnd::Current())
        splash->HideSplashScreen();
    frame.activateWindow();
    // focusWidget() is null while none of the program's windows is active, so the focus can be
    // judged only once the window system has activated the frame.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    EXPECT_EQ(QApplication::focusWidget(), &ActiveGraph(frame));

    // The second route: with the study closed, the same file is opened again from the first recent
    // entry, in a window that is already active.
    program.app->GetDocManager()->CloseAllDocuments();
    QCoreApplication::processEvents();
    frame.findChild<QAction*>(QString::number(cmd::kFirstRecentFile))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &ActiveGraph(frame));
}

} // namespace
