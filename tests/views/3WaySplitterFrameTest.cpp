/*
 * Tests how the study window divides its client area between graph, information and keypad panes,
 * what it asks of the main window, and how activation and focus move. A Study bundles combos,
 * document, recording host and, when shown on its own, the frame; the MDI tests put frames into a
 * QMdiArea instead, which then owns them. ShownSizes reads the widgets and IdealSizes the
 * splitters, both in the order ComputePaneSizes uses, so all three compare directly. A Study is
 * declared before the area, so that the frames are destroyed while their document and host still
 * exist.
 */
#include "KeypadFixtures.h"

#include "library/Device.h"
#include "library/Keypad.h"
#include "study/AdjustSettingsMode.h"
#include "study/CommandIds.h"
#include "study/DeviceInstance.h"
#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "testsupport/TestDevices.h"
#include "views/3WaySplitterFrame.h"
#include "views/GraphView.h"
#include "views/InfoView.h"
#include "views/KeypadCtrlGroup.h"
#include "views/KeypadDlg.h"
#include "views/StudyFrameHost.h"
#include "views/ViewExSplitWnd.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitterHandle>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using Sizes = C3WaySplitterFrame::PaneSizes;

// Writes down what the study window asks of the main window.
class RecordingHost : public CStudyFrameHost {
public:
    void MirrorCombos(CStudyCombos& combos) override { mirrored.push_back(&combos); }
    void ResetCombos() override { ++resets; }
    void SetCursorReadout(const std::string& text) override { readouts.push_back(text); }
    void EnableCommand(int id, bool enabled) override { commands[id] = enabled; }
    void DeleteStudyMenu(int position) override { deletedMenus.push_back(position); }

    // Holds addresses, so a test can tell by identity whose combos were mirrored last.
    std::vector<CStudyCombos*> mirrored;
    int resets = 0;
    std::vector<std::string> readouts;
    // Keeps the last state sent for an id. Reading it with at() throws if the command was never
    // sent, so such a check also proves that the frame spoke to the host.
    std::map<int, bool> commands;
    // Kept in call order, because deleting one menu shifts the positions of those behind it.
    std::vector<int> deletedMenus;
};

// Sets the global mode for one test and puts the former value back on destruction, also when an
// ASSERT returns early. It is declared ahead of the study, so the mode still holds while the
// windows are torn down.
class AdjustSettingsModeScope {
public:
    explicit AdjustSettingsModeScope(bool on) : m_previous(g_bAdjustSettingsMode) { g_bAdjustSettingsMode = on; }
    ~AdjustSettingsModeScope() { g_bAdjustSettingsMode = m_previous; }

private:
    bool m_previous;
};

// Members are destroyed in reverse order: the frame first, then host, document and combos. The
// document is given the address of the combos, so they have to be declared before it.
struct Study {
    Study()
    {
        doc.m_items.Add(std::make_shared<CSourceInstance>());
    }
    // A study window of 1000 x 700 on its own.
    C3WaySplitterFrame& ShowFrame()
    {
        frame = std::make_unique<C3WaySplitterFrame>(doc, host, "");
        frame->resize(1000, 700);
        frame->show();
        return *frame;
    }
    // A study window inside the area, not yet shown.
    C3WaySplitterFrame& AddTo(QMdiArea& area, CStudyFrameHost& windowHost)
    {
        // Created without a parent: addSubWindow hands the window to the area and setWidget makes
        // the frame its child, which is why the tests reach the window through parentWidget().
        auto* window = new QMdiSubWindow;
        // Closing destroys the window together with its frame instead of hiding it, so the
        // returned reference must not be used after a close.
        window->setAttribute(Qt::WA_DeleteOnClose);
        auto* inWindow = new C3WaySplitterFrame(doc, windowHost, "");
        window->setWidget(inWindow);
        area.addSubWindow(window);
        return *inWindow;
    }

    CStudyCombos combos;
    CMainDoc doc{&combos};
    RecordingHost host;
    std::unique_ptr<C3WaySplitterFrame> frame;
};

// A hidden widget keeps its last geometry, so visibility is asked first and a hidden pane counts
// as 0. The inner splitter gives the width shared by graph and information.
Sizes ShownSizes(const C3WaySplitterFrame& frame)
{
    return {frame.GetInnerSplitter().width(), frame.GetKeypadPane()->isVisible() ? frame.GetKeypadPane()->width() : 0,
            frame.GetGraphView()->isVisible() ? frame.GetGraphView()->height() : 0,
            frame.GetInfoView()->isVisible() ? frame.GetInfoView()->height() : 0};
}

// Reads what the splitters have on record for their panes, whether or not the panes are visible,
// so it can also be used while the window is minimised.
Sizes IdealSizes(const C3WaySplitterFrame& frame)
{
    return {frame.GetOuterSplitter().GetPaneInfo(0), frame.GetOuterSplitter().GetPaneInfo(1),
            frame.GetInnerSplitter().GetPaneInfo(0), frame.GetInnerSplitter().GetPaneInfo(1)};
}

TEST(StudyFrame, PaneSizesFollowTheLayoutAndTheClientArea)
{
    struct Case {
        int layout;
        int width;
        int height;
        Sizes sizes;
    };
    // In these cases 6 pixels go off each direction, then the fixed panes: 1000 - 6 - 152 = 842
    // wide and 700 - 6 - 75 = 619 high. A width of 100 would leave -58 and a height of 50 would
    // leave -31; both become 0. The maximised layouts give the whole 994 or 694 to one pane.
    for (const Case& c : {Case{0, 1000, 700, {842, 152, 619, 75}}, Case{0, 100, 700, {0, 152, 619, 75}},
                          Case{0, 100, 50, {0, 152, 0, 75}}, Case{1, 1000, 700, {994, 0, 694, 0}},
                          Case{2, 1000, 700, {994, 0, 0, 694}}, Case{1, 4, 4, {0, 0, 0, 0}}}) {
        EXPECT_EQ(C3WaySplitterFrame::ComputePaneSizes(c.layout, c.width, c.height), c.sizes) << c.layout;
    }
    // A layout outside 0 to 2 yields no value at all, which is different from a set of zeros.
    EXPECT_FALSE(C3WaySplitterFrame::ComputePaneSizes(3, 1000, 700));
    EXPECT_FALSE(C3WaySplitterFrame::ComputePaneSizes(-1, 1000, 700));
}

TEST(StudyFrame, PanesTakeTheLayoutsSizesOnScreen)
{
    Study study;
    C3WaySplitterFrame& frame = study.ShowFrame();
    EXPECT_EQ(ShownSizes(frame), (Sizes{842, 152, 619, 75}));
    frame.OnPaneLayout(C3WaySplitterFrame::kCurvesMaximised);
    EXPECT_EQ(ShownSizes(frame), (Sizes{994, 0, 694, 0}));
    frame.OnPaneLayout(C3WaySplitterFrame::kInformationMaximised);
    EXPECT_EQ(ShownSizes(frame), (Sizes{994, 0, 0, 694}));
    frame.OnPaneLayout(C3WaySplitterFrame::kNormalLayout);
    // The keypad and information panes keep their 152 and 75; the graph takes the whole loss: 800
    // - 6 - 152 = 642 and 500 - 6 - 75 = 419.
    frame.resize(800, 500);
    EXPECT_EQ(ShownSizes(frame), (Sizes{642, 152, 419, 75}));
    frame.GetGraphView()->UpdateCursorReadout(QPoint(100, 100)); // reaches the main window's pane
    EXPECT_FALSE(study.host.readouts.empty());
}

// A view in a pane has no border of its own: the graph is laid out on the
// whole pane and no grey line runs round it.
TEST(StudyFrame, ViewsFillTheirPanes)
{
    Study study;
    C3WaySplitterFrame& frame = study.ShowFrame();
    CGraphView* graph = frame.GetGraphView();
    for (QAbstractScrollArea* view : {static_cast<QAbstractScrollArea*>(graph),
                                      static_cast<QAbstractScrollArea*>(frame.GetInfoView()),
                                      static_cast<QAbstractScrollArea*>(frame.GetKeypadPane())}) {
        // A frame round the view would push the viewport's origin in by its thickness and make it
        // shorter than the view.
        EXPECT_EQ(view->viewport()->geometry().topLeft(), QPoint(0, 0)) << view->metaObject()->className();
        EXPECT_EQ(view->viewport()->height(), view->height()) << view->metaObject()->className();
    }
    QImage pane = graph->grab().toImage();
    // 619 is the full height of the graph pane in the normal layout at 700, so nothing is taken
    // off for a border.
    EXPECT_EQ(graph->GetState().layout.m_nViewHeight, 619);
    // The middle of the left edge and the middle of the top edge are where a border line would
    // show up.
    EXPECT_EQ(pane.pixelColor(0, pane.height() / 2), QColor(Qt::white));
    EXPECT_EQ(pane.pixelColor(pane.width() / 2, 0), QColor(Qt::white));
}

TEST(StudyFrame, UnknownLayoutKeepsTheSizesAndPrintFollowsTheInformationPane)
{
    Study study;
    C3WaySplitterFrame& frame = study.ShowFrame();
    // Layout 2 hides the graph and turns printing off. Layouts 1 and 0 are both entered from 2
    // below, so each has to turn it on again by itself.
    frame.OnPaneLayout(2);
    EXPECT_FALSE(study.host.commands.at(cmd::kFilePrint));
    frame.OnPaneLayout(1);
    EXPECT_TRUE(study.host.commands.at(cmd::kFilePrint));
    frame.OnPaneLayout(2);
    frame.OnPaneLayout(0);
    EXPECT_TRUE(study.host.commands.at(cmd::kFilePrint));
    // The number is stored even though no sizes exist for it; the panes and the print command stay
    // as layout 0 left them.
    frame.OnPaneLayout(3);
    EXPECT_EQ(frame.GetPaneLayout(), 3);
    EXPECT_TRUE(study.host.commands.at(cmd::kFilePrint));
    EXPECT_EQ(IdealSizes(frame), (Sizes{842, 152, 619, 75}));
    frame.resize(900, 600); // and stays so when the window is resized
    EXPECT_EQ(IdealSizes(frame), (Sizes{842, 152, 619, 75}));
}

TEST(StudyFrame, BarsCannotBeDraggedAndShowTheArrow)
{
    Study study;
    C3WaySplitterFrame& frame = study.ShowFrame();
    for (CViewExSplitWnd* splitter : {&frame.GetOuterSplitter(), &frame.GetInnerSplitter()}) {
        // Handle 0 of a QSplitter is never shown; handle 1 is the bar between the two panes.
        QSplitterHandle* bar = splitter->handle(1);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->cursor().shape(), Qt::ArrowCursor);
        const QList<int> before = splitter->sizes();
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(2, 2));
        // Built by hand so that it reports the left button as held during the move. The position
        // (-98, -98) is 100 pixels up and to the left of the press, so it would drag either bar,
        // whichever way its splitter runs.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2) - QPointF(100, 100), QPointF(), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(-98, -98));
        EXPECT_EQ(splitter->sizes(), before);
    }
}

TEST(StudyFrame, AdjustSettingsModeOpensMaximisedWithoutSystemMenuAndTrimsTheMenuOnce)
{
    AdjustSettingsModeScope mode(true);
    Study study;
    QMdiArea area;
    area.resize(1000, 700);
    C3WaySplitterFrame* frame = &study.AddTo(area, study.host);
    QWidget* window = frame->parentWidget();
    area.show();
    frame->ActivateFrame();
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(window->isMaximized());
    // Deleted from the highest position down. Starting with 0 would move the others up, and
    // position 1 would then hit the menu that used to be at 2.
    EXPECT_EQ(study.host.deletedMenus, (std::vector<int>{3, 1, 0}));
    frame->ActivateFrame(C3WaySplitterFrame::kShowNormal);
    EXPECT_FALSE(window->isMaximized());
    // Activating the same frame again must not delete three more menus, as the positions now
    // belong to others.
    EXPECT_EQ(study.host.deletedMenus.size(), 3u);
}

TEST(StudyFrame, NormalModeKeepsTheMenuAndTheSystemMenu)
{
    AdjustSettingsModeScope mode(false);
    Study study;
    QMdiArea area;
    C3WaySplitterFrame* frame = &study.AddTo(area, study.host);
    QWidget* window = frame->parentWidget();
    area.show();
    frame->ActivateFrame();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    // With the mode off, activation asks the host for no menu deletion.
    EXPECT_TRUE(study.host.deletedMenus.empty());
}

TEST(StudyFrame, RestoredWindowIsLaidOutAgain)
{
    Study study;
    QMdiArea area;
    area.resize(1000, 700);
    C3WaySplitterFrame* frame = &study.AddTo(area, study.host);
    QWidget* window = frame->parentWidget();
    area.show();
    frame->ActivateFrame(C3WaySplitterFrame::kShowNormal);
    window->resize(600, 400);
    frame->ActivateFrame(C3WaySplitterFrame::kShowMinimised);
    // Taken while minimised but compared after restoring, when the frame has its normal size
    // again. Minimising must therefore not replace the sizes with those of the shrunken window.
    const Sizes minimised = IdealSizes(*frame);
    frame->ActivateFrame(C3WaySplitterFrame::kShowNormal);
    EXPECT_EQ(IdealSizes(*frame), *C3WaySplitterFrame::ComputePaneSizes(0, frame->width(), frame->height()));
    EXPECT_EQ(minimised, *C3WaySplitterFrame::ComputePaneSizes(0, frame->width(), frame->height()));
}

TEST(StudyFrame, ActivationFillsTheCombosAndTheLastWindowEmptiesThem)
{
    Study first;
    Study second;
    // Set before any window exists, so the activation has to bring the document's own choice into
    // its combos.
    second.doc.SetAnalysisType(CMainDoc::kEarthFault);
    // One host serves both windows, as one main window would; the hosts inside the two studies are
    // not passed to any frame here.
    RecordingHost host;
    QMdiArea area;
    area.resize(1000, 700);
    std::vector<QMdiSubWindow*> windows;
    for (Study* study : {&first, &second})
        windows.push_back(static_cast<QMdiSubWindow*>(study->AddTo(area, host).parentWidget()));
    area.show();
    area.setActiveSubWindow(windows[0]);
    ASSERT_FALSE(host.mirrored.empty());
    EXPECT_EQ(host.mirrored.back(), &first.combos);
    EXPECT_EQ(first.combos.analysisType.GetCurSel(), 0);
    area.setActiveSubWindow(windows[1]);
    QCoreApplication::processEvents();
    EXPECT_EQ(host.mirrored.back(), &second.combos);
    EXPECT_EQ(second.combos.analysisType.GetCurrentText(), "Earth Fault");
    EXPECT_EQ(host.resets, 0);
    // While another window remains, closing the active one hands the combos over to it. The reset
    // comes when the last one closes.
    windows[1]->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(host.mirrored.back(), &first.combos);
    EXPECT_EQ(host.resets, 0);
    windows[0]->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(host.resets, 1);
}

// Builds a device whose keypad has one row per mask, each with the values 1, 2 and 3. Two masks
// give S0/P0 and S1/P1; an empty list gives a keypad without rows.
std::shared_ptr<CDeviceInstance> KeypadDevice(const std::vector<int32_t>& masks)
{
    using namespace keypad_test;
    auto keypad = std::make_shared<CKeypad>();
    int row = 0;
    for (int32_t mask : masks) {
        CKeypadEntry entry = EntryOf({{List({1.0, 2.0, 3.0})}});
        entry.m_strValueName = "S" + std::to_string(row);
        // The counter moves on here, after the value name has used it, so both names of a row
        // carry the same number.
        entry.m_strPositionName = "P" + std::to_string(row++);
        entry.m_nMask = mask;
        keypad->AddEntry(entry);
    }
    std::shared_ptr<CDeviceInstance> device =
        test_devices::MakeDevice("Q1", CDevice::kindMccb, true, {{"T", "100/I", true}});
    device->GetDevice(0)->AddObject(keypad);
    // Called once the keypad is in place, so that its entries are there when the variables are
    // built.
    device->BuildVariables();
    return device;
}

// Finds a row by object name, the decimal text of kFirstRowId + row. The result is null while the
// keypad pane has no such row, so callers check it before use.
QLineEdit* ValueField(C3WaySplitterFrame& frame, int row)
{
    auto* group = frame.GetKeypadPane()->findChild<CKeypadCtrlGroup*>(QString::number(CKeypadDlg::kFirstRowId + row));
    return group ? group->GetValueControl() : nullptr;
}

TEST(StudyFrame, TabInTheGraphMovesToTheFirstSettingOfTheAnalysis)
{
    Study study;
    study.doc.m_items.Add(KeypadDevice({0x102, 0x101, 0x101}));
    C3WaySplitterFrame& frame = study.ShowFrame();
    frame.activateWindow();
    // hasFocus() is true only in the active window, so the focus checks would fail before the
    // window system has activated it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    CGraphView& graph = *frame.GetGraphView();
    graph.setFocus();
    QTest::keyClick(&graph, Qt::Key_Tab); // nothing selected: the graph keeps the focus
    EXPECT_TRUE(graph.hasFocus());
    study.doc.FillDeviceCombo("Q1");
    // Selecting the device is not enough for a window already on screen: the views are told, and
    // the keypad row is looked up afterwards.
    study.doc.UpdateAllViews(nullptr);
    ASSERT_NE(ValueField(frame, 1), nullptr);
    QTest::keyClick(&graph, Qt::Key_Tab);
    EXPECT_TRUE(ValueField(frame, 1)->hasFocus()); // row 0 is for earth faults only
    EXPECT_EQ(frame.GetActiveView(), frame.GetKeypadPane());
    // Focus moving by Tab also has to move the active pane, and both splitters must name the same
    // one.
    EXPECT_EQ(frame.GetOuterSplitter().GetActivePane(), frame.GetInnerSplitter().GetActivePane());
}

TEST(StudyFrame, TabWithADeviceWithoutKeypadChangesNothing)
{
    Study study;
    study.doc.m_items.Add(KeypadDevice({}));
    // The device is selected before the frame is built, so no separate view update is made here.
    study.doc.FillDeviceCombo("Q1");
    C3WaySplitterFrame& frame = study.ShowFrame();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.GetGraphView()->setFocus();
    QTest::keyClick(frame.GetGraphView(), Qt::Key_Tab);
    EXPECT_TRUE(frame.GetGraphView()->hasFocus());
}

} // namespace
