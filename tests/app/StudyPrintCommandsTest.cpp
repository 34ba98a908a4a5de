#include "app/StudyPrintCommands.h"

#include "app/CommandRouter.h"
#include "app/DocManagerEx.h"
#include "app/MainFrame.h"
#include "app/MdiClient.h"
#include "app/StartedApp.h"
#include "app/StudyChild.h"
#include "views/3WaySplitterFrame.h"
#include "views/GraphPrintCommand.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int kPrint = CStudyPrintCommands::kFilePrint;
constexpr int kPreview = CStudyPrintCommands::kFilePrintPreview;

class StudyPrintCommandsTest : public ::testing::Test {
protected:
    StudyPrintCommandsTest()
    {
        m_previousQuery = CGraphPrintCommand::SetPrinterQuery([this](QPrinter&, int pageCount, QWidget*) {
            m_queriedPages.push_back(pageCount);
            return false;
        });
    }
    ~StudyPrintCommandsTest() override { CGraphPrintCommand::SetPrinterQuery(m_previousQuery); }

    CMainFrame& Frame() const { return *m_program.app->GetMainFrame(); }
    C3WaySplitterFrame& StudyFrame() const
    {
        return dynamic_cast<CStudyChild&>(*Frame().GetMdiClient().activeSubWindow()).GetStudyFrame();
    }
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
    EXPECT_EQ(FileMenu().mid(0, 5), (QStringList{"New", "Open", "Print", "Print Preview", "Print Setup"}));
    EXPECT_TRUE(router.GetCommandState(kPrint)->enabled);

    StudyFrame().OnPaneLayout(C3WaySplitterFrame::kInformationMaximised);
    router.UpdateCommandStates();
    EXPECT_FALSE(router.GetCommandState(kPrint)->enabled);
    EXPECT_EQ(ActionsEnabled(kPrint), std::vector<bool>(ActionsEnabled(kPrint).size(), false));
    EXPECT_TRUE(router.GetCommandState(kPreview)->enabled);

    StudyFrame().OnPaneLayout(C3WaySplitterFrame::kCurvesMaximised);
    router.UpdateCommandStates();
    EXPECT_EQ(ActionsEnabled(kPrint), std::vector<bool>(ActionsEnabled(kPrint).size(), true));

    m_program.app->GetDocManager()->CloseAllDocuments();
    QCoreApplication::processEvents();
    router.UpdateCommandStates();
    EXPECT_FALSE(FileMenu().contains("Print"));
    for (int id : {kPrint, kPreview, CStudyPrintCommands::kFilePrintDirect})
        EXPECT_FALSE(router.GetCommandState(id)->enabled) << id;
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
    EXPECT_FALSE(router.OnCommand(kPrint));
    EXPECT_EQ(m_queriedPages.size(), 1u);
}

TEST_F(StudyPrintCommandsTest, PreviewShowsTheStudysPages)
{
    ASSERT_TRUE(m_program.Start());
    CCommandRouter router(*m_program.app, m_program.settings);
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            shown = true;
            preview->reject();
        }
    });
    EXPECT_TRUE(router.OnCommand(kPreview));
    EXPECT_TRUE(shown);
}

} // namespace
