/*
 * Paints small studies into a recording device and checks the shapes and texts that come out. A
 * test adds items to the document, sets flags, and paints; the painter computes the curves, fills
 * the shared view state with layout and markers, and sends primitives to the CRecordingDC.
 * Expected pixels follow from that layout, so the tests read it only after a paint. Formula
 * failures are caught by a reporter the fixture installs, and the item row of a failure comes back
 * in the paint result.
 */
#include "testsupport/TestDevices.h"

#include "formula/FormulaReporter.h"
#include "library/Keypad.h"
#include "library/Variable.h"
#include "study/CableInstance.h"
#include "study/MainDoc.h"
#include "study/MotorInstance.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "study/TransformerInstance.h"
#include "testsupport/RecordingDC.h"
#include "views/GraphPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Kind = DrawnPrimitive::Kind;
using test_devices::MakeDevice;

// A 400 V supply and devices drawn into an 800 x 600 window: plot x 45 to
// 591, y 31 to 577, 91 pixels a decade.
class Painter : public testing::Test {
protected:
    // The supply takes row 0, so the first device a test adds is row 1. Tests use these rows for
    // m_nSelected and failedItem.
    Painter() : doc(&combos)
    {
        // The reporter is global and this one captures the fixture, so the destructor must put the
        // previous one back before the fixture is gone.
        previous = SetFormulaReporter([this](const FormulaFailure& f) { failures.push_back(f); });
        auto source = std::make_shared<CSourceInstance>();
        source->m_dVoltage = 400.0;
        doc.m_items.Add(source);
    }
    ~Painter() override { SetFormulaReporter(previous); }

    // A device behind a transformer whose damage point, at 2 s, is shown.
    std::shared_ptr<CTransformerInstance> AddTransformerShowingItsDamagePoint()
    {
        Add("D1", {{"T", "100/I", true}});
        auto transformer = std::make_shared<CTransformerInstance>();
        transformer->m_dPrimaryVoltage = 400.0;
        doc.m_items.Add(transformer);
        doc.FillDeviceCombo("D1");
        transformer->m_dDamageTime = 2.0;
        doc.m_bShowDamagePoint = 1;
        // Turns off the device's own fault-level marker, which would otherwise join the
        // transformer's.
        doc.m_bShowPsccIef = 0;
        // The document shares ownership, so a test can change the returned transformer and paint
        // again to see the effect.
        return transformer;
    }

    // Refills the combo after adding, so the selection belongs to the new list; tests that need a
    // certain device selected set it afterwards.
    std::shared_ptr<CDeviceInstance> Add(const std::string& reference, std::initializer_list<test_devices::FormulaSpec> f)
    {
        auto device = MakeDevice(reference, CDevice::kindMccb, true, f);
        doc.m_items.Add(device);
        doc.FillDeviceCombo();
        return device;
    }
    GraphPaintResult Paint(CRecordingDC& dc)
    {
        return CGraphPainter(doc, state).DrawGraph(dc, GraphPaintOptions{});
    }
    // Curves are the lines and polygons drawn under a clip rectangle. Marker triangles and key
    // samples have none, so the clip is what separates them.
    std::vector<DrawnPrimitive> Curves(const CRecordingDC& dc) const
    {
        std::vector<DrawnPrimitive> curves;
        for (const DrawnPrimitive& p : dc.Primitives())
            if ((p.kind == Kind::Polyline || p.kind == Kind::Polygon) && p.clip)
                curves.push_back(p);
        return curves;
    }

    // Holds what the last paint computed, so call it only after Paint.
    const CGraphLayout& layout() const { return state.layout; }

    // Earth-fault analysis on the overcurrent graph's decades, from 1 A, where
    // the markers' currents lie.
    void SwitchToEarthFaultFromOneAmpere()
    {
        doc.SetAnalysisType(CMainDoc::kEarthFault);
        // Six decades from 10 mA would end at 10 kA, left of the 15 kA marker; starting at decade
        // 0 brings it into the plot.
        doc.SetOffsets(0, 0);
    }

    CStudyCombos combos;
    CMainDoc doc;
    GraphViewState state;
    FormulaReporter previous;
    std::vector<FormulaFailure> failures;
    CRecordingDC dc{DeviceCaps{96, 96, 800, 600, false}};
};

TEST_F(Painter, CurveStartsAtOneAmpereAndIsClippedAtTheFaultLevel)
{
    auto device = Add("D1", {{"T", "100/I", true}});
    device->m_dPscc = 1000.0;
    ASSERT_EQ(Paint(dc).failedItem, -1);
    auto curves = Curves(dc);
    ASSERT_EQ(curves.size(), 1u);
    const DrawnPrimitive& line = curves[0];
    // 100 s is four decades above 0.01 s: 577 - 4 x 91 = 213.
    EXPECT_EQ(line.points.front(), (CPoint{45, 213})); // 100 s at 1 A
    // The fault level only narrows the right edge: 45 + 3 x 91 = 318.
    EXPECT_EQ(line.clip, (CRect{45, 31, 318, 577}));  // 1 kA at x 318
    EXPECT_EQ(line.pen.colour, (Colour{255, 0, 0}));
    EXPECT_EQ(line.pen.width, 2);
    // 10 A, 10 s and 100 A, 1 s lie on the line.
    auto has = [&](CPoint p) { return std::find(line.points.begin(), line.points.end(), p) != line.points.end(); };
    EXPECT_TRUE(has({136, 304}));
    EXPECT_TRUE(has({227, 395}));
    EXPECT_TRUE(failures.empty());
}

// The same 1 kA fault level as in the test above no longer cuts the curve once the device's row is
// selected.
TEST_F(Painter, SelectedDeviceShowsItsFullRangeOnScreen)
{
    auto device = Add("D1", {{"T", "100/I", true}});
    device->m_dPscc = 1000.0;
    doc.m_nSelected = 1;
    Paint(dc);
    EXPECT_EQ(Curves(dc)[0].clip, (CRect{45, 31, 591, 577}));
}

TEST_F(Painter, ClipFollowsTheDeviceLimits)
{
    auto device = Add("D1", {{"T", "100/I", true}, {"TMIN", "0.1", false}, {"TMAX", "1000", false},
                             {"IMIN", "10", false}, {"IMAX", "100000", false}});
    Paint(dc); // the limits are formula values, known once the curve is computed
    // 10 A and 100 kA give x 136 and 500; 1000 s and 0.1 s give y 122 and 486.
    EXPECT_EQ(Curves(dc)[0].clip, (CRect{136, 122, 500, 486}));
    // No repaint follows: the clip is worked out from the layout and limits the paint left behind.
    // Of 10 kA and the 100 kA limit the smaller wins, 45 + 4 x 91 = 409.
    device->m_dIcu = 10000.0;
    EXPECT_EQ(CGraphPainter(doc, state).GetCurveClipRect(*device, true).right, 409);
}

TEST_F(Painter, BandIsAFilledPolygonUnderTheLines)
{
    Add("Band", {{"T_1", "80/I", true}, {"T_2", "120/I", true}});
    Add("Line", {{"T", "10/I", true}});
    Paint(dc);
    auto curves = Curves(dc);
    ASSERT_EQ(curves.size(), 3u); // fill, outline, line
    EXPECT_EQ(curves[0].kind, Kind::Polygon);
    // The device's red at one fifth strength over white: 255 stays, and 0 becomes 204.
    EXPECT_EQ(curves[0].brush.colour, (Colour{255, 204, 204}));
    EXPECT_EQ(curves[0].pen.style, PenStyle::Null);
    // The polygon runs out along the lower curve and back along the upper one, so its first and
    // last points share the left edge. log10(80 / 0.01) x 91 = 355.
    EXPECT_EQ(curves[0].points.front(), (CPoint{45, 577 - 355})); // 80 s at 1 A
    EXPECT_EQ(curves[0].points.back(), (CPoint{45, 577 - 371}));  // back to 120 s at 1 A
    EXPECT_EQ(curves[1].pen.width, 1);
    EXPECT_EQ(curves[2].pen.colour, (Colour{0, 128, 0}));
    doc.m_bToleranceBands = 0;
    // A fresh recorder, so that the primitives of the first paint are not counted again.
    CRecordingDC lines(DeviceCaps{96, 96, 800, 600, false});
    Paint(lines);
    EXPECT_EQ(Curves(lines).size(), 1u); // a band device without "T" has no nominal curve
}

TEST_F(Painter, SelectedDeviceIsPaintedLast)
{
    Add("A", {{"T", "100/I", true}});
    Add("B", {{"T", "10/I", true}});
    // Row 1 is A, so A is drawn after B. It keeps the red of the first device: colours follow the
    // place in the study, not the painting order.
    doc.m_nSelected = 1;
    Paint(dc);
    auto curves = Curves(dc);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[1].pen.colour, (Colour{255, 0, 0}));
}

TEST_F(Painter, FailingFormulaStopsThePaintAndNamesTheDevice)
{
    Add("Good", {{"T", "100/I", true}});
    Add("Bad", {{"T", "FOO(1)", true}});
    Add("Later", {{"T", "1/I", true}});
    EXPECT_EQ(Paint(dc).failedItem, 2);
    // Even the good device before the bad one leaves no curve, so a failure never shows a partly
    // drawn set.
    EXPECT_TRUE(Curves(dc).empty());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].label, "Bad/Family");
}

// A pane too small for a plot is not an error: the result reports no failed item, and not even the
// heading is drawn.
TEST_F(Painter, TinyPaneDrawsNothing)
{
    Add("D1", {{"T", "100/I", true}});
    CRecordingDC tiny(DeviceCaps{96, 96, 50, 40, false});
    EXPECT_EQ(Paint(tiny).failedItem, -1);
    EXPECT_TRUE(tiny.Primitives().empty());
}

TEST_F(Painter, EarthFaultCurvesStartAtTenMilliamperes)
{
    // In earth-fault analysis the curve comes from TE instead of T.
    Add("EF", {{"TE", "1/I", true}});
    doc.SetAnalysisType(CMainDoc::kEarthFault);
    doc.SetGraphMode(1);
    // Decade -2 is 10 mA. With the axis starting there, a curve that began at 1 A would start two
    // decades right of x 45.
    doc.SetOffsets(-2, doc.GetOffsetY());
    Paint(dc);
    auto curves = Curves(dc);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].points.front().x, 45); // 10 mA at the left edge
}

TEST_F(Painter, MarginBandAndBoxAndMarkers)
{
    auto up = Add("Up", {{"T", "100/I", true}});
    auto down = Add("Down", {{"T", "50/I", true}});
    // Down is selected further on, and this level supplies the Pscc marker checked below.
    down->m_dPscc = 5000.0;
    doc.m_strGradeUpstream = "Up";
    doc.m_strGradeDownstream = "Down";
    doc.m_nFaultType = 1;
    // At 10 A the two curves give 10 s and 5 s, a margin of 5 s. The upstream reading of 9.9999 s
    // is under 10, so it keeps three decimals and prints 10.000s.
    doc.ShowMarginAt(10.0);
    doc.m_nSelected = 2;
    Paint(dc);
    auto texts = dc.Texts();
    // The upstream time is read just above the current too, where it is the
    // smaller: 100 / 10.0001 s.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "ph/ph Margin\n5.000s@10.00A\nUp: 10.000s\nDown: 5.000s"),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Pscc\n5.000kA"), texts.end());
    auto boxes = dc.OfKind(Kind::Rectangle);
    // The pale yellow fill identifies the box behind the margin text.
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                            [](const DrawnPrimitive& p) { return p.brush.colour == Colour{255, 255, 160}; }));
}

} // namespace

namespace {

// Puts the painter in the state where the user is editing a setting: D1 is selected, has a keypad
// with one entry, and entry 0 is the edited one. The tests fill in that entry's tip and look for
// the white label it produces.
class EditedSetting : public Painter {
protected:
    EditedSetting()
    {
        device = Add("D1", {{"T", "100/I", true}});
        test_devices::AddKeypad(*device, {true});
        doc.FillDeviceCombo("D1");
        doc.m_nEditedSetting = 0;
    }
    // A reference into the device's own keypad, so changes made through it are seen by the next
    // paint.
    CKeypadEntry& Entry() { return device->FindKeypad()->m_entries[0]; }
    GraphPaintResult PaintEditing()
    {
        GraphPaintOptions options;
        // Plain Paint leaves this option at its default, so these tests need their own paint
        // method.
        options.editingSetting = true;
        return CGraphPainter(doc, state).DrawGraph(dc, options);
    }
    // The setting's label is told from the other texts by its white colour.
    std::vector<DrawnPrimitive> WhiteTexts() const
    {
        std::vector<DrawnPrimitive> texts;
        for (const DrawnPrimitive& p : dc.OfKind(Kind::Text))
            if (p.colour == kWhite)
                texts.push_back(p);
        return texts;
    }
    std::shared_ptr<CDeviceInstance> device;
};

TEST_F(EditedSetting, CurrentSettingMarksItsCurrent)
{
    Entry().m_bGraph = 1;
    // Puts the label on the current axis; without this flag the value is taken as a time.
    Entry().m_bCurrent = 1;
    Entry().m_strTipFormula = "50";
    Entry().m_strTipFormat = "Ir = %sA";
    ASSERT_EQ(PaintEditing().failedItem, -1);
    auto labels = WhiteTexts();
    ASSERT_EQ(labels.size(), 1u);
    // The value is formatted to five digits first, then put in place of %s.
    EXPECT_EQ(labels[0].text, "Ir = 50.000A");
    EXPECT_EQ(labels[0].font.tenthsOfPoint, 100);
    // The centre of the box is compared, with one pixel allowed for halving an odd width.
    int x = (labels[0].rect.left + labels[0].rect.right) / 2;
    EXPECT_NEAR(x, 45 + 155, 1); // log10(50) x 91
}

TEST_F(EditedSetting, TimeSettingMarksItsTime)
{
    Entry().m_bGraph = 1;
    Entry().m_strTipFormula = "2";
    ASSERT_EQ(PaintEditing().failedItem, -1);
    auto labels = WhiteTexts();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "2.0000");
    // The label straddles its time: it starts 8 pixels above and is 15 high.
    EXPECT_EQ(labels[0].rect.top, layout().TimeToY(2.0) - 8);
    EXPECT_EQ(labels[0].rect.Height(), 15); // one line of the 10-point font
    // Six characters of 7 pixels plus 3 make 45; half of that, cut to 22, goes to each side of the
    // centre, giving 44.
    EXPECT_EQ(labels[0].rect.Width(), 2 * ((6 * 7 + 3) / 2));
}

// Both paints go to the same recorder, so the second check also needs the first paint to have left
// no white text.
TEST_F(EditedSetting, NothingWithoutTheGraphFlagOrWhenOff)
{
    Entry().m_strTipFormula = "2";
    PaintEditing();
    EXPECT_TRUE(WhiteTexts().empty());
    Entry().m_bGraph = 1;
    Entry().m_strTipFormula = "NOT_SET";
    PaintEditing();
    EXPECT_TRUE(WhiteTexts().empty());
}

TEST_F(EditedSetting, FailingTipFormulaNamesTheSelectedDevice)
{
    Entry().m_bGraph = 1;
    Entry().m_strTipFormula = "FOO(1)";
    // The curve formula of D1 is fine; the tip formula alone makes the paint report its row.
    EXPECT_EQ(PaintEditing().failedItem, 1);
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(Painter, TransformerAndSupplyMarkers)
{
    auto device = Add("D1", {{"T", "100/I", true}});
    auto transformer = std::make_shared<CTransformerInstance>();
    transformer->m_dPrimaryVoltage = 400.0;
    doc.m_items.Add(transformer);
    doc.FillDeviceCombo("D1");
    // Values are set directly, so the marker texts do not depend on the transformer's own
    // calculation.
    transformer->m_dThroughFault = 20000.0;
    transformer->m_dRatedPrimary = 1443.0;
    doc.m_bShowMaxLV3phFault = 1;
    doc.m_bShowRatedPrimary = 1;
    doc.m_bShowSourcePscc = 1;
    doc.m_bShowPsccIef = 0;
    Paint(dc);
    // The list runs by rising current, 1443 A, 13.12 kA, 20 kA, and not in the order the flags
    // were set. Only the supply's text changes unit to kA.
    EXPECT_EQ(state.markers.Texts(),
              (std::vector<std::string>{"Primary\n1443A", "Src Pscc\n13.12kA", "3ph\n20000A"}));
    // Positions and texts share an index, so entry 2 is the 20 kA marker.
    EXPECT_EQ(state.markers.Xs()[2], layout().CurrentToX(20000.0));
}

} // namespace

namespace {

TEST_F(Painter, HeadingNamesTheAnalysisAndVoltageBase)
{
    doc.SetTitle("Plant room");
    GraphPaintOptions options;
    // A fixed time makes the heading repeatable. Day 31 shows that the day comes before the month,
    // and 9:05 that hours and minutes are padded.
    options.now = COleDateTime(2026, 12, 31, 9, 5, 0);
    CGraphPainter(doc, state).DrawGraph(dc, options);
    auto texts = dc.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "Plant room\nOvercurrent Analysis, Voltage Base: 400V, 31/12/2026 09:05:00"),
              texts.end());
}

TEST_F(Painter, MotorStartingCurveWhenTheSelectedDeviceFeedsTheMotor)
{
    Add("D1", {{"T", "100/I", true}});
    // The cable between the device and the motor does not stop the starting curve from being
    // shown.
    doc.m_items.Add(std::make_shared<CCableInstance>());
    doc.m_items.Add(std::make_shared<CMotorInstance>());
    doc.FillDeviceCombo("D1");
    doc.m_bShowMotorStarting = 1;
    Paint(dc);
    // The curve is recognised by its grey pen, as the device curves use other colours.
    auto grey = [](const DrawnPrimitive& p) { return p.kind == Kind::Polyline && p.pen.colour == Colour{160, 160, 160}; };
    EXPECT_EQ(std::count_if(dc.Primitives().begin(), dc.Primitives().end(), grey), 1);
    // Row 2 lies between the device and the motor, so D1 no longer feeds the motor directly and
    // the curve disappears.
    doc.m_items.InsertAt(2, std::make_shared<CTransformerInstance>());
    CRecordingDC blocked(DeviceCaps{96, 96, 800, 600, false});
    Paint(blocked);
    EXPECT_EQ(std::count_if(blocked.Primitives().begin(), blocked.Primitives().end(), grey), 0);
}

} // namespace

namespace {

// A4 landscape at 600 dpi, monochrome.
TEST_F(Painter, OnPaperTheKeyReplacesTheListAndTheLimitsApplyToAll)
{
    auto selected = Add("Selected", {{"T", "100/I", true}});
    Add("Other", {{"T", "10/I", true}});
    doc.FillDeviceCombo("Selected");
    selected->m_dPscc = 1000.0;
    CRecordingDC paper(DeviceCaps{600, 600, 6849, 4791, true});
    GraphPaintOptions options;
    options.colourPrinter = false;
    CGraphPainter(doc, state).DrawGraph(paper, options);
    auto texts = paper.Texts();
    // Whole strings are compared, so a list row such as "Selected - 400V" would not count here.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Selected"), 1); // in the key, not in a list row
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Selected - 400V"), texts.end());
    std::vector<DrawnPrimitive> curves = Curves(paper);
    ASSERT_FALSE(curves.empty());
    // The selected device is still painted last, but on paper its fault level cuts the curve,
    // unlike on screen.
    EXPECT_EQ(curves.back().clip->right, state.layout.CurrentToX(1000.0)); // the selected device, limited
    EXPECT_TRUE(std::all_of(curves.begin(), curves.end(), [](const DrawnPrimitive& p) { return p.pen.colour == kBlack; }));
    // Key line samples: the second device dashed, drawn by hand as solid pieces.
    auto samples = std::count_if(paper.Primitives().begin(), paper.Primitives().end(), [&](const DrawnPrimitive& p) {
        // A sample is a level two-point line without a clip, right of the plot. The size test
        // comes first because the points are read by index.
        return p.kind == Kind::Polyline && !p.clip && p.points.size() == 2 && p.points[0].y == p.points[1].y &&
               p.points[0].x > state.layout.m_nPlotRight;
    });
    // One piece for the solid sample and at least one for the dashed; the exact number depends on
    // the dash lengths.
    EXPECT_GE(samples, 2);
}

// Neither infinity nor NaN has a place on the axis, yet both map to some pixel, so the painter
// must leave the triangle out rather than rely on the mapping.
TEST_F(Painter, DamagePointAtAnInfiniteCurrentIsNotDrawn)
{
    auto transformer = AddTransformerShowingItsDamagePoint();
    for (double current : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        transformer->m_dThroughFault = current;
        CRecordingDC drawn(DeviceCaps{96, 96, 800, 600, false});
        Paint(drawn);
        // Computed after the paint, when the layout is filled: the spot where the triangle would
        // begin had it been drawn.
        const CPoint damage{layout().CurrentToX(current), layout().TimeToY(2.0)};
        auto triangles = drawn.OfKind(Kind::Polygon);
        EXPECT_TRUE(std::none_of(triangles.begin(), triangles.end(),
                                 [&](const DrawnPrimitive& p) { return p.points.front() == damage; }))
            << current;
    }
}

TEST_F(Painter, DamagePointAndEarthFaultMarker)
{
    auto transformer = AddTransformerShowingItsDamagePoint();
    transformer->m_dThroughFault = 20000.0;
    transformer->m_dEarthFault = 15000.0;
    Paint(dc);
    int x = layout().CurrentToX(20000.0), y = layout().TimeToY(2.0);
    auto triangles = dc.OfKind(Kind::Polygon);
    EXPECT_NE(std::find_if(triangles.begin(), triangles.end(),
                           [&](const DrawnPrimitive& p) {
                               // The triangle's right angle sits on the damage point itself, with
                               // one side 10 pixels to the right and one 10 up.
                               return p.points == std::vector<CPoint>{{x, y}, {x + 10, y}, {x, y - 10}};
                           }),
              triangles.end());
    SwitchToEarthFaultFromOneAmpere();
    doc.m_bShowMaxLV1phEarthFault = 1;
    CRecordingDC earth(DeviceCaps{96, 96, 800, 600, false});
    Paint(earth);
    EXPECT_EQ(state.markers.Texts(), (std::vector<std::string>{"1ph EF\n15000A"}));
    // With this winding the earth-fault marker goes although its flag and current are unchanged.
    // Painting into the same recorder is fine, since only the markers, rebuilt by each paint, are
    // read.
    transformer->m_nWinding = CTransformerInstance::kStarDelta;
    Paint(earth);
    EXPECT_TRUE(state.markers.Texts().empty());
}

TEST_F(Painter, UnknownFaultCurrentsAreMarkedNowhere)
{
    Add("D1", {{"T", "100/I", true}});
    auto transformer = std::make_shared<CTransformerInstance>();
    // Zero impedance leaves no fault current to work out, which is the case the painter has to
    // cope with.
    transformer->m_dImpedance = 0.0;
    transformer->CalcFaultCurrents();
    transformer->m_dPrimaryVoltage = 400.0;
    // Set after the calculation, so 1443 A is what the painter reads. This marker must still
    // appear, which shows that only the unknown currents are skipped.
    transformer->m_dRatedPrimary = 1443.0;
    doc.m_items.Add(transformer);
    doc.FillDeviceCombo("D1");
    doc.m_bShowMaxLV3phFault = 1;
    doc.m_bShowRatedPrimary = 1;
    doc.m_bShowDamagePoint = 1;
    doc.m_bShowPsccIef = 0;
    Paint(dc);
    EXPECT_EQ(state.markers.Texts(), (std::vector<std::string>{"Primary\n1443A"}));
    auto triangles = dc.OfKind(Kind::Polygon);
    EXPECT_EQ(std::find_if(triangles.begin(), triangles.end(),
                           [](const DrawnPrimitive& p) {
                               // With no known position to compare, the marker is sought by its
                               // shape, 10 pixels right and 10 up. Checking for three points first
                               // keeps the indexing in range.
                               return p.points.size() == 3 && p.points[1].x - p.points[0].x == 10 &&
                                      p.points[0].y - p.points[2].y == 10;
                           }),
              triangles.end())
        << "no damage point";
    // The single-phase fault current is unknown too, so the earth-fault graph shows no marker
    // despite its flag.
    SwitchToEarthFaultFromOneAmpere();
    doc.m_bShowMaxLV1phEarthFault = 1;
    CRecordingDC earth(DeviceCaps{96, 96, 800, 600, false});
    Paint(earth);
    EXPECT_TRUE(state.markers.Texts().empty());
}

} // namespace
