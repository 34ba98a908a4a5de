/*
 * Runs the print, print set-up and preview commands of a started program and checks which actions
 * are enabled, what the printer is asked and which pages come out. Two static hooks stand in for a
 * printer: one records the query and declines it, the other sends the job to a PDF file. Each
 * fixture keeps the hook it replaces and puts it back in its destructor, because a static hook
 * outlives the test. The second fixture prints from the command line, where Start does the whole
 * job and returns false.
 */
#include "app/StudyPrintCommands.h"

#include "app/CommandRouter.h"
#include "app/DocManagerEx.h"
#include "app/MainFrame.h"
#include "app/MdiClient.h"
#include "app/StartedApp.h"
#include "app/StudyChild.h"
#include "dialogs/DialogRunner.h"
#include "study/CommandIds.h"
#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "testsupport/StudyBuilders.h"
#include "views/3WaySplitterFrame.h"
#include "views/GraphPrintCommand.h"
#include "views/PreviewPage.h"
#include "views/PrintPreviewDlg.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kPrint = cmd::kFilePrint;
constexpr int kPreview = cmd::kFilePrintPreview;

class StudyPrintCommandsTest : public ::testing::Test {
protected:
    StudyPrintCommandsTest()
    {
        // Records the page count and returns false, as a cancelled printer dialog would. A print
        // command still counts as handled after that, so the tests can tell a declined query from
        // a disabled command.
        m_previousQuery = CGraphPrintCommand::SetPrinterQuery([this](QPrinter&, int pageCount, const QString&, QWidget*) {
            m_queriedPages.push_back(pageCount);
            return false;
        });
    }
    // The installed query captures this, so it must be gone before the fixture is.
    ~StudyPrintCommandsTest() override { CGraphPrintCommand::SetPrinterQuery(m_previousQuery); }

    CMainFrame& Frame() const { return *m_program.app->GetMainFrame(); }
    // Needs an active study window: the pointer is dereferenced unchecked, and the reference cast
    // throws std::bad_cast for any other kind of window. Do not call it after the documents are
    // closed.
    C3WaySplitterFrame& StudyFrame() const
    {
        return dynamic_cast<CStudyChild&>(*Frame().GetMdiClient().activeSubWindow()).GetStudyFrame();
    }
    // Actions carry their command id, in decimal, as object name. A command may have several, such
    // as a menu item and a tool-bar button, so the result has one entry for each.
    std::vector<bool> ActionsEnabled(int id) const
    {
        std::vector<bool> enabled;
        for (const QAction* action : Frame().findChildren<QAction*>(QString::number(id)))
            enabled.push_back(action->isEnabled());
        return enabled;
    }
    QStringList FileMenu() const
    {
        QStringList texts;
        // The File menu is the first on the menu bar. A separator is an action too and gives an
        // empty text, so positions in the result count separators.
        for (const QAction* action : Frame().menuBar()->actions().front()->menu()->actions())
            texts << action->text();
        return texts;
    }

    app_test::StartedApp m_program;
    CGraphPrintCommand::PrinterQuery m_previousQuery;
    std::vector<int> m_queriedPages;
};

TEST_F(StudyPrintCommandsTest, PrintFollowsThePaneLayoutAndTheStudyWindowAgrees)
{
    ASSERT_TRUE(m_program.Start());
    const CCommandRouter router(*m_program.app, m_program.settings);
    EXPECT_EQ(FileMenu().mid(6, 3), (QStringList{"&Print...", "Print Pre&view", "P&rint Setup..."}));
    EXPECT_TRUE(router.GetCommandState(kPrint)->enabled);

    StudyFrame().OnPaneLayout(C3WaySplitterFrame::kInformationMaximised);
    // ActionsEnabled reads the actions themselves, so the states are refreshed before it is
    // called.
    router.UpdateCommandStates();
    EXPECT_FALSE(router.GetCommandState(kPrint)->enabled);
    // The expected vector takes its length from the actual one, so the check does not depend on
    // how many actions there are: for two it is {false, false}.
    EXPECT_EQ(ActionsEnabled(kPrint), std::vector<bool>(ActionsEnabled(kPrint).size(), false));
    EXPECT_TRUE(router.GetCommandState(kPreview)->enabled);

    StudyFrame().OnPaneLayout(C3WaySplitterFrame::kCurvesMaximised);
    router.UpdateCommandStates();
    EXPECT_EQ(ActionsEnabled(kPrint), std::vector<bool>(ActionsEnabled(kPrint).size(), true));

    m_program.app->GetDocManager()->CloseAllDocuments();
    // Lets the events posted by the close run before the menu and the states are read.
    QCoreApplication::processEvents();
    router.UpdateCommandStates();
    EXPECT_FALSE(FileMenu().contains("&Print..."));
    EXPECT_TRUE(FileMenu().contains("P&rint Setup..."));
    for (int id : {kPrint, kPreview, cmd::kFilePrintDirect})
        EXPECT_FALSE(router.GetCommandState(id)->enabled) << id;
    // With the study's File menu gone, a single action still bears the print id, and it must be
    // disabled.
    EXPECT_EQ(ActionsEnabled(kPrint), std::vector<bool>{false}) << "the tool-bar button";
}

TEST_F(StudyPrintCommandsTest, PrintAsksForThePrinterWithTheStudysPages)
{
    ASSERT_TRUE(m_program.Start());
    CCommandRouter router(*m_program.app, m_program.settings);
    EXPECT_TRUE(router.OnCommand(kPrint));
    ASSERT_EQ(m_queriedPages.size(), 1u);
    EXPECT_EQ(m_queriedPages.front(), 3) << "a report page, the graph and a diagram page";

    StudyFrame().OnPaneLayout(C3WaySplitterFrame::kInformationMaximised);
    // A command that is disabled by the pane layout returns false before the printer is asked, so
    // the count below stays at 1.
    EXPECT_FALSE(router.OnCommand(kPrint));
    EXPECT_EQ(m_queriedPages.size(), 1u);
}

TEST_F(StudyPrintCommandsTest, PrintSetupChangesTheSettingsOfEveryLaterPrint)
{
    ASSERT_TRUE(m_program.Start());
    m_program.app->GetDocManager()->CloseAllDocuments();
    QCoreApplication::processEvents();
    CCommandRouter router(*m_program.app, m_program.settings);
    EXPECT_TRUE(router.GetCommandState(cmd::kFilePrintSetup)->enabled) << "with no study too";
    // Takes the place of showing the dialog: it alters the printer the dialog works on and reports
    // acceptance. The reference cast throws if the command opens some other dialog.
    const DialogRunner previous = SetDialogRunner([](QDialog& dialog) {
        auto& setup = dynamic_cast<QPageSetupDialog&>(dialog);
        setup.printer()->setPageSize(QPageSize(QPageSize::A3));
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(router.OnCommand(cmd::kFilePrintSetup));
    // Put back at once, so that the new study and the prints below run with the usual dialog
    // handling.
    SetDialogRunner(previous);

    // Printing is disabled without a study, and all were closed above.
    ASSERT_NE(m_program.app->GetDocManager()->OnFileNew(), nullptr);
    using Asked = std::pair<QPageSize::PageSizeId, QPrinter::PrintRange>;
    std::vector<Asked> asked;
    // Replaces the fixture's query for this test; the fixture's destructor still restores the one
    // from before both.
    CGraphPrintCommand::SetPrinterQuery([&asked](QPrinter& printer, int, const QString&, QWidget*) {
        asked.emplace_back(printer.pageLayout().pageSize().id(), printer.printRange());
        // Changes the range as a user might in the dialog. The second print must again see
        // AllPages while keeping A3, which shows that the paper size is shared between jobs and
        // the range is not.
        printer.setPrintRange(QPrinter::PageRange);
        return false;
    });
    EXPECT_TRUE(router.OnCommand(kPrint));
    EXPECT_TRUE(router.OnCommand(kPrint));
    EXPECT_EQ(asked, (std::vector<Asked>{{QPageSize::A3, QPrinter::AllPages}, {QPageSize::A3, QPrinter::AllPages}}))
        << "a page range is for one job only";
}

TEST_F(StudyPrintCommandsTest, PreviewShowsTheStudysPages)
{
    ASSERT_TRUE(m_program.Start());
    CCommandRouter router(*m_program.app, m_program.settings);
    std::vector<bool> landscape;
    // Must be queued before the command, which stays in the preview's modal loop until the dialog
    // closes. The timer fires inside that loop, reads the pages and rejects the dialog, and only
    // then does OnCommand return.
    QTimer::singleShot(0, [&landscape] {
        if (auto* preview = dynamic_cast<CPrintPreviewDlg*>(QApplication::activeModalWidget())) {
            for (const CPreviewPage* page : preview->PageWidgets())
                landscape.push_back(page->width() > page->height());
            preview->reject();
        }
    });
    EXPECT_TRUE(router.OnCommand(kPreview));
    // If no preview appeared the vector is still empty, and this comparison fails.
    EXPECT_EQ(landscape, (std::vector<bool>{false, true, false})) << "the report, the graph, the diagram";
}

// Printing named on the command line: the study is printed without the main
// window being shown, and the program ends.
class CommandLinePrintTest : public ::testing::Test {
protected:
    CommandLinePrintTest()
    {
        // Sends the job to a PDF file in the temporary folder and counts the calls, so a test can
        // tell a printed study from one that never reached a printer.
        m_previousSetup = CStudyPrintCommands::SetPrinterSetup([this](QPrinter& printer) {
            ++m_printerSetups;
            printer.setOutputFileName(m_folder.filePath("out.pdf"));
        });
        // The study has to be on disk before Start, which is given only its path.
        CMainDoc study;
        auto source = std::make_shared<CSourceInstance>();
        source->m_strReference = "Source 1";
        study.m_items.Add(source);
        study.m_items.Add(study_test::MakeBreakerInstance("Q1"));
        EXPECT_TRUE(study.OnSaveDocument(m_study));
    }
    ~CommandLinePrintTest() override { CStudyPrintCommands::SetPrinterSetup(m_previousSetup); }

    // Must stay above m_study, whose initialiser uses the folder; members are initialised in the
    // order of declaration.
    QTemporaryDir m_folder;
    const std::string m_study = m_folder.filePath("a study.svs").toStdString();
    app_test::StartedApp m_program;
    CStudyPrintCommands::PrinterSetup m_previousSetup;
    int m_printerSetups = 0;
};

TEST_F(CommandLinePrintTest, TheNamedStudyIsPrintedAndTheProgramEnds)
{
    std::vector<std::string> messages;
    // False here means that the program is not to go on running, not that printing failed; the
    // checks below prove the print.
    EXPECT_FALSE(m_program.Start({"/p", m_study}, &messages));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(m_program.app->m_bPrintedFromCommandLine);
    EXPECT_FALSE(m_program.app->GetMainFrame()->isVisible());
    EXPECT_GT(QFileInfo(m_folder.filePath("out.pdf")).size(), 0);
    EXPECT_EQ(m_printerSetups, 1);

    // Without a print system here no printer name is known to be valid.
    EXPECT_FALSE(m_program.Start({"/pt", m_study, "Office", "driver", "port"}));
    EXPECT_TRUE(m_program.app->m_bPrintedFromCommandLine);
    // The counter is not reset between the two starts, so 2 means one set-up for each.
    EXPECT_EQ(m_printerSetups, 2);
}

TEST_F(CommandLinePrintTest, AStudyThatDoesNotOpenIsNotPrinted)
{
    std::vector<std::string> messages;
    EXPECT_FALSE(m_program.Start({"/p", m_folder.filePath("none.svs").toStdString()}, &messages));
    EXPECT_FALSE(m_program.app->m_bPrintedFromCommandLine);
    // The open failed before any printer was set up.
    EXPECT_EQ(m_printerSetups, 0);
    EXPECT_EQ(messages.size(), 1u) << "the failed open is told";
}

} // namespace
