#include "app/DocManagerEx.h"
#include "app/FrameMenus.h"
#include "app/MainFrame.h"
#include "app/MdiClient.h"
#include "app/StudyChild.h"
#include "study/CommandIds.h"
#include "study/MainDoc.h"
#include "views/3WaySplitterFrame.h"
#include "views/GraphView.h"
#include "views/InfoView.h"
#include "views/KeypadDlg.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

QStringList MenuTitles(const CMainFrame& frame)
{
    QStringList titles;
    for (QAction* menu : frame.menuBar()->actions())
        titles << menu->text();
    return titles;
}

TEST(StudyWindowTest, AStudyOpensMaximisedInThreePanes)
{
    CMainFrame frame(false);
    frame.resize(1024, 768);
    frame.show();
    CDocManagerEx manager(frame);
    CMainDoc* doc = manager.OnFileNew();
    ASSERT_NE(doc, nullptr);
    auto* child = dynamic_cast<CStudyChild*>(frame.GetMdiClient().activeSubWindow());
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isMaximized());
    C3WaySplitterFrame& study = child->GetStudyFrame();
    EXPECT_EQ(&study.GetDocument(), doc);
    EXPECT_EQ(&child->GetGraphView(), study.GetGraphView());
    EXPECT_EQ(study.GetKeypadPane()->width(), C3WaySplitterFrame::kKeypadColumn);
    EXPECT_EQ(study.GetInfoView()->height(), C3WaySplitterFrame::kInformationRow);

    study.OnPaneLayout(C3WaySplitterFrame::kInformationMaximised);
    for (QAction* print : frame.findChildren<QAction*>(QString::number(cmd::kFilePrint)))
        EXPECT_FALSE(print->isEnabled());

    manager.CloseAllDocuments();
    QCoreApplication::processEvents();
    for (int id : {cmd::kSelectDevice, cmd::kAnalysisType, cmd::kVoltageBase})
        EXPECT_EQ(frame.GetCombo(id)->count(), 0) << id;
}

TEST(StudyWindowTest, AdjustModeTakesTheStudyMenusThatExist)
{
    CMainFrame frame(true);
    frame.GetMenus().ShowStudyMenus(true);
    for (int position : {3, 1, 0})
        frame.DeleteStudyMenu(position);
    EXPECT_EQ(MenuTitles(frame), (QStringList{"&View", "&Support", "&Help"}));
}

} // namespace
