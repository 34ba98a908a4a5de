/*
 * Drives a CGraphView with mouse, key and scroll input and checks the study, the selection and the
 * cursor readout that result. Helpers turn a row number, or a current and a time, into a viewport
 * point through the view's present layout, so the graph is painted again after a change of scale
 * before they are used. Events go straight to the viewport, and their effects are read from the
 * document, the view's state and the list of readouts. A separate test without the fixture covers
 * scrolling by whole rows.
 */
#include "testsupport/PaintCounter.h"

#include "study/CableInstance.h"
#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "testsupport/TestDevices.h"
#include "views/GraphFormats.h"
#include "views/GraphView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using test_devices::MakeDevice;

// Source, D1, a cable, D2 and D3, shown in a graph of 800 x 600.
class GraphInteraction : public testing::Test {
protected:
    void SetUp() override
    {
        BuildStudy();
        view.resize(800, 600);
        // The sink appends every text the view reports, an empty one meaning that the readout was
        // cleared.
        view.SetCursorReadoutSink([this](const std::string& text) { readouts.push_back(text); });
        view.grab();
    }

    // Can be called again within a test: it empties the list first, so the order is S D1 C1 D2 D3
    // each time. The combo is refilled because it must match the new devices.
    void BuildStudy()
    {
        doc.m_items.RemoveAll();
        auto source = std::make_shared<CSourceInstance>();
        source->m_dVoltage = 400.0;
        doc.m_items.Add(source);
        doc.m_items.Add(MakeDevice("D1", CDevice::kindMccb, true, {{"T", "100/I", true}}));
        auto cable = std::make_shared<CCableInstance>();
        cable->m_strReference = "C1";
        doc.m_items.Add(cable);
        doc.m_items.Add(MakeDevice("D2", CDevice::kindMccb, true, {{"T", "50/I", true}}));
        doc.m_items.Add(MakeDevice("D3", CDevice::kindMccb, true, {{"T", "20/I", true}}));
        doc.FillDeviceCombo();
    }

    // Centre of a row, valid only while the list is not scrolled, as firstRow is not taken into
    // account.
    QPoint Row(int row) const
    {
        const CGraphLayout& l = view.GetState().layout;
        return {l.m_nPlotRight + 30, l.m_nPlotTop + row * 34 + 17};
    }
    // Rounds to whole pixels, so values read back from such a point are close to those given, not
    // exact.
    QPoint Plot(double current, double time) const
    {
        const CGraphLayout& l = view.GetState().layout;
        return {l.CurrentToX(current), l.TimeToY(time)};
    }
    // The buttons argument is the state after the event. A move with the left button held is a
    // drag, one with no button a plain hover, and a release carries no button.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void Press(QPoint at) { Send(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void DragTo(QPoint at) { Send(QEvent::MouseMove, at, Qt::LeftButton); }
    void Release(QPoint at) { Send(QEvent::MouseButtonRelease, at, Qt::NoButton); }
    // Qt delivers a double click as press, release, double click, release, so the view also
    // handles an ordinary click on the same point first.
    void DoubleClick(QPoint at)
    {
        Press(at);
        Release(at);
        Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        Release(at);
    }
    // An item that is neither a device nor a cable reads as "S", which in this study is the
    // source.
    std::string Name(size_t index) const
    {
        const CObject* item = doc.m_items.GetAt(index).get();
        if (auto* device = dynamic_cast<const CDeviceInstance*>(item))
            return device->m_strReference;
        if (auto* cable = dynamic_cast<const CCableInstance*>(item))
            return cable->m_strReference;
        return "S";
    }
    // The names in list order with single spaces between them, such as "S D1 C1 D2 D3".
    std::string Order() const
    {
        std::string order;
        for (size_t i = 0; i < doc.m_items.GetSize(); ++i)
            order += (i ? " " : "") + Name(i);
        return order;
    }

    CStudyCombos combos;
    CMainDoc doc{&combos};
    CGraphView view{doc};
    std::vector<std::string> readouts;
};

TEST_F(GraphInteraction, ClickingARowSelectsItsDeviceOrNothing)
{
    Press(Row(3));
    Release(Row(3));
    EXPECT_EQ(doc.m_nSelected, 3);
    EXPECT_EQ(combos.device.GetCurrentText(), "D2");
    // Row 3 is still selected here, so this also checks that a press on a row without a device
    // clears the selection and the combo.
    Press(Row(0)); // the supply: no device, and it never moves
    EXPECT_EQ(doc.m_nSelected, -1);
    EXPECT_EQ(combos.device.GetCurSel(), CComboModel::kNone);
    EXPECT_EQ(view.GetState().dragRow, -1);
    Release(Row(0));
    Press(Row(2)); // the cable: no device, but it may be dragged
    EXPECT_EQ(doc.m_nSelected, -1);
    EXPECT_EQ(view.GetState().dragRow, 2);
    Release(Row(2));
}

TEST_F(GraphInteraction, DraggingARowMovesItDirectlyAfterTheDropRow)
{
    struct Case {
        int drag;
        int drop;
        const char* order;
        const char* dragged;
    };
    // From S D1 C1 D2 D3, dropping row 4 on row 1 puts D3 right after D1. Dropping row 1 on row 4
    // closes the gap D1 leaves, so D1 ends up last, after D3.
    for (const Case& c : {Case{4, 1, "S D1 D3 C1 D2", "D3"}, Case{1, 4, "S C1 D2 D3 D1", "D1"}}) {
        BuildStudy();
        // The margin is shown first so that the check at the end can tell that the move hid it.
        doc.ShowMarginAt(doc.m_dMarginCurrent);
        Press(Row(c.drag));
        DragTo(Row(c.drop));
        EXPECT_EQ(view.GetState().dropRow, c.drop);
        Release(Row(c.drop));
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(view.GetState().dragRow, -1);
        EXPECT_EQ(view.GetState().dropRow, -1);
        // The press selected the dragged device; the selection follows it.
        EXPECT_EQ(combos.device.GetCurrentText(), c.dragged);
        // The selection is an index, so it has to change with the move: D3 goes from 4 to 2, and
        // D1 from 1 to 4.
        EXPECT_EQ(Name(static_cast<size_t>(doc.m_nSelected)), c.dragged);
        EXPECT_FALSE(doc.IsMarginShown());
    }
}

TEST_F(GraphInteraction, RefusedDropsDrawNoMarkAndKeepTheOrder)
{
    const std::string before = Order();
    Press(Row(3));
    DragTo(Row(1));
    EXPECT_EQ(view.GetState().dropRow, 1);
    DragTo(Row(3)); // on itself: the mark goes
    EXPECT_EQ(view.GetState().dropRow, -1);
    // A drop puts the row directly after its target, and row 3 already follows row 2, so nothing
    // would change.
    DragTo(Row(2)); // on the row just above
    EXPECT_EQ(view.GetState().dropRow, -1);
    // The drag itself goes on over a refused row, so the cursor is still a drag cursor; the arrow
    // returns on release.
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::BitmapCursor);
    Release(Row(2));
    EXPECT_EQ(Order(), before);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(GraphInteraction, LockedStudyNeitherDragsNorOpensItems)
{
    doc.m_bLocked = 1;
    int modified = 0;
    view.SetModifyCommand([&modified] { ++modified; });
    Press(Row(3));
    EXPECT_EQ(view.GetState().dragRow, -1);
    DragTo(Row(1));
    Release(Row(1));
    // The lock must hold back the double click as well as the drag, so the count is still 0
    // afterwards.
    DoubleClick(Row(3));
    EXPECT_EQ(modified, 0);
    doc.m_bLocked = 0;
    DoubleClick(Row(3));
    EXPECT_EQ(modified, 1);
    // The double click leaves its row as the hit item, which tells the modify command what to
    // open.
    EXPECT_EQ(view.GetHitItem(), 3);
    EXPECT_EQ(view.GetState().dragRow, -1);
}

TEST_F(GraphInteraction, DoubleClickInThePlotZoomsUnlessTheMarginIsShown)
{
    doc.SetGraphMode(1);
    // The new mode changes the scales, so the graph is painted before Plot converts values into
    // pixels.
    view.grab();
    DoubleClick(Plot(0.05 * 1000, 50.0));
    EXPECT_EQ(doc.GetGraphMode(), 2);
    doc.ShowMarginAt(doc.m_dMarginCurrent);
    view.grab();
    DoubleClick(Plot(100.0, 1.0));
    // The mode stays at 2, since the double click does not change the zoom while the margin is
    // shown.
    EXPECT_EQ(doc.GetGraphMode(), 2);
}

TEST_F(GraphInteraction, ClickInThePlotMovesTheShownMarginCurrent)
{
    Press(Plot(100.0, 1.0));
    EXPECT_EQ(doc.m_dMarginCurrent, 0.0); // no margin shown: nothing
    doc.ShowMarginAt(doc.m_dMarginCurrent);
    Press(Plot(100.0, 1.0));
    // Compared as a logarithm, so the tolerance is relative: 0.01 of a decade allows about 97.7 to
    // 102.3 A.
    EXPECT_NEAR(std::log10(doc.m_dMarginCurrent), 2.0, 0.01);
    EXPECT_EQ(doc.m_nSelected, -1);
}

TEST_F(GraphInteraction, ArrowKeysPanTheEarthFaultCurrentAxis)
{
    doc.SetAnalysisType(CMainDoc::kEarthFault);
    // The current offset starts at 0, so one step to the left must read -1.
    doc.SetOffsets(0, doc.GetOffsetY());
    view.grab();
    ASSERT_GT(view.GetState().layout.m_nLowCurrentDecade, -2);
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(doc.GetOffsetX(), -1);
    const int before = view.verticalScrollBar()->value();
    QTest::keyClick(&view, Qt::Key_Down); // not zoomed: the time axis stays, and the list does not scroll
    EXPECT_EQ(doc.GetOffsetY(), 0);
    // The key must not fall through to the scroll area, whose default is to scroll the list.
    EXPECT_EQ(view.verticalScrollBar()->value(), before);
}

// Scrolling the list, panning and zooming each only ask for a paint.
TEST_F(GraphInteraction, MovingTheGraphPaintsItLaterNeverAtOnce)
{
    // With the five items of the study this makes 35 rows, or 1190 pixels, more than the view's
    // height, so the scroll bar has room to move.
    for (int i = 0; i < 30; ++i)
        doc.m_items.Add(std::make_shared<CCableInstance>());
    doc.SetGraphMode(2); // zoomed, so the arrows pan the time axis too
    view.show();
    // Handles the paints caused by showing the window, so that they are not counted for the first
    // move.
    QApplication::processEvents();
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"scroll", [this] { view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); }},
        {"pan", [this] { QTest::keyClick(&view, Qt::Key_Up); }},
        {"zoom", [this] { DoubleClick(Plot(100.0, 1.0)); }},
    };
    for (const auto& [name, move] : moves) {
        // A new counter for each move. The count must be 0 when the move returns and rise only
        // once the event loop runs.
        PaintCounter paints(*view.viewport());
        move();
        EXPECT_EQ(paints.Count(), 0) << name;
        QApplication::processEvents();
        EXPECT_GT(paints.Count(), 0) << name;
    }
}

TEST_F(GraphInteraction, ReadoutFollowsTheMouseInThePlotAndClearsOnceOnLeaving)
{
    // Drops whatever was reported during set-up, since the whole list is compared below.
    readouts.clear();
    Send(QEvent::MouseMove, Plot(10.0, 10.0), Qt::NoButton);
    Send(QEvent::MouseMove, Plot(100.0, 1.0), Qt::NoButton);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::CrossCursor);
    Send(QEvent::MouseMove, Row(1), Qt::NoButton);
    Send(QEvent::MouseMove, Row(2), Qt::NoButton);
    // Two points in the plot give two texts, and the first row gives one empty text. The second
    // row adds nothing, because the readout is already clear.
    EXPECT_EQ(readouts, (std::vector<std::string>{"10.00A,10.00s", "100.0A,1.000s", ""}));
    EXPECT_NE(view.viewport()->cursor().shape(), Qt::CrossCursor);
}

// Panning and zooming move the graph under a pointer that rests.
TEST_F(GraphInteraction, ReadoutFollowsTheGraphMovingUnderAPointerAtRest)
{
    doc.SetAnalysisType(CMainDoc::kEarthFault);
    doc.SetOffsets(0, doc.GetOffsetY());
    view.show();
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // Worked out once and kept: the pointer stays on this pixel while the graph moves beneath it.
    const QPoint rest = Plot(100.0, 1.0);
    QTest::mouseMove(view.viewport(), rest);
    ASSERT_EQ(readouts.back(), "100.0A,1.000s");
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"pan", [&] { QTest::keyClick(&view, Qt::Key_Left); }},
        {"zoom", [&] { QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, rest); }},
    };
    for (const auto& [name, move] : moves) {
        const std::string before = readouts.back();
        move();
        QApplication::processEvents();
        const CGraphLayout& l = view.GetState().layout;
        EXPECT_NE(readouts.back(), before) << name;
        // The expected text comes from the layout after the move, so the same pixel must now read
        // its new current and time.
        EXPECT_EQ(readouts.back(), FormatCurrent(l.XToCurrent(rest.x())) + "," + FormatTime(l.YToTime(rest.y())))
            << name;
    }
}

// The pointer can go from the plot straight to another pane, with no move
// over the rest of the graph on the way.
TEST_F(GraphInteraction, LeavingFastForAnotherPaneClearsTheReadout)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    // The view belongs to the fixture, not to the window, so it is only lent to this parent and
    // must be taken back.
    view.setParent(&window);
    auto* otherPane = new QWidget;
    layout->addWidget(&view);
    layout->addWidget(otherPane);
    window.resize(1000, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    readouts.clear();
    QTest::mouseMove(view.viewport(), Plot(100.0, 1.0));
    QTest::mouseMove(otherPane, QPoint(10, 10));
    EXPECT_EQ(readouts, (std::vector<std::string>{"100.0A,1.000s", ""}));
    view.repaint(); // a later paint shows nothing while the pointer is elsewhere
    EXPECT_EQ(readouts.back(), "");
    // A QWidget deletes its children when it is destroyed. Without this, the window would delete
    // the view, which is a member of the fixture.
    view.setParent(nullptr);
}

TEST_F(GraphInteraction, LeavingTheViewEndsTheDragAndClearsTheReadout)
{
    Press(Row(3));
    DragTo(Row(1));
    readouts.clear();
    // Losing activation cancels the drag without a release, so both row marks must go back to -1.
    view.OnActivateView(false);
    EXPECT_EQ(view.GetState().dragRow, -1);
    EXPECT_EQ(view.GetState().dropRow, -1);
    EXPECT_EQ(readouts, (std::vector<std::string>{""}));
    // The late release finds no drag in progress and must leave the order as it was.
    Release(Row(1));
    EXPECT_EQ(Order(), "S D1 C1 D2 D3");
}

} // namespace

namespace {

// The scroll bar counts pixels while the list shows whole rows, so each value has to settle on a
// multiple of 34.
TEST(GraphScrolling, StudyListMovesInWholeRows)
{
    CStudyCombos combos;
    CMainDoc doc(&combos);
    doc.m_items.Add(std::make_shared<CSourceInstance>());
    for (int i = 0; i < 40; ++i)
        doc.m_items.Add(std::make_shared<CCableInstance>());
    CGraphView view(doc);
    view.resize(800, 600);
    view.grab();
    QScrollBar& bar = *view.verticalScrollBar();
    // The thumb position used below, 122, has to lie within the bar's range.
    ASSERT_GT(bar.maximum(), 3 * 34);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(view.GetState().firstRow, 1);
    // 3 * 34 + 20 is 122, which lies within row 3 (102 to 135), so the bar goes back to 102.
    bar.setValue(3 * 34 + 20); // a thumb between rows settles on the row above
    EXPECT_EQ(view.GetState().firstRow, 3);
    EXPECT_EQ(bar.value(), 3 * 34);
    bar.triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(view.GetState().firstRow, 0);
}

} // namespace
