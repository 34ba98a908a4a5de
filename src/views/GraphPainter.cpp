/*
 * Paints the whole time-current graph, on screen or on paper, in back-to-front order. DrawGraph
 * first fixes the layout in the shared state, from which the sample currents, clip rectangles and
 * points are derived. The curves are evaluated completely before the first one is painted, so a
 * failing device stops the drawing before any curve appears. Failures are reported by item index
 * in the result, and the caller decides what to do with them. Currents are scaled to the
 * document's voltage base, so devices at different voltages share one axis.
 */
#include "views/GraphPainter.h"

#include "study/CableInstance.h"
#include "study/DeviceInstance.h"
#include "study/MainDoc.h"
#include "study/MotorInstance.h"
#include "study/TransformerInstance.h"
#include "library/Variable.h"
#include "views/CurveEvaluator.h"
#include "views/CurvePoints.h"
#include "views/DashedPolyline.h"
#include "views/GraphAnnotations.h"
#include "views/GraphAxes.h"
#include "views/InrushRegion.h"
#include "views/MotorStartingCurve.h"
#include "views/StudyList.h"

#include <algorithm>
#include <map>

namespace {

constexpr Colour kModalTint{255, 255, 240};

// The setting names that limit a curve; one set serves overcurrent times and a second set the
// other kind.
struct ClipNames {
    const char* minTime;
    const char* maxTime;
    const char* minCurrent;
    const char* maxCurrent;
};

// False when the device has no such setting or the entry is not a CVariable; value is then left
// untouched, so the caller must test the result before using it.
bool FindSettingValue(const CDeviceInstance& device, const char* name, double& value)
{
    int index = device.FindSettingByName(name);
    if (index < 0)
        return false;
    auto variable = std::dynamic_pointer_cast<CVariable>(device.m_Variables.GetAt(static_cast<size_t>(index)));
    if (!variable)
        return false;
    value = variable->m_dValue;
    return true;
}

// Devices at one voltage share the pixel columns of their samples, which
// cost a logarithm each.
class ColumnCache {
public:
    ColumnCache(const CGraphLayout& layout, const std::vector<double>& currents)
        : m_layout(layout), m_currents(currents)
    {
    }

    // The key is the exact ratio, which works because equal voltages go through the same division
    // and give identical doubles. The returned reference stays valid while later ratios are added,
    // as a map does not move its elements.
    const std::vector<int>& For(double ratio)
    {
        auto found = m_columns.find(ratio);
        if (found == m_columns.end())
            found = m_columns.emplace(ratio, CCurvePoints::SampleColumns(m_layout, m_currents, ratio)).first;
        return found->second;
    }

private:
    // Both are references: the cache must not outlive the layout or the currents, and neither may
    // change while it is in use, or the stored columns would be stale.
    const CGraphLayout& m_layout;
    const std::vector<double>& m_currents;
    std::map<double, std::vector<int>> m_columns;
};

} // namespace

// These are the starts of current decades -2 and 0, the lowest that each analysis needs.
double CGraphPainter::LowestCurveCurrent() const
{
    return m_doc.GetAnalysisType() == CMainDoc::kEarthFault ? 0.01 : 1.0;
}

// Multiplying a device's own current by this ratio gives the current at the base voltage. At 400 V
// on a base of 11000 V the ratio is 0.036, so 1000 A is drawn at about 36 A.
double CGraphPainter::VoltageRatio(const CDeviceInstance& device) const
{
    double ratio = device.m_dSystemVoltage / m_doc.GetVoltageBaseValue();
    return ratio > 0.0 ? ratio : 1.0; // a device the chain walk has not reached sits at the base
}

// Returns the width of the widest device reference, which the printed layout reserves and the
// printed curve key needs again. On screen nothing is measured and the result is 0.
int CGraphPainter::CalculateLayout(CDC& dc, double scale)
{
    int widest = 0;
    if (dc.IsPrinting()) {
        Font previous = dc.SelectFont(NormalFont());
        for (const CObArray::Element& item : m_doc.m_items) {
            if (auto device = dynamic_cast<const CDeviceInstance*>(item.get())) {
                CRect box{0, 0, 0, 0};
                // DT_CALCRECT only resizes the box to the text and draws nothing. The measurement
                // depends on the font selected above.
                dc.DrawText(device->m_strReference, box, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
                widest = std::max(widest, box.Width());
            }
        }
        dc.SelectFont(previous);
    }
    // A local copy: the layout's corrections to the offsets do not reach the document here, and
    // DrawGraph hands them to the caller through its result.
    AxisSettings settings{m_doc.GetAnalysisType(), m_doc.GetGraphMode(), m_doc.GetOffsetX(), m_doc.GetOffsetY()};
    m_state.layout.Calculate(dc, scale, settings, widest);
    return widest;
}

// Starts from the plot rectangle and lets each limit only narrow it, so no setting can push a
// curve outside the plot. A setting the device lacks leaves its side alone. Without fullRange the
// curve also ends at the device's fault current.
CRect CGraphPainter::GetCurveClipRect(const CDeviceInstance& device, bool fullRange) const
{
    const CGraphLayout& l = m_state.layout;
    CRect clip = l.PlotRect();
    int first = -1;
    int second = -1;
    int kind = m_doc.GetCurveParameters(device, first, second);
    if (kind == CMainDoc::kNoTimeSetting)
        return clip;
    double ratio = VoltageRatio(device);
    ClipNames names = kind == CMainDoc::kOvercurrentTimes ? ClipNames{"TMIN", "TMAX", "IMIN", "IMAX"}
                                                          : ClipNames{"TMINE", "TMAXE", "IMINE", "IMAXE"};
    double value = 0.0;
    // Pixel y grows downward while time grows upward, so the minimum time limits the bottom edge
    // and the maximum time the top.
    if (FindSettingValue(device, names.minTime, value))
        clip.bottom = std::min(clip.bottom, l.TimeToY(value));
    if (FindSettingValue(device, names.maxTime, value))
        clip.top = std::max(clip.top, l.TimeToY(value));
    if (FindSettingValue(device, names.minCurrent, value))
        clip.left = std::max(clip.left, l.CurrentToX(ratio * value));
    // Current limits are stored at the device's own voltage and need the ratio; with a ratio of
    // 0.5 a limit of 10000 A falls at 5000 A on the axis. Times are not scaled.
    clip.right = std::min(clip.right, l.CurrentToX(ratio * device.m_dIcu));
    if (FindSettingValue(device, names.maxCurrent, value))
        clip.right = std::min(clip.right, l.CurrentToX(ratio * value));
    if (!fullRange) {
        double fault = m_doc.GetAnalysisType() == CMainDoc::kOvercurrent ? device.m_dPscc : device.m_dIef;
        // A fault current of zero or less is taken as not known; using it would move the right
        // edge far to the left and hide the curve.
        if (fault > 0.0)
            clip.right = std::min(clip.right, l.CurrentToX(ratio * fault));
    }
    return clip;
}

// Finds the nearest transformer further down the list, or null when nothing is selected or none
// follows. The document keeps ownership of it.
const CTransformerInstance* CGraphPainter::TransformerAfterSelected() const
{
    if (m_doc.m_nSelected < 0)
        return nullptr;
    for (size_t i = static_cast<size_t>(m_doc.m_nSelected) + 1; i < m_doc.m_items.GetSize(); ++i)
        if (auto t = dynamic_cast<const CTransformerInstance*>(m_doc.m_items.GetAt(i).get()))
            return t;
    return nullptr;
}

// True for a selected device followed by cables alone and then a motor as the last item. A motor
// directly after the selection counts too, as the loop then has nothing to check. The range tests
// come first and keep GetAt away from an empty list.
bool CGraphPainter::FeedsMotorThroughCables() const
{
    int count = static_cast<int>(m_doc.m_items.GetSize());
    int selected = m_doc.m_nSelected;
    if (selected < 0 || selected >= count - 1 ||
        !dynamic_cast<const CMotorInstance*>(m_doc.m_items.GetAt(count - 1).get()))
        return false;
    for (int i = selected + 1; i < count - 1; ++i)
        if (!dynamic_cast<const CCableInstance*>(m_doc.m_items.GetAt(i).get()))
            return false;
    return true;
}

void CGraphPainter::DrawRegions(CDC& dc, const CTransformerInstance* transformer, double scale) const
{
    // Both regions belong to overcurrent analysis and are left out for earth faults.
    bool overcurrent = m_doc.GetAnalysisType() == CMainDoc::kOvercurrent;
    double base = m_doc.GetVoltageBaseValue();
    if (transformer && m_doc.m_bShowInrush && overcurrent)
        CInrushRegion::Draw(dc, m_state.layout, *transformer, base, m_state.colourOutput);
    if (m_doc.m_bShowMotorStarting && overcurrent && FeedsMotorThroughCables()) {
        int last = static_cast<int>(m_doc.m_items.GetSize()) - 1;
        // The reference cast would throw for another class; FeedsMotorThroughCables has just
        // established that the last item is a motor.
        auto& motor = dynamic_cast<const CMotorInstance&>(*m_doc.m_items.GetAt(last));
        // Brings the motor's current to the voltage base, as VoltageRatio does for devices.
        double fullLoad = motor.m_dFullLoadCurrent * m_doc.GetSupplyVoltage(last) / base;
        CMotorStartingCurve::Draw(dc, m_state.layout, motor, fullLoad, scale);
    }
}

// Evaluates one curve per device that has a time setting and passes over other items silently. A
// failed evaluation is either noted in skippedItems, or ends the work with failedItem set and
// false returned; curves then holds only the devices before the failing one.
bool CGraphPainter::BuildCurves(CDC& dc, const std::vector<double>& currents, bool skipFailed,
                                std::vector<DeviceCurve>& curves, GraphPaintResult& result)
{
    const CGraphLayout& l = m_state.layout;
    ColumnCache columnsByRatio(l, currents);
    for (size_t k = 0; k < m_doc.m_items.GetSize(); ++k) {
        auto device = std::dynamic_pointer_cast<CDeviceInstance>(m_doc.m_items.GetAt(k));
        int first = -1;
        int second = -1;
        if (!device || m_doc.GetCurveParameters(*device, first, second) == CMainDoc::kNoTimeSetting)
            continue;
        // A band needs both curve settings; with one missing or bands switched off, the evaluator
        // receives -1 for the second and a single line is built.
        bool band = first >= 0 && second >= 0 && m_doc.m_bToleranceBands;
        std::optional<CurveTimes> times = CCurveEvaluator::Evaluate(*device, currents, first, band ? second : -1);
        if (!times && skipFailed) {
            result.skippedItems.push_back(static_cast<int>(k));
            continue;
        }
        if (!times) {
            result.failedItem = static_cast<int>(k);
            return false;
        }
        DeviceCurve curve;
        curve.item = static_cast<int>(k);
        curve.band = band;
        // On screen the selected device is drawn beyond its fault current; on paper it is cut like
        // the others unless limits are switched off altogether.
        bool fullRange = m_doc.m_bNoLimitCurve || (curve.item == m_doc.m_nSelected && !dc.IsPrinting());
        curve.clip = GetCurveClipRect(*device, fullRange);
        curve.style = GetCurveStyle(GetCurveStyleIndex(m_doc, curve.item), m_state.colourOutput);
        const std::vector<int>& columns = columnsByRatio.For(VoltageRatio(*device));
        auto toPoints = [&](const std::vector<double>& t) { return CCurvePoints::SamplePoints(l, columns, t); };
        curve.points = band ? CCurvePoints::BuildBand(toPoints(times->first), toPoints(times->second), curve.clip.top)
                            : CCurvePoints::BuildLine(toPoints(times->first), curve.clip.bottom);
        curves.push_back(std::move(curve));
    }
    return true;
}

// The clip applies to this curve alone and is cleared at the end, because what is painted next has
// its own limits. A fill uses a null pen and ignores width; the band's outline comes from a
// separate call.
void CGraphPainter::PaintCurve(CDC& dc, const DeviceCurve& curve, int width, bool fill) const
{
    dc.SetClipRect(curve.clip);
    Pen previousPen = dc.GetPen();
    Brush previousBrush = dc.GetBrush();
    if (fill) {
        dc.SelectPen(Pen{PenStyle::Null, 1, kBlack, true, false});
        dc.SelectBrush(Brush{false, BandFillColour(curve.style.colour)});
        dc.Polygon(curve.points);
    } else {
        dc.SelectPen(Pen{curve.style.style, width, curve.style.colour, false, false});
        dc.SelectBrush(Brush{false, curve.style.colour});
        CDashedPolyline::Draw(dc, curve.points);
    }
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
    dc.ClearClip();
}

// Bands before lines, and of each kind the selected device last, so that it
// lies on top.
void CGraphPainter::PaintCurves(CDC& dc, const std::vector<DeviceCurve>& curves, double scale) const
{
    // At scale 1 lines are 2 pixels wide and outlines 1; at 600 dots per inch the scale is 6.25,
    // which gives 12 and 6.
    int lineWidth = static_cast<int>(2 * scale);
    int outlineWidth = std::max(static_cast<int>(scale), 1);
    auto each = [&](bool bands, bool selected, auto paint) {
        for (const DeviceCurve& curve : curves)
            if (curve.band == bands && (curve.item == m_doc.m_nSelected) == selected)
                paint(curve);
    };
    for (bool selected : {false, true})
        each(true, selected, [&](const DeviceCurve& c) { PaintCurve(dc, c, 0, true); });
    // The grid goes between fills and outlines: drawn before the fills it would be covered by
    // them, and drawn last it would cross the curves.
    CGraphAxes(m_state.layout).DrawGrid(dc, m_doc.m_bGrid);
    for (bool selected : {false, true})
        each(true, selected, [&](const DeviceCurve& c) { PaintCurve(dc, c, outlineWidth, false); });
    for (bool selected : {false, true})
        each(false, selected, [&](const DeviceCurve& c) { PaintCurve(dc, c, lineWidth, false); });
}

GraphPaintResult CGraphPainter::DrawGraph(CDC& dc, const GraphPaintOptions& options)
{
    GraphPaintResult result;
    bool printing = dc.IsPrinting();
    if (options.activeFrame)
        m_doc.FillDeviceCombo();
    dc.ClearClip();
    m_state.colourOutput = printing ? options.colourPrinter : true;
    // Layout sizes are meant for 96 dots per inch, so paper scales them by its resolution.
    double scale = printing ? dc.GetCaps().logPixelsY / 96.0 : 1.0;
    int widest = CalculateLayout(dc, scale);
    const CGraphLayout& l = m_state.layout;
    // Reported before the size test, so the caller receives the corrected offsets even when the
    // pane is too small to draw in.
    result.offsetX = l.m_nLowCurrentDecade;
    result.offsetY = l.m_nLowTimeDecade;
    if (!l.IsDrawable())
        return result;
    std::vector<double> currents = CCurvePoints::SampleCurrents(l, LowestCurveCurrent());
    // When the rows and five spare ones fit the view, the list returns to its top; otherwise a
    // scroll position from a longer list could leave rows hidden above.
    if (!printing && (static_cast<int>(m_doc.m_items.GetSize()) + 5) * kRowHeight <= l.m_nViewHeight)
        m_state.firstRow = 0;
    if (options.modal)
        dc.FillRect(l.PlotRect(), kModalTint);
    if (!printing)
        CStudyList(m_doc, l, m_state.firstRow, m_state.colourOutput).Draw(dc);
    CGraphAnnotations annotations(m_doc, l, m_state.colourOutput);
    CGraphAxes axes(l);
    // The grid is drawn once, over the shaded regions and the band fills
    // (PaintCurves): drawn earlier as well, every line of it would only be
    // drawn over again with the same pixels.
    annotations.DrawHeading(dc, options.now);
    axes.DrawAxisLabels(dc, m_state.colourOutput);
    // Drawn here as well as at the end on screen, so the frame is already there if a failing
    // device makes the function return early.
    if (!printing)
        axes.DrawPlotFrame(dc);
    const CTransformerInstance* transformer = TransformerAfterSelected();
    DrawRegions(dc, transformer, scale);
    // Painted beneath the curves, while its text box has to wait until the markers it receives are
    // collected.
    std::optional<MarginOutcome> margin = annotations.DrawMargins(dc);
    dc.SetTextColor(kBlack);
    std::vector<DeviceCurve> curves;
    if (!BuildCurves(dc, currents, options.skipFailedDevices, curves, result))
        return result;
    PaintCurves(dc, curves, scale);
    if (printing)
        CStudyList(m_doc, l, m_state.firstRow, m_state.colourOutput).DrawPrintedCurveKey(dc, scale, widest);
    // Adds to the shared markers, so it must precede both the drawing of the markers and the
    // margin box.
    annotations.DrawFaultLevels(dc, transformer, m_state.markers);
    if (!printing && options.editingSetting && m_doc.m_nEditedSetting >= 0 &&
        !annotations.DrawEditedSettingMarker(dc)) {
        // The edited setting belongs to the selected device, so that is the item reported;
        // markers, margin box and final frame are then left out.
        result.failedItem = m_doc.m_nSelected;
        return result;
    }
    m_state.markers.Draw(dc, l);
    if (margin)
        annotations.DrawMarginBox(dc, *margin, m_state.markers);
    // Repeated on top because curves and markers may have painted over the edges.
    axes.DrawPlotFrame(dc);
    // Drawn over the finished graph rather than inverted onto the window
    // afterwards: a toolkit paints only inside its paint handler.
    if (!printing && m_state.dragRow >= 0 && m_state.dropRow >= 0)
        CStudyList(m_doc, l, m_state.firstRow, m_state.colourOutput).DrawInsertMark(dc, m_state.dropRow);
    return result;
}
