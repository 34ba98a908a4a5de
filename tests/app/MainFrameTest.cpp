#include "app/MainFrame.h"

#include "app/FrameMenus.h"
#include "app/MdiClient.h"
#include "study/CommandIds.h"
#include "study/StudyCombos.h"
#include "testsupport/PaintCounter.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

std::vector<int> BandOrder(const CMainFrame& frame)
{
    std::vector<int> order;
    for (QToolBar* bar : frame.GetToolBars())
        order.push_back(bar->objectName().toInt());
    return order;
}

// Runs the frame's own deferred work.
void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

struct RecordedCommands {
    std::vector<int> ids;
    CMainFrame::CommandHandler Handler()
    {
        return [this](int id) {
            ids.push_back(id);
            return true;
        };
    }
};

TEST(MainFrameTest, ToolBarsPerMode)
{
    CMainFrame normal(false);
    EXPECT_EQ(BandOrder(normal), (std::vector<int>{128, 309, 319, 414, 416}));
    CMainFrame adjusting(true);
    EXPECT_EQ(BandOrder(adjusting), (std::vector<int>{412, 309, 319, 416}));
}

TEST(MainFrameTest, TheComboBoxesOfTheStudyBar)
{
    CMainFrame frame(false);
    const struct {
        int id;
        int width;
        const char* tip;
        const char* prompt;
    } cases[] = {
        {32797, 225, "Select Device", "Select the Active Device"},
        {32818, 110, "Analysis Type", "Select the Analysis Type"},
        {32798, 75, "Base", "Select the Voltage Base"},
    };
    auto* bar = frame.findChild<QToolBar*>(QStringLiteral("319"));
    ASSERT_NE(bar, nullptr);
    for (const auto& c : cases) {
        auto* box = bar->findChild<QComboBox*>(QString::number(c.id));
        ASSERT_NE(box, nullptr) << c.id;
        EXPECT_EQ(box, frame.GetCombo(c.id));
        EXPECT_EQ(box->width(), c.width);
        EXPECT_EQ(box->toolTip(), c.tip);
        EXPECT_EQ(box->statusTip(), c.prompt);
    }
}

TEST(MainFrameTest, TheCombosShowTheStudysLinesAndHandBackTheChoice)
{
    CMainFrame frame(false);
    RecordedCommands commands;
    frame.SetCommandHandler(commands.Handler());
    CStudyCombos combos;
    combos.device.AddString("F1", 1);
    combos.device.AddString("Pompe n\xB0" "2 \xE9t\xE9", 2);  // study text is Windows-1252
    combos.device.SetCurSel(1);
    combos.analysisType.AddString("Overcurrent", 1);
    combos.analysisType.AddString("Earth Fault", 2);
    combos.analysisType.SetCurSel(0);
    combos.voltageBase.AddString("11000");
    combos.voltageBase.AddString("400");
    combos.voltageBase.SetCurSel(1);
    frame.MirrorCombos(combos);

    QComboBox* devices = frame.GetCombo(cmd::kSelectDevice);
    ASSERT_EQ(devices->count(), 2);
    EXPECT_EQ(devices->itemText(0), "F1");
    EXPECT_EQ(devices->itemText(1), QString::fromUtf8("Pompe n\u00B02 \u00E9t\u00E9"));
    EXPECT_EQ(devices->itemData(1).toLongLong(), 2);
    EXPECT_EQ(devices->currentIndex(), 1);
    EXPECT_EQ(frame.GetCombo(cmd::kVoltageBase)->currentText(), "400");
    EXPECT_TRUE(commands.ids.empty()) << "filling the boxes is no choice of the user's";

    QComboBox* types = frame.GetCombo(cmd::kAnalysisType);
    types->setCurrentIndex(1);
    emit types->activated(1);
    EXPECT_EQ(combos.analysisType.GetCurSel(), 1);
    EXPECT_EQ(commands.ids, std::vector<int>{cmd::kAnalysisType});

    combos.device.ResetContent();
    frame.MirrorCombos(combos);
    EXPECT_EQ(devices->count(), 0);
    EXPECT_EQ(devices->currentIndex(), -1);
}

TEST(MainFrameTest, TheCursorReadOutShowsAtOnceAndClears)
{
    CMainFrame frame(false);
    auto* pane = frame.findChild<QLabel*>(QStringLiteral("61191"));
    ASSERT_NE(pane, nullptr);
    EXPECT_GE(pane->minimumWidth(), pane->fontMetrics().horizontalAdvance(QStringLiteral("8.888MA,88888s")));
    frame.SetCursorReadout("1.2kA,0.5s");
    EXPECT_EQ(pane->text(), "1.2kA,0.5s");
    EXPECT_EQ(frame.GetCursorReadout(), "1.2kA,0.5s");
    frame.SetCursorReadout("");
    EXPECT_EQ(pane->text(), "");
}

// The graph sets the read-out while it paints: the pane is painted after.
TEST(MainFrameTest, TheCursorReadOutIsPaintedAfterNotAtOnce)
{
    CMainFrame frame(false);
    frame.show();
    QCoreApplication::processEvents();
    auto* pane = frame.findChild<QLabel*>(QStringLiteral("61191"));
    ASSERT_NE(pane, nullptr);
    PaintCounter paints(*pane);
    frame.SetCursorReadout("1.2kA,0.5s");
    EXPECT_EQ(paints.Count(), 0);
    QCoreApplication::processEvents();
    EXPECT_GT(paints.Count(), 0);
}

TEST(MainFrameTest, ClosingInTheAdjustModeAsksForTheHandBackCommand)
{
    for (bool adjusting : {false, true}) {
        CMainFrame frame(adjusting);
        RecordedCommands commands;
        frame.SetCommandHandler(commands.Handler());
        frame.show();
        frame.close();
        Settle();
        EXPECT_EQ(frame.isVisible(), adjusting);
        EXPECT_EQ(commands.ids, adjusting ? std::vector<int>{cmd::kDiscardDeviceSettings} : std::vector<int>{});
        frame.CloseFrame();
        EXPECT_FALSE(frame.isVisible());
    }
}

TEST(MainFrameTest, AStudyLeftUnsavedKeepsTheWindowOpen)
{
    CMainFrame frame(false);
    bool canClose = false;
    frame.SetCloseQuery([&canClose] { return canClose; });
    frame.show();
    frame.close();
    EXPECT_TRUE(frame.isVisible());
    canClose = true;
    frame.close();
    EXPECT_FALSE(frame.isVisible());
}

TEST(MainFrameTest, TheKeyboardSwitchesStudyWindowsOnlyInNormalMode)
{
    for (bool adjusting : {false, true}) {
        CMainFrame frame(adjusting);
        frame.show();
        QMdiSubWindow* first = frame.GetMdiClient().addSubWindow(new QWidget);
        QMdiSubWindow* second = frame.GetMdiClient().addSubWindow(new QWidget);
        first->show();
        second->show();
        frame.GetMdiClient().setActiveSubWindow(second);
        QTest::keyClick(second->widget(), Qt::Key_F6, Qt::ControlModifier);
        QTest::keyClick(second->widget(), Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyRelease(second->widget(), Qt::Key_Control);
        Settle();
        EXPECT_EQ(frame.GetMdiClient().activeSubWindow() == second, adjusting) << adjusting;
    }
}

TEST(MainFrameTest, TheShortcutsReachTheirCommands)
{
    CMainFrame frame(false);
    RecordedCommands commands;
    frame.SetCommandHandler(commands.Handler());
    frame.GetMenus().ShowStudyMenus(true);
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int id;
    } cases[] = {
        {Qt::Key_N, Qt::ControlModifier, cmd::kFileNew},       {Qt::Key_O, Qt::ControlModifier, cmd::kFileOpen},
        {Qt::Key_S, Qt::ControlModifier, cmd::kFileSave},      {Qt::Key_P, Qt::ControlModifier, cmd::kFilePrint},
        {Qt::Key_F4, Qt::ControlModifier, cmd::kFileClose},    {Qt::Key_F1, Qt::NoModifier, cmd::kHelpTopics},
    };
    for (const auto& c : cases) {
        commands.ids.clear();
        QTest::keyClick(&frame, c.key, c.modifiers);
        EXPECT_EQ(commands.ids, std::vector<int>{c.id}) << c.id;
    }
}

TEST(MainFrameTest, ViewCommandsShowAndHideTheBars)
{
    CMainFrame frame(false);
    frame.show();
    frame.OnCommand(cmd::kViewToolbar);
    for (QToolBar* bar : frame.GetToolBars())
        EXPECT_TRUE(bar->isHidden());
    frame.OnCommand(cmd::kViewStatusBar);
    EXPECT_TRUE(frame.statusBar()->isHidden());
    frame.OnCommand(cmd::kViewToolbar);
    EXPECT_FALSE(frame.GetToolBars().front()->isHidden());
}

TEST(MainFrameTest, TheMenusOfAProgramWithoutAStudy)
{
    CMainFrame frame(false);
    QStringList titles;
    for (QAction* menu : frame.menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&View", "&Support", "&Help"}));
    QStringList support;
    for (QAction* item : frame.menuBar()->actions()[2]->menu()->actions())
        support << (item->isSeparator() ? QStringLiteral("-") : item->objectName());
    EXPECT_EQ(support, (QStringList{"32837", "-", "32835", "32863", "-", "32847"}));
}

} // namespace
