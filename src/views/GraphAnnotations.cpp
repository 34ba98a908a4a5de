/*
 * Draws the marks and texts that surround the curves: fault levels, the grading margin, the
 * setting being edited, the heading and the cursor readout. A current that belongs to another
 * voltage is multiplied by that voltage over the study's voltage base before it is placed on the
 * current axis. DrawFaultLevels refills the marker list and DrawMargins produces the margin
 * outcome; DrawMarginBox needs both, so it comes after them. The painting methods put back the
 * pens, brushes and fonts they select themselves.
 */
#include "views/GraphAnnotations.h"

#include "formula/FormulaExpression.h"
#include "framework/TextEncoding.h"
#include "framework/TextFormat.h"
#include "library/Keypad.h"
#include "study/CableInstance.h"
#include "study/ConnectionCode.h"
#include "study/DeviceInstance.h"
#include "study/GeneratorInstance.h"
#include "study/GradingMargin.h"
#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "study/TransformerInstance.h"
#include "views/GraphFormats.h"
#include "views/MarginPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A setting that evaluates to exactly this value counts as having none, and
// DrawEditedSettingMarker draws nothing for it.
constexpr double kNotSet = 2500000.0;

// Connections that carry no single-phase earth fault through to the low-voltage side.
bool BlocksEarthFault(int32_t winding)
{
    static constexpr std::array<int32_t, 7> kKinds{2, 3, 5, 7, 9, 11, 13};
    // Only the bits under the mask name the kind; any others in the winding value must not upset
    // the comparison.
    int32_t kind = winding & kConnectionKindMask;
    return std::find(kKinds.begin(), kKinds.end(), kind) != kKinds.end();
}

std::string Amperes(double value)
{
    return Format("%.0fA", value);
}

} // namespace

double CGraphAnnotations::VoltageBase() const
{
    return m_doc.GetVoltageBaseValue();
}

void CGraphAnnotations::DrawTransformerMarkers(CDC& dc, const CTransformerInstance& t, CTopMarkers& markers) const
{
    // Carries a primary-side current over to the voltage base. For a primary of 11000 V and a base
    // of 400 V the ratio is 27.5, so 100 A is marked at 2750 A while its label still reads 100A.
    double ratio = t.m_dPrimaryVoltage / VoltageBase();
    // Unknown fault currents are marked nowhere; the rated current still is.
    bool faultsKnown = t.HasKnownFaultCurrents();
    if (m_doc.GetAnalysisType() == CMainDoc::kEarthFault) {
        if (m_doc.m_bShowMaxLV1phEarthFault && faultsKnown && !BlocksEarthFault(t.m_nWinding))
            markers.Add(dc, m_layout, "1ph EF", Amperes(t.m_dEarthFault), t.m_dEarthFault * ratio);
        // An earth fault analysis ends here with at most one marker; the three-phase, rated
        // current and damage point marks belong to the overcurrent analysis alone.
        return;
    }
    if (m_doc.m_bShowMaxLV3phFault && faultsKnown)
        markers.Add(dc, m_layout, "3ph", Amperes(t.m_dThroughFault), t.m_dThroughFault * ratio);
    if (m_doc.m_bShowRatedPrimary)
        markers.Add(dc, m_layout, "Primary", Amperes(t.m_dRatedPrimary), t.m_dRatedPrimary * ratio);
    const double damageCurrent = t.m_dThroughFault * ratio;
    // Infinite or undefined values have no place on the axes, so they are kept away from the
    // conversion to pixel coordinates.
    if (m_doc.m_bShowDamagePoint && faultsKnown && std::isfinite(damageCurrent) && std::isfinite(t.m_dDamageTime)) {
        CPoint corner{m_layout.CurrentToX(damageCurrent), m_layout.TimeToY(t.m_dDamageTime)};
        // The marker has a size of its own and may reach over the plot's edge when its corner lies
        // near it, so it is clipped to the plot.
        dc.SetClipRect(m_layout.PlotRect());
        Pen previousPen = dc.SelectPen(Pen{PenStyle::Solid, 1, kBlack, true, false});
        Brush previousBrush = dc.SelectBrush(Brush{false, kBlack});
        dc.Polygon(CornerMarker(corner, static_cast<int>(10 * AnnotationDpi(dc))));
        dc.SelectPen(previousPen);
        dc.SelectBrush(previousBrush);
        dc.ClearClip();
    }
}

void CGraphAnnotations::DrawSelectedDeviceMarkers(CDC& dc, CTopMarkers& markers) const
{
    int selected = m_doc.m_nSelected;
    std::shared_ptr<CDeviceInstance> device = m_doc.GetDeviceAt(selected);
    if (!device)
        return;
    double base = VoltageBase();
    size_t next = static_cast<size_t>(selected) + 1;
    if (m_doc.m_bShowLoadCurrent && next < m_doc.m_items.GetSize()) {
        // Only a cable directly after the selected device supplies the design current; one further
        // down the list is not looked for. A design current of 0.001 or less counts as not
        // entered.
        auto cable = dynamic_cast<const CCableInstance*>(m_doc.m_items.GetAt(next).get());
        if (cable && cable->m_dDesignCurrent > 0.001)
            markers.Add(dc, m_layout, "Ib", FormatCurrent(cable->m_dDesignCurrent),
                        cable->m_dDesignCurrent * m_doc.GetSupplyVoltage(static_cast<int>(next)) / base);
    }
    if (m_doc.m_bShowPsccIef) {
        bool earthFault = m_doc.GetAnalysisType() == CMainDoc::kEarthFault;
        // The analysis type selects both the value and its label, so the two tests must stay in
        // step.
        double value = earthFault ? device->m_dIef : device->m_dPscc;
        markers.Add(dc, m_layout, earthFault ? "Ief" : "Pscc", FormatCurrent(value),
                    value * device->m_dSystemVoltage / base);
    }
}

void CGraphAnnotations::DrawFaultLevels(CDC& dc, const CTransformerInstance* transformer, CTopMarkers& markers) const
{
    // Markers from an earlier paint must go first, since DrawMarginBox hands the remaining
    // rectangles to the painter of the box.
    markers.Clear();
    if (transformer)
        DrawTransformerMarkers(dc, *transformer, markers);
    if (m_doc.GetAnalysisType() != CMainDoc::kEarthFault && m_doc.m_bShowSourcePscc && !m_doc.m_items.IsEmpty()) {
        // Only the first item is considered as the supply. Its label is in kiloamperes, 16000 A
        // reading 16.00kA, but its position is worked out from the value in amperes.
        const CObject* first = m_doc.m_items.GetAt(0).get();
        double base = VoltageBase();
        if (auto source = dynamic_cast<const CSourceInstance*>(first))
            markers.Add(dc, m_layout, "Src Pscc", Format("%.2fkA", source->m_dPscc * 0.001),
                        source->m_dPscc * source->m_dVoltage / base);
        else if (auto generator = dynamic_cast<const CGeneratorInstance*>(first))
            markers.Add(dc, m_layout, "Gen Pscc", Format("%.2fkA", generator->m_dPscc * 0.001),
                        generator->m_dPscc * generator->m_dVoltage / base);
    }
    if (m_doc.m_nSelected != -1)
        DrawSelectedDeviceMarkers(dc, markers);
}

std::optional<MarginOutcome> CGraphAnnotations::DrawMargins(CDC& dc) const
{
    // No outcome at all means that margins are switched off. When they are on but no times can be
    // computed, an outcome with just its text comes back, so that the box can still explain
    // itself.
    if (!m_doc.IsMarginShown())
        return std::nullopt;
    // The two times are filled in only after the computation succeeds; the text for the other case
    // is made from the figures as they stand here.
    MarginFigures figures{CGradingMargin::GetFaultTypeText(m_doc.m_nFaultType), m_doc.m_strGradeUpstream,
                          m_doc.m_strGradeDownstream, m_doc.m_dMarginCurrent, 0.0, 0.0};
    CGradingMargin margin(m_doc);
    std::optional<MarginTimes> times = margin.ComputeGradingMargin();
    MarginOutcome outcome;
    if (!times) {
        outcome.text = CMarginPainter::UnlimitedText(figures);
        return outcome;
    }
    figures.upstreamTime = times->upstream;
    figures.downstreamTime = times->downstream;
    int code = 0;
    // This has to run before GetTransferFactors, which takes both its result and the connection
    // code.
    int transformers = margin.FindTransformerBetween(m_doc.FindDevice(figures.upstream),
                                                     m_doc.FindDevice(figures.downstream), code);
    double upstreamFactor = 1.0;
    double downstreamFactor = 1.0;
    CGradingMargin::GetTransferFactors(transformers, code, m_doc.m_nFaultType, upstreamFactor, downstreamFactor);
    CMarginPainter(m_layout, m_bColourOutput).DrawBand(dc, figures, upstreamFactor, downstreamFactor);
    outcome.computed = true;
    outcome.text = CMarginPainter::MarginText(figures);
    outcome.upstreamTime = times->upstream;
    outcome.downstreamTime = times->downstream;
    return outcome;
}

void CGraphAnnotations::DrawMarginBox(CDC& dc, const MarginOutcome& margin, const CTopMarkers& markers) const
{
    CMarginPainter(m_layout, m_bColourOutput)
        .DrawBox(dc, margin.computed, margin.text, margin.upstreamTime, margin.downstreamTime, markers.Rects());
}

// The label keeps the height it measures at, from the top of the box it is
// measured in.
void CGraphAnnotations::DrawSettingLabel(CDC& dc, const std::string& text, CRect measureIn, bool centredOnX) const
{
    CRect box = measureIn;
    // This call only measures: it draws nothing and shrinks the box to the text, keeping its left
    // and top.
    dc.DrawText(text, box, DT_CALCRECT | DT_SINGLELINE);
    // Rounding up to an even width leaves 2 or 3 units to spare around the text: a width of 20
    // gives a box of 22, and 21 gives 24.
    int halfWidth = (box.Width() + 3) / 2;
    if (centredOnX) {
        // The middle of the measuring box is the marked position, so a box from x - 5 to x + 5
        // puts the label centred on x.
        int x = (measureIn.left + measureIn.right) / 2;
        box.left = x - halfWidth;
        box.right = x + halfWidth;
    } else {
        box.right = box.left + 2 * halfWidth;
    }
    dc.FillRect(box, kBlack);
    dc.SetTextColor(kWhite);
    dc.DrawText(text, box, DT_SINGLELINE | DT_CENTER | DT_BOTTOM);
    dc.SetTextColor(kBlack);
}

// Returns false only when the formula cannot be set or evaluated. Having nothing to draw, such as
// no device, no keypad or a setting not meant for the graph, is a success.
bool CGraphAnnotations::DrawEditedSettingMarker(CDC& dc) const
{
    std::shared_ptr<CDeviceInstance> device = m_doc.GetSelectedDevice();
    std::shared_ptr<CKeypad> keypad = device ? device->FindKeypad() : nullptr;
    int edited = m_doc.m_nEditedSetting;
    if (!keypad || edited < 0 || static_cast<size_t>(edited) >= keypad->m_entries.size())
        return true;
    const CKeypadEntry& entry = keypad->m_entries[static_cast<size_t>(edited)];
    if (!entry.m_bGraph)
        return true;
    CFormulaExpression expression;
    double value = 0.0;
    // Without a tip formula the value's own name serves as the formula and is looked up among the
    // device's variables.
    const std::string& text = entry.m_strTipFormula.empty() ? entry.m_strValueName : entry.m_strTipFormula;
    if (!expression.SetFormula(text, &device->m_Variables) || !expression.Evaluate(value))
        return false;
    // This test must precede the voltage scaling, after which the marking value would no longer be
    // recognised.
    if (value == kNotSet)
        return true;
    // Scaling before the label is formatted makes the label agree with the axis: 100 A at 11000 V
    // reads 2750 on a 400 V base.
    if (entry.m_bCurrent)
        value *= device->m_dSystemVoltage / VoltageBase();
    std::string label = ApplyValueFormat(entry.m_strTipFormat.empty() ? "%s" : entry.m_strTipFormat,
                                         FormatSettingValue(entry.m_nDecimals, value));
    const CGraphLayout& l = m_layout;
    // The tools are selected after the last early return, so every way out leaves the caller's
    // selection in place.
    Font previousFont = dc.SelectFont(BoldFont(100));
    Pen previousPen = dc.SelectPen(Pen{PenStyle::Solid, 3, kBlack, false, false});
    Brush previousBrush = dc.SelectBrush(Brush{false, kBlack});
    if (entry.m_bCurrent) {
        int x = l.CurrentToX(value);
        // Both plot edges count as inside. A value beyond them gets neither line nor label, yet
        // the function still runs on to restore the tools.
        if (x >= l.m_nPlotLeft && x <= l.m_nPlotRight) {
            dc.MoveTo({x, l.m_nPlotBottom});
            dc.LineTo({x, l.m_nPlotTop});
            DrawSettingLabel(dc, label, CRect{x - 5, l.m_nPlotBottom - 18, x + 5, l.m_nPlotBottom - 3}, true);
        }
    } else {
        int y = l.TimeToY(value);
        if (y >= l.m_nPlotTop && y <= l.m_nPlotBottom) {
            dc.MoveTo({l.m_nPlotLeft, y});
            dc.LineTo({l.m_nPlotRight, y});
            DrawSettingLabel(dc, label, CRect{l.m_nPlotLeft + 2, y - 8, l.m_nPlotLeft + 10, y + 8}, false);
        }
    }
    dc.SelectFont(previousFont);
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
    return true;
}

void CGraphAnnotations::DrawHeading(CDC& dc, const COleDateTime& now) const
{
    bool earthFault = m_doc.GetAnalysisType() == CMainDoc::kEarthFault;
    // The cast drops any fraction of the voltage base, so 415.7 is shown as 415V.
    std::string analysis = Format(earthFault ? "Earth Fault Analysis, Voltage Base: %dV, %s"
                                             : "Overcurrent Analysis, Voltage Base: %dV, %s",
                                  static_cast<int>(VoltageBase()), now.Format("%d/%m/%Y %H:%M:%S").c_str());
    Font previous = dc.SelectFont(BoldFont(90));
    CRect box{m_layout.m_nPlotLeft, 0, m_layout.m_nViewWidth - m_layout.m_nPlotLeft, m_layout.m_nPlotTop};
    // DrawText takes single-byte text, hence the conversion of the title. Leaving out
    // DT_SINGLELINE lets the line break put the analysis on a second line.
    dc.DrawText(Utf8ToWindows1252(m_doc.GetTitle()) + "\n" + analysis, box, DT_LEFT);
    dc.SelectFont(previous);
}

// The caller keeps cursorInPlot between calls. Leaving the plot yields an empty string once, to
// clear the readout, and further moves outside yield nothing, meaning that no update is needed.
std::optional<std::string> CGraphAnnotations::CursorReadout(const CGraphLayout& l, CPoint p, bool& cursorInPlot)
{
    // CRect excludes its right and bottom edges, so one is added to let the last column and row of
    // the plot count as inside.
    bool inside = CRect{l.m_nPlotLeft, l.m_nPlotTop, l.m_nPlotRight + 1, l.m_nPlotBottom + 1}.Contains(p);
    if (!inside && !cursorInPlot)
        return std::nullopt;
    cursorInPlot = inside;
    if (!inside)
        return std::string();
    return FormatCurrent(l.XToCurrent(p.x)) + "," + FormatTime(l.YToTime(p.y));
}
