/*
 * Checks how study windows, the main frame and the device box work together when studies are
 * opened, switched and closed. A document manager creates each study inside a real frame, and the
 * tests then act on the frame's widgets and compare them with the documents. The device box is
 * shared by all studies, so its list and selection must follow whichever window is active. Closing
 * is followed by a run of the event loop before the widgets are read.
 */
#include "app/DocManagerEx.h"
#include "app/DocumentCommands.h"
#include "app/FrameMenus.h"
#include "app/MainFrame.h"
#include "app/MdiClient.h"
#include "app/StudyChild.h"
#include "framework/MessageBox.h"
#include "study/CommandIds.h"
#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "testsupport/MessageBoxRecorder.h"
#include "testsupport/StudyBuilders.h"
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
    // The test asks for no update of its own, so the change of layout alone must have reached the
    // actions.
    for (QAction* print : frame.findChildren<QAction*>(QString::number(cmd::kFilePrint)))
        EXPECT_FALSE(print->isEnabled());

    manager.CloseAllDocuments();
    QCoreApplication::processEvents();
    // The boxes belong to the frame and outlive the study, so they have to be emptied when the
    // last one closes.
    for (int id : {cmd::kSelectDevice, cmd::kAnalysisType, cmd::kVoltageBase})
        EXPECT_EQ(frame.GetCombo(id)->count(), 0) << id;
}

QStringList ComboTexts(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

// A new study of a source and the named breakers.
CMainDoc* NewStudyOf(CDocManagerEx& manager, std::vector<std::string> breakers)
{
    // The names are captured by value because the manager holds the step beyond this call. The
    // device box is filled last, once the items it lists exist.
    manager.SetNewStudyStep([breakers](CMainDoc& doc) {
        doc.m_items.Add(std::make_shared<CSourceInstance>());
        for (const std::string& name : breakers)
            doc.m_items.Add(study_test::MakeBreakerInstance(name));
        doc.FillDeviceCombo();
        return true;
    });
    return manager.OnFileNew();
}

TEST(StudyWindowTest, TheDeviceComboAlwaysShowsTheActiveStudysDevices)
{
    MessageBoxRecorder unexpected; // no question may hold the test up
    CMainFrame frame(false);
    frame.resize(1024, 768);
    frame.show();
    CDocManagerEx manager(frame);
    // Looks up the active study at each command, so one handler serves both windows; with no study
    // it returns false.
    frame.SetCommandHandler([&manager](int id) {
        CMainDoc* active = manager.GetActiveDocument();
        return active && CDocumentCommands(*active, {}).OnCommand(id);
    });
    CMainDoc* plain = NewStudyOf(manager, {"A1"});
    QMdiSubWindow* plainWindow = frame.GetMdiClient().activeSubWindow();
    CMainDoc* chosen = NewStudyOf(manager, {"B1", "B2", "B3"});
    QMdiSubWindow* chosenWindow = frame.GetMdiClient().activeSubWindow();
    ASSERT_TRUE(plain && chosen && plainWindow != chosenWindow);
    QComboBox* devices = frame.GetCombo(cmd::kSelectDevice);
    devices->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it.
    emit devices->activated(2);
    // Box positions count breakers only, while m_nSelected counts all items. The source is item 0
    // and B1 to B3 are items 1 to 3, so box position 2 is item 3.
    ASSERT_EQ(chosen->m_nSelected, 3);

    // The study with nothing selected still shows its own list.
    frame.GetMdiClient().setActiveSubWindow(plainWindow);
    EXPECT_EQ(ComboTexts(*devices), QStringList{"A1"});
    // No device is selected yet in this study, and the position left by the other one must not
    // carry over.
    EXPECT_EQ(devices->currentIndex(), -1);
    devices->setCurrentIndex(0);
    emit devices->activated(0);
    EXPECT_EQ(plain->m_nSelected, 1);
    EXPECT_EQ(chosen->m_nSelected, 3);

    frame.GetMdiClient().setActiveSubWindow(chosenWindow);
    EXPECT_EQ(ComboTexts(*devices), (QStringList{"B1", "B2", "B3"}));
    EXPECT_EQ(devices->currentText(), "B3");

    // Closing the active study shows the remaining one's list.
    plain->m_nSelected = -1;
    static_cast<CStudyChild*>(chosenWindow)->Discard();
    QCoreApplication::processEvents();
    EXPECT_EQ(ComboTexts(*devices), QStringList{"A1"});
    EXPECT_EQ(devices->currentIndex(), -1);
    static_cast<CStudyChild*>(plainWindow)->Discard();
}

TEST(StudyWindowTest, AdjustModeTakesTheStudyMenusThatExist)
{
    CMainFrame frame(true);
    frame.GetMenus().ShowStudyMenus(true);
    // Taken from the highest position down, since a removal shifts only the menus after it and so
    // none that is still to be removed.
    for (int position : {3, 1, 0})
        frame.DeleteStudyMenu(position);
    EXPECT_EQ(MenuTitles(frame), (QStringList{"&View", "&Support", "&Help"}));
}

} // namespace
