#include "StudyImage.h"
#include "testsupport/DemoStudy.h"

#include "formula/FormulaReporter.h"
#include "study/StudyCombos.h"
#include "study/TransformerInstance.h"
#include "testsupport/TestDevices.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using test_devices::MakeDevice;

QRgb Rgb(int r, int g, int b)
{
    return qRgb(r, g, b) & 0xFFFFFF;
}

class GraphImage : public testing::Test {
protected:
    GraphImage() : doc(&combos)
    {
        auto source = std::make_shared<CSourceInstance>();
        source->m_dVoltage = 400.0;
        doc.m_items.Add(source);
    }
    QRgb At(const StudyImage& out, int x, int y) const { return out.image.pixel(x, y) & 0xFFFFFF; }

    CStudyCombos combos;
    CMainDoc doc;
};

// The 800 x 600 plot: x 45 to 591, y 31 to 577, 91 pixels a decade.
TEST_F(GraphImage, GridCurveAndBandPixels)
{
    doc.m_items.Add(MakeDevice("Line", CDevice::kindMccb, true, {{"T", "100/I", true}}));
    doc.m_items.Add(MakeDevice("Band", CDevice::kindMccb, true, {{"T_1", "0.4/I", true}, {"T_2", "4/I", true}}));
    doc.FillDeviceCombo();
    StudyImage out = RenderStudy(doc, 800, 600);
    ASSERT_EQ(out.result.failedItem, -1);
    EXPECT_EQ(At(out, 136, 100), Rgb(128, 128, 128)); // the 10 A decade line
    EXPECT_EQ(At(out, 100, 100), Rgb(208, 208, 208)); // a fine line lies elsewhere
    // 100/I passes 10 A at 10 s (y 304); a 2-pixel pen covers y 303 to 304.
    bool red = false;
    for (int y = 302; y <= 306; ++y)
        red = red || At(out, 136, y) == Rgb(255, 0, 0);
    EXPECT_TRUE(red);
    // Between 0.4/I and 4/I at 1 A: 0.04 s to 4 s, filled light green.
    EXPECT_EQ(At(out, 50, 400), Rgb(204, 229, 204));
}

TEST_F(GraphImage, InrushRegionUnderTheSelectedDevice)
{
    doc.m_items.Add(MakeDevice("D1", CDevice::kindMccb, true, {{"T", "100/I", true}}));
    auto transformer = std::make_shared<CTransformerInstance>();
    transformer->m_dPrimaryVoltage = 400.0;
    transformer->m_dRatedPrimary = 100.0;
    doc.m_items.Add(transformer);
    doc.FillDeviceCombo("D1");
    doc.m_bShowInrush = 1;
    StudyImage out = RenderStudy(doc, 800, 600);
    ASSERT_EQ(doc.m_nSelected, 1);
    EXPECT_EQ(At(out, 60, 560), Rgb(191, 255, 191)); // below 0.1 s, left of 1 kA
    EXPECT_EQ(At(out, 520, 560), Rgb(255, 255, 255)); // beyond 10 x the 1443 A rated current
}

// Writes the PNG a person checks the graph by, when SELVANE_GRAPH_PNG names a file.
TEST_F(GraphImage, DemoStudyWithFuseBreakerBandAndRelay)
{
    if (!demo_study::LibraryBuilt(SELVANE_DEMO_LIBRARY))
        GTEST_SKIP() << "the demo library is not built";
    CMainDoc demo(&combos);
    ASSERT_TRUE(demo_study::BuildGradingStudy(demo, SELVANE_DEMO_LIBRARY));
    demo.m_strGradeUpstream = "F1";
    demo.m_strGradeDownstream = "B1";
    demo.FillDeviceCombo("B1");
    demo.SetVoltageBase(1); // 400 V, the low-voltage side
    demo.ShowMarginAt(5000.0);
    FormulaReporter previous = SetFormulaReporter([](const FormulaFailure& f) { ADD_FAILURE() << FormulaFailureText(f); });
    StudyImage out = RenderStudy(demo, 1400, 800);
    SetFormulaReporter(previous);
    EXPECT_EQ(out.result.failedItem, -1);
    if (const char* path = std::getenv("SELVANE_GRAPH_PNG")) {
        EXPECT_TRUE(out.image.save(path));
    }
}

// The row's outline runs one pixel below the row's top, where the first
// line's box starts: the capitals of "FUSE - 63A" stay under it, at either
// screen scale. (An "@" reaches a little higher than a capital.)
TEST_F(GraphImage, DeviceRowTextStaysInsideItsOutline)
{
    auto device = MakeDevice("FUSE", CDevice::kindMccb, true, {{"T", "100/I", true}});
    device->m_strDeviceName = "63";
    doc.m_items.Add(device);
    doc.FillDeviceCombo();
    for (int ratio : {1, 2}) {
        StudyImage out = RenderStudy(doc, 1000, 600, ratio);
        const CGraphLayout& l = out.state.layout;
        const int outlineRow = (l.m_nPlotTop + 34 + 1) * ratio;
        const int textLeft = (l.m_nPlotRight + 10 + 46) * ratio;
        const QRgb outline = out.image.pixel((l.m_nViewWidth - 12) * ratio, outlineRow);
        int crossings = 0;
        int inkBelow = 0;
        for (int x = textLeft; x < textLeft + 50 * ratio; ++x) {
            crossings += out.image.pixel(x, outlineRow) != outline;
            inkBelow += qGray(out.image.pixel(x, outlineRow + ratio)) < 128;
        }
        EXPECT_EQ(crossings, 0) << "ratio " << ratio;
        EXPECT_GT(inkBelow, 0) << "ratio " << ratio; // the first line starts right under it
    }
}

} // namespace
