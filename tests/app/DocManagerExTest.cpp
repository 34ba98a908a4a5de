/*
 * Drives the document manager together with a real main frame, and checks the files, titles, menus
 * and combo boxes that result. File dialogs are answered by a replaceable runner and message boxes
 * by a recorder, so nothing waits for a user. Most tests make studies through the manager and then
 * act on them through it or the frame. Where closing or renaming leaves work in Qt's event queue,
 * the test delivers those events before it checks the result.
 */
#include "app/DocManagerEx.h"

#include "app/MainFrame.h"
#include "app/MdiClient.h"
#include "app/StudyChild.h"
#include "dialogs/DialogRunner.h"
#include "framework/MessageBox.h"
#include "platform/SettingsStore.h"
#include "study/CommandIds.h"
#include "study/MainDoc.h"
#include "study/TransformerInstance.h"
#include "testsupport/MessageBoxRecorder.h"
#include "testsupport/StudyBuilders.h"
#include "views/GraphView.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

namespace {

QStringList Lines(const QComboBox& box)
{
    QStringList lines;
    for (int i = 0; i < box.count(); ++i)
        lines << box.itemText(i);
    return lines;
}

// Answers every file dialog by choosing the file, and notes the dialog's title.
class ChoosingRunner {
public:
    // The installed runner holds a pointer to this object, so the object must stay in place until
    // its destructor restores the previous runner. Runners in nested scopes are thus undone in
    // reverse order.
    explicit ChoosingRunner(std::string choice)
        : m_previous(SetDialogRunner([this, choice](QDialog& dialog) {
              // The cast throws if any other kind of dialog is run, so an unexpected one cannot
              // pass unnoticed.
              auto& files = dynamic_cast<QFileDialog&>(dialog);
              titles.push_back(files.windowTitle().toStdString());
              // An empty choice stands for the user cancelling the dialog.
              if (choice.empty())
                  return int(QDialog::Rejected);
              files.selectFile(QString::fromStdString(choice));
              return int(QDialog::Accepted);
          }))
    {
    }
    ~ChoosingRunner() { SetDialogRunner(std::move(m_previous)); }

    std::vector<std::string> titles;

private:
    DialogRunner m_previous;
};

class DocManagerExTest : public ::testing::Test {
protected:
    std::string PathOf(const char* name) const { return folder.filePath(name).toStdString(); }

    QTemporaryDir folder;
    // The manager is built from the frame, so the frame is declared first and destroyed last.
    CMainFrame frame{false};
    CDocManagerEx manager{frame};
};

TEST(DocManagerFileDialogTest, OffersOnlyStudies)
{
    for (bool open : {true, false}) {
        std::unique_ptr<QFileDialog> dialog = CDocManagerEx::CreateFileDialog(nullptr, "Open", open, "a.svs");
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Selvane Studies (*.svs)"});
        EXPECT_EQ(dialog->defaultSuffix(), "svs");
        EXPECT_EQ(dialog->acceptMode(), open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        // With this option off, Qt asks before an existing file is replaced.
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog->windowTitle(), "Open");
    }
}

TEST_F(DocManagerExTest, ANewStudyIsSavedAndOpenedAgain)
{
    CMainDoc* made = manager.OnFileNew();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTitle(), "Study1");
    EXPECT_EQ(frame.windowTitle(), "SELVANE - Study1");
    made->m_strEngineer = "A. Tester";
    // The flag is set by hand so that the save has something to clear, which the check after it
    // relies on.
    made->SetModifiedFlag(true);
    {
        // The name has no extension, so "first" has to become first.svs through the dialog's
        // default suffix. The block ends this runner before the next one is installed.
        ChoosingRunner runner(PathOf("first"));
        ASSERT_TRUE(manager.OnFileSave());
        EXPECT_EQ(runner.titles, std::vector<std::string>{"Save As"});
    }
    EXPECT_TRUE(std::filesystem::exists(PathOf("first.svs"))) << "the extension is added";
    EXPECT_FALSE(made->IsModified());
    EXPECT_EQ(made->GetTitle(), "first.svs");
    EXPECT_EQ(frame.windowTitle(), "SELVANE - first.svs");

    // This runner answers both openings below: one while the study is open, the other after it was
    // closed.
    ChoosingRunner runner(PathOf("first.svs"));
    EXPECT_EQ(manager.OnFileOpen(), made) << "an open study is only brought forward";
    manager.CloseAllDocuments();
    // Deletions put off with deleteLater wait for an event loop, and none runs here. They are
    // delivered by hand so that the closed windows are really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(manager.GetDocuments().empty());

    CMainDoc* opened = manager.OnFileOpen();
    ASSERT_NE(opened, nullptr);
    // The document was closed in between, so the engineer's name can have come only from the file.
    EXPECT_EQ(opened->m_strEngineer, "A. Tester");
    EXPECT_FALSE(opened->IsModified());
    EXPECT_EQ(manager.GetActiveDocument(), opened);
}

TEST_F(DocManagerExTest, ADamagedStudyIsToldAndOpensNothing)
{
    std::ofstream(PathOf("bad.svs")) << "not a study";
    MessageBoxRecorder messages;
    EXPECT_EQ(manager.OpenDocumentFile(PathOf("bad.svs")), nullptr);
    // One message is expected, so the failure must not be reported a second time on its way out.
    EXPECT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(manager.GetDocuments().empty());
}

TEST_F(DocManagerExTest, CancellingTheSaveAsKeepsTheStudyOpenAndChanged)
{
    CMainDoc* made = manager.OnFileNew();
    // Inserting a device marks the study as changed, which makes SaveAllModified ask about it. A
    // result of 0 means success.
    ASSERT_EQ(made->InsertDeviceItem(study_test::MakeBreakerInstance("CB1"), -1), 0);
    ChoosingRunner runner("");
    // Yes agrees to save, but the study has no file yet, so Save As follows and is cancelled. The
    // whole call must then return false, or a caller could go on to close a study that was not
    // saved.
    MessageBoxRecorder messages({IDYES});
    EXPECT_FALSE(manager.SaveAllModified());
    EXPECT_TRUE(made->IsModified());
    EXPECT_EQ(manager.GetDocuments().size(), 1u);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save changes to Study1?"});
    EXPECT_EQ(runner.titles, std::vector<std::string>{"Save As"});
}

TEST_F(DocManagerExTest, TheComboBoxesFollowTheActiveStudy)
{
    CMainDoc* doc = manager.OnFileNew();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(Lines(*frame.GetCombo(cmd::kAnalysisType)), (QStringList{"Overcurrent", "Earth Fault"}));
    // The list is noted beforehand, so the change can be put down to the transformer inserted
    // next.
    const QStringList basesBefore = Lines(*frame.GetCombo(cmd::kVoltageBase));

    auto transformer = std::make_shared<CTransformerInstance>();
    transformer->m_dSecondaryVoltage = 415.0;
    ASSERT_EQ(doc->InsertTransformerItem(transformer, -1), 0);
    const QStringList basesAfter = Lines(*frame.GetCombo(cmd::kVoltageBase));
    EXPECT_NE(basesAfter, basesBefore);
    // The secondary voltage of 415 must turn up as a base without the boxes being refreshed by the
    // test.
    EXPECT_TRUE(basesAfter.contains("415")) << basesAfter.join(",").toStdString();
    EXPECT_EQ(frame.GetCombo(cmd::kVoltageBase)->currentIndex(), doc->GetVoltageBase());

    ASSERT_EQ(doc->InsertDeviceItem(study_test::MakeBreakerInstance("CB1"), -1), 0);
    EXPECT_EQ(Lines(*frame.GetCombo(cmd::kSelectDevice)), QStringList{"CB1"});
}

TEST_F(DocManagerExTest, ASecondStudyTakesTheBoxesWhenActivated)
{
    CMainDoc* first = manager.OnFileNew();
    // The first study is set to earth fault, entry 1, while a new one starts at overcurrent, entry
    // 0. The box's index therefore tells which study it shows.
    first->SetAnalysisType(CMainDoc::kEarthFault);
    CMainDoc* second = manager.OnFileNew();
    EXPECT_EQ(frame.GetCombo(cmd::kAnalysisType)->currentIndex(), 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetTitle(), "Study2");
    for (QMdiSubWindow* window : frame.GetMdiClient().subWindowList()) {
        // The cast is unchecked: it relies on the MDI area holding nothing but study windows.
        if (&static_cast<CStudyChild*>(window)->GetDocument() == first)
            frame.GetMdiClient().setActiveSubWindow(window);
    }
    EXPECT_EQ(manager.GetActiveDocument(), first);
    EXPECT_EQ(frame.GetCombo(cmd::kAnalysisType)->currentIndex(), 1);
}

} // namespace

namespace {

// Lists the recent-file entries of the first menu, with " (off)" after a disabled one. An entry is
// known by the command number in its object name; a name that is no number converts to 0 and falls
// outside the range of five ids.
QStringList RecentMenu(const CMainFrame& frame)
{
    QStringList entries;
    for (QAction* action : frame.menuBar()->actions().front()->menu()->actions()) {
        const int id = action->objectName().toInt();
        if (id >= cmd::kFirstRecentFile && id < cmd::kFirstRecentFile + 5)
            entries << action->text() + (action->isEnabled() ? "" : " (off)");
    }
    return entries;
}

TEST(RecentFilesTest, OpenedAndSavedStudiesAreOfferedAgainNextTime)
{
    QTemporaryDir folder;
    CSettingsStore store(CSettingsLocations::InFolder(folder.path().toStdString()));
    std::vector<std::string> paths;
    {
        // This frame and manager go away at the end of the block. The pair made after it shares
        // only the store with them, as a new run of the program would.
        CMainFrame frame(false);
        CDocManagerEx manager(frame, &store);
        EXPECT_EQ(RecentMenu(frame), QStringList{"Recent File (off)"});
        // Six studies are saved but five are kept, so s1 drops out and the order is s6, s5, s4,
        // s3, s2.
        for (int i = 1; i <= 6; ++i) {
            manager.OnFileNew();
            paths.push_back(folder.filePath(QStringLiteral("s%1.svs").arg(i)).toStdString());
            ChoosingRunner runner(paths.back());
            ASSERT_TRUE(manager.OnFileSave());
        }
        // s3 is still open, so it is just brought forward and the recent list keeps s6 in front.
        ASSERT_NE(manager.OpenDocumentFile(paths[2]), nullptr);
        EXPECT_EQ(manager.GetRecentFiles().GetEntries().front(), paths[5]) << "bringing an open study forward";
        manager.CloseAllDocuments();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // With s3 closed, this is a real opening that moves it to the front: s3, s6, s5, s4, s2.
        ASSERT_NE(manager.OpenDocumentFile(paths[2]), nullptr);
        EXPECT_EQ(manager.GetRecentFiles().GetEntries(),
                  (std::vector<std::string>{paths[2], paths[5], paths[4], paths[3], paths[1]}));
    }
    // The file of s6 is deleted between the two runs. It is still offered, as the menu below has
    // five entries, and is dropped only once it is chosen.
    std::filesystem::remove(paths[5]);
    CMainFrame frame(false);
    CDocManagerEx manager(frame, &store);
    ASSERT_EQ(RecentMenu(frame).size(), 5);
    EXPECT_EQ(RecentMenu(frame).front(), "&1 " + QString::fromStdString(paths[2]));

    MessageBoxRecorder messages;
    // The second entry is the deleted s6. Choosing it counts as handled, shows one message and
    // takes it off the list, which leaves four.
    EXPECT_TRUE(manager.OnCommand(cmd::kFirstRecentFile + 1));
    EXPECT_EQ(messages.Messages().size(), 1u) << "the missing study is told";
    EXPECT_TRUE(manager.GetDocuments().empty());
    EXPECT_EQ(manager.GetRecentFiles().GetEntries(),
              (std::vector<std::string>{paths[2], paths[4], paths[3], paths[1]}));
    // The failed choice must not disturb the other entries: the first still opens s3.
    EXPECT_TRUE(manager.OnCommand(cmd::kFirstRecentFile));
    EXPECT_EQ(manager.GetDocuments().size(), 1u);
}

} // namespace

namespace {

// Gathers the entries for open studies from all the menus, known by their command numbers, so the
// test need not know which menu lists them.
QStringList StudyWindowEntries(const CMainFrame& frame)
{
    QStringList entries;
    for (QAction* menu : frame.menuBar()->actions()) {
        // An action placed directly on the menu bar has no menu to look through.
        if (!menu->menu())
            continue;
        for (QAction* action : menu->menu()->actions()) {
            const int id = action->objectName().toInt();
            if (id >= cmd::kFirstStudyWindow && id < cmd::kFirstStudyWindow + 10)
                entries << action->text();
        }
    }
    return entries;
}

// A renamed study is named by its new title wherever the open studies are shown,
// maximised or not.
TEST_F(DocManagerExTest, SaveAsRenamesTheStudyInTheTitleAndTheWindowMenu)
{
    frame.show();
    CMainDoc* made = manager.OnFileNew();
    ASSERT_NE(made, nullptr);
    // The study has to be maximised here, because Qt then shows a child window's title in the main
    // window's, a case where an old name could linger.
    ASSERT_TRUE(frame.GetMdiClient().activeSubWindow()->isMaximized());
    EXPECT_EQ(StudyWindowEntries(frame), QStringList{"&1 Study1"});
    {
        ChoosingRunner runner(PathOf("renamed"));
        ASSERT_TRUE(manager.OnCommand(cmd::kFileSaveAs));
    }
    // Title changes may reach the frame through posted events, so these are run before the title
    // and the menu are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.windowTitle().toStdString(), "SELVANE - renamed.svs");
    EXPECT_EQ(StudyWindowEntries(frame).join(",").toStdString(), "&1 renamed.svs");
}

} // namespace

namespace {

// Cascading lays the studies over each other at the size a study window
// opens with, so each still shows its graph and settings.
TEST_F(DocManagerExTest, CascadedStudiesKeepTheSizeOfANewStudyWindow)
{
    frame.resize(1600, 1200);
    frame.show();
    for (int i = 0; i < 2; ++i)
        ASSERT_NE(manager.OnFileNew(), nullptr);
    const QList<QMdiSubWindow*> windows = frame.GetMdiClient().subWindowList();
    // New studies open maximised. They are restored first, so that the size noted below is that of
    // a normal window.
    for (QMdiSubWindow* window : windows)
        window->showNormal();
    const QSize opened = windows.front()->size();
    ASSERT_TRUE(frame.OnCommand(cmd::kWindowCascade));
    for (QMdiSubWindow* window : windows) {
        EXPECT_FALSE(window->isMaximized());
        // Cascading may move the windows but not resize them, so both are held to the size noted
        // before.
        EXPECT_EQ(window->size(), opened);
    }
}

} // namespace

namespace {

// Arranging or restoring the windows keeps the keyboard where the user left it.
TEST_F(DocManagerExTest, ArrangingTheStudiesKeepsTheFocusInTheActiveGraph)
{
    frame.resize(1600, 1200);
    frame.show();
    frame.activateWindow();
    // Qt reports a focus widget only while one of the program's windows is active, so the focus
    // checks below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    for (int i = 0; i < 2; ++i)
        ASSERT_NE(manager.OnFileNew(), nullptr);
    // The steps run in turn on the same two windows, so each starts from the layout the one before
    // it left. The last maximises and restores the active window itself.
    const std::vector<std::pair<const char*, std::function<void(QMdiSubWindow&)>>> arrangements = {
        {"cascade", [this](QMdiSubWindow&) { frame.OnCommand(cmd::kWindowCascade); }},
        {"tile", [this](QMdiSubWindow&) { frame.OnCommand(cmd::kWindowTile); }},
        {"restore", [](QMdiSubWindow& active) {
             active.showMaximized();
             active.showNormal();
         }}};
    for (const auto& [name, arrange] : arrangements) {
        // The active window is looked up on each pass, and the checks then require it to be the
        // same one after the arrangement.
        auto* active = dynamic_cast<CStudyChild*>(frame.GetMdiClient().activeSubWindow());
        ASSERT_NE(active, nullptr);
        active->GetGraphView().setFocus();
        arrange(*active);
        // Arranging can shift the focus through queued events, so they are run before the focus is
        // compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(frame.GetMdiClient().activeSubWindow(), active) << name;
        EXPECT_EQ(QApplication::focusWidget(), &active->GetGraphView()) << name;
    }
}

} // namespace
