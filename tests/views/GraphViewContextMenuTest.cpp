/*
 * Sends right clicks and menu keys to a CGraphView and checks which context menu opens, where it
 * opens and which command follows. The fixture swaps the menu runner for one that logs the menu
 * and returns choice at once, so no test blocks on a popup. The view then reports a chosen command
 * or a new margin current through callbacks, which fill two more logs. Each test sends its input
 * and compares the logs with what the study's selection, lock and margin state allow.
 */
#include "study/CableInstance.h"
#include "study/CommandIds.h"
#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "testsupport/TestDevices.h"
#include "views/GraphContextMenu.h"
#include "views/GraphView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Source, D1 and a cable, in a graph of 800 x 600; the menu answers with a
// chosen command instead of waiting for a user.
class GraphViewContextMenu : public testing::Test {
protected:
    // SetRunner returns the runner it replaces, which the destructor needs. The lambda captures
    // this, so it must not stay installed after the fixture is gone.
    GraphViewContextMenu()
        : m_previous(CGraphContextMenu::SetRunner([this](const CGraphContextMenu::Menu& menu, QWidget*,
                                                         const QPoint& screenPosition) {
              shown.push_back(menu.resourceId);
              // The runner is given a screen position; viewport coordinates can be compared with
              // the row bounds in the layout.
              shownAt.push_back(view.viewport()->mapFromGlobal(screenPosition));
              return choice;
          }))
    {
        doc.m_items.Add(std::make_shared<CSourceInstance>());
        doc.m_items.Add(test_devices::MakeDevice("D1", CDevice::kindMccb, true, {{"T", "100/I", true}}));
        doc.m_items.Add(std::make_shared<CCableInstance>());
        doc.FillDeviceCombo();
        view.resize(800, 600);
        // Row and the plot tests read positions from the view's layout, so the graph is painted at
        // its new size first.
        view.grab();
        // GetHitItem is read while the command runs, so each pair ties the command to the row it
        // would act on.
        view.SetEditCommand([this](int id) { commands.emplace_back(id, view.GetHitItem()); });
        view.SetMarginCurrentCommand([this](double current) { margins.push_back(current); });
    }
    ~GraphViewContextMenu() override { CGraphContextMenu::SetRunner(m_previous); }

    // Centre of a row in the list right of the plot. Rows are 34 pixels high, so row 1 gives
    // m_nPlotTop + 34 + 17. It holds only while the list is scrolled to its top.
    QPoint Row(int row) const
    {
        const CGraphLayout& l = view.GetState().layout;
        return {l.m_nPlotRight + 30, l.m_nPlotTop + row * 34 + 17};
    }
    // sendEvent delivers the press before it returns, so the logs can be checked straight away.
    void RightClick(QPoint at)
    {
        QMouseEvent event(QEvent::MouseButtonPress, at, view.viewport()->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }

    CStudyCombos combos;
    CMainDoc doc{&combos};
    CGraphView view{doc};
    // What the runner answers; 0 means that the menu closed without a command.
    int choice = cmd::kItemRename;
    std::vector<int> shown;
    std::vector<QPoint> shownAt;
    std::vector<std::pair<int, int>> commands;
    std::vector<double> margins;

private:
    CGraphContextMenu::Runner m_previous;
};

TEST_F(GraphViewContextMenu, ARowOpensItsItemsMenuAndRunsTheChoice)
{
    RightClick(Row(1));
    RightClick(Row(2)); // a cable has no menu
    choice = 0;
    RightClick(Row(0));
    // Row 1 opens menu 149 and row 0 opens 151. The second leaves no command because choice was 0
    // by then.
    EXPECT_EQ(shown, (std::vector<int>{149, 151}));
    EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{cmd::kItemRename, 1}}));
}

TEST_F(GraphViewContextMenu, ALockedStudyShowsNoMenu)
{
    doc.m_bLocked = 1;
    RightClick(Row(1));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(commands.empty());
}

TEST_F(GraphViewContextMenu, TheMenuKeyAndShiftF10OpenTheSelectedRowsMenuBesideIt)
{
    doc.m_nSelected = -1;
    QTest::keyClick(&view, Qt::Key_Menu);
    EXPECT_TRUE(shown.empty()) << "no row is selected";

    doc.m_nSelected = 1;
    QTest::keyClick(&view, Qt::Key_Menu);
    QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier);
    // F10 without Shift must open nothing, so the log below holds two menus for the three key
    // presses.
    QTest::keyClick(&view, Qt::Key_F10);
    // Some window systems also send the menu key as a request; it opens no second menu.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, Row(1));
    QApplication::sendEvent(&view, &request);
    EXPECT_EQ(shown, (std::vector<int>{149, 149}));
    EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{cmd::kItemRename, 1}, {cmd::kItemRename, 1}}));
    // Row 1 covers the 34 pixels from here; its lower bound is exclusive because row 2 starts
    // there.
    const int rowTop = view.GetState().layout.m_nPlotTop + 34;
    for (const QPoint& at : shownAt) {
        EXPECT_GE(at.y(), rowTop);
        EXPECT_LT(at.y(), rowTop + 34);
        EXPECT_GT(at.x(), view.GetState().layout.m_nPlotRight);
    }

    doc.m_bLocked = 1;
    QTest::keyClick(&view, Qt::Key_Menu);
    EXPECT_EQ(shown.size(), 2u) << "a locked study offers no menu";
}

TEST_F(GraphViewContextMenu, ThePlotMovesAShownMarginOnly)
{
    const CGraphLayout& l = view.GetState().layout;
    const QPoint inPlot(l.CurrentToX(1000.0), l.TimeToY(1.0));
    RightClick(inPlot);
    // With the margin hidden, the same click has no effect.
    EXPECT_TRUE(margins.empty());
    doc.ShowMarginAt(doc.m_dMarginCurrent);
    RightClick(inPlot);
    ASSERT_EQ(margins.size(), 1u);
    // The click falls on a whole pixel, so the current read back is only near 1000 A; the
    // tolerance is 2 percent.
    EXPECT_NEAR(margins[0], 1000.0, 20.0);
    EXPECT_TRUE(shown.empty());
}

} // namespace
