/*
 * Checks how CGraphView paints a study, above all one with a device whose formula fails. A paint
 * only notes the failure; the report and the removal of the device wait for the event loop, so the
 * tests alternate grab with processEvents and count the reports. The fixture collects those
 * through the formula reporter, which is shared by the whole program and put back afterwards. The
 * last two tests cover the drag cursors and the tint of the plot in adjust settings mode.
 */
#include "formula/FormulaReporter.h"
#include "study/AdjustSettingsMode.h"
#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "testsupport/TestDevices.h"
#include "views/GraphView.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

using test_devices::MakeDevice;

// A study of a 400 V source, with the formula failures shown while it lives.
class GraphViewTest : public ::testing::Test {
protected:
    // The reporter captures this, so the destructor has to put the previous one back before the
    // fixture's members go.
    GraphViewTest()
    {
        auto source = std::make_shared<CSourceInstance>();
        source->m_dVoltage = 400.0;
        doc.m_items.Add(source);
        previous = SetFormulaReporter([this](const FormulaFailure& f) { shown.push_back(f); });
    }
    ~GraphViewTest() override { SetFormulaReporter(previous); }

    void AddDevice(const char* name, const char* timeFormula)
    {
        doc.m_items.Add(MakeDevice(name, CDevice::kindMccb, true, {{"T", timeFormula, true}}));
    }

    CStudyCombos combos;
    CMainDoc doc{&combos};
    std::vector<FormulaFailure> shown;
    FormulaReporter previous;
};

TEST_F(GraphViewTest, FailingDeviceIsRemovedAfterThePaintWithOneReport)
{
    AddDevice("Good", "100/I");
    // A formula that cannot be evaluated, so painting this device's curve fails.
    AddDevice("Bad", "FOO(1)");
    doc.FillDeviceCombo("Bad");
    CGraphView view(doc);
    view.resize(800, 600);
    std::vector<std::string> readouts;
    view.SetCursorReadoutSink([&readouts](const std::string& text) { readouts.push_back(text); });
    QImage first = view.grab().toImage();
    EXPECT_TRUE(shown.empty()); // nothing is shown while painting
    EXPECT_EQ(doc.m_items.GetSize(), 3u);
    QCoreApplication::processEvents();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].label, "Bad/Family");
    // The source and Good are left; only the failing device was taken out.
    EXPECT_EQ(doc.m_items.GetSize(), 2u);
    // Bad was the selected device, so its removal must leave no selection rather than an index to
    // another item.
    EXPECT_EQ(doc.m_nSelected, -1);
    // Another paint and another turn of the event loop add no report, since the device is gone.
    view.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), 1u);
    // The first point lies in the plot, the other two right of it. If both of those cleared the
    // readout, the last two texts would be empty, and the check of the second to last would fail.
    view.UpdateCursorReadout(QPoint(136, 304));
    view.UpdateCursorReadout(QPoint(700, 304));
    view.UpdateCursorReadout(QPoint(720, 304));
    ASSERT_GE(readouts.size(), 2u);
    EXPECT_EQ(readouts[readouts.size() - 2], "10.00A,10.00s");
    EXPECT_EQ(readouts.back(), ""); // cleared once on leaving the plot
}

TEST_F(GraphViewTest, PaintsBeforeTheRemovalAddNoReports)
{
    AddDevice("Bad", "FOO(1)");
    doc.FillDeviceCombo("Bad");
    CGraphView view(doc);
    view.resize(800, 600);
    // Both paints meet the failing device before the event loop can remove it, yet they must lead
    // to a single report.
    view.grab();
    view.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(doc.m_items.GetSize(), 1u);
}

// The report's dialog runs the event loop, and the graph repaints under it
// while the device is still in the study.
TEST_F(GraphViewTest, PaintsWhileTheReportIsShownAddNoReports)
{
    AddDevice("Bad", "FOO(1)");
    doc.FillDeviceCombo("Bad");
    CGraphView view(doc);
    view.resize(800, 600);
    // Replaces the fixture's reporter for this test. The destructor still restores the one from
    // before the fixture, as previous is not touched.
    SetFormulaReporter([this, &view](const FormulaFailure& f) {
        shown.push_back(f);
        // Only the first report repaints and runs the loop, so a repeated report would show in the
        // count instead of nesting without end.
        if (shown.size() == 1) {
            view.grab();
            QCoreApplication::processEvents();
        }
    });
    view.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(doc.m_items.GetSize(), 1u);
}

} // namespace

namespace {

TEST(GraphView, DragCursorsComeFromTheResources)
{
    // QPixmap is null when its resource is missing or cannot be read, so this catches an image
    // left out of the build.
    EXPECT_FALSE(QPixmap(":/graph/342.png").isNull());
    EXPECT_FALSE(QPixmap(":/graph/343.png").isNull());
    CStudyCombos combos;
    CMainDoc doc(&combos);
    CGraphView view(doc);
    view.UpdateCursorReadout(QPoint(-10, -10)); // over the plot the cross shows instead
    view.SetDragRows(2, 1);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::BitmapCursor);
    // A pair of -1 ends the drag and brings the arrow back.
    view.SetDragRows(-1, -1);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

} // namespace

namespace {

TEST(GraphView, AdjustSettingsModeTintsThePlot)
{
    CStudyCombos combos;
    CMainDoc doc(&combos);
    // Each call builds and paints a new view, so the pixel reflects the mode at that moment and
    // nothing kept from an earlier paint.
    auto plotPixel = [&doc] {
        CGraphView view(doc);
        view.resize(800, 600);
        return view.grab().toImage().pixelColor(50, 570); // inside the plot, off the grid
    };
    EXPECT_EQ(plotPixel(), QColor(255, 255, 255));
    g_bAdjustSettingsMode = true;
    QColor tinted = plotPixel();
    // The flag is global and would otherwise tint the graphs of later tests.
    g_bAdjustSettingsMode = false;
    EXPECT_EQ(tinted, QColor(255, 255, 240));
}

} // namespace
