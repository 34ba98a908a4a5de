/*
 * Turns a motor's starting data into a line of current and time points and draws it dashed, with a
 * marker at the stall point. Points picks the stages from the starting method and ends every known
 * method with the run at full-load current; Draw maps the result through the layout. An unknown
 * method gives no points, and then nothing is drawn, not even the stall marker.
 */
#include "views/MotorStartingCurve.h"

#include "study/MotorInstance.h"
#include "views/DashedPolyline.h"
#include "views/GraphLayout.h"

#include <cmath>

namespace {

constexpr double kLongAfter = 20000.0; // s, above the top of every plot
constexpr Colour kCurveGrey{160, 160, 160};

void AppendRun(std::vector<CurrentTime>& points, const CMotorInstance& m, double k)
{
    // Two points at the same current make a vertical line that leaves the plot at the top.
    points.push_back({k, m.m_dSynchronousTime});
    points.push_back({k, kLongAfter});
}

// Each later stage of a stepped start jumps to its subtransient current at
// the time the stage before ended, then settles to its transient current.
void AppendStage(std::vector<CurrentTime>& points, double k, double subMultiplier, double transMultiplier,
                 double startTime, double endTime)
{
    // The first two points share one time, which draws the jump as a horizontal stroke. For k =
    // 100, multipliers 8 and 6 and times 2 to 5, the points are (800, 2), (600, 2), (600, 5).
    points.push_back({k * subMultiplier, startTime});
    points.push_back({k * transMultiplier, startTime});
    points.push_back({k * transMultiplier, endTime});
}

} // namespace

std::vector<CurrentTime> CMotorStartingCurve::Points(const CMotorInstance& m, double k)
{
    std::vector<CurrentTime> points;
    if (m.m_nStartingMethod == CMotorInstance::kSoftStart) {
        // A soft start has no subtransient peak: the current is constant from the first instant to
        // the end of stage 1.
        points.push_back({k * m.m_dStage1TransMultiplier, 0.0001});
        points.push_back({k * m.m_dStage1TransMultiplier, m.m_dStage1TransTime});
        AppendRun(points, m, k);
        return points;
    }
    if (m.m_nStartingMethod < CMotorInstance::kDirectOnLine || m.m_nStartingMethod > CMotorInstance::kAssistedStart)
        return points;
    // Starts at 1 A whatever k is, then rises to the peak at half the subtransient time. With k =
    // 100, multipliers 10 and 6, a subtransient time of 0.04 s and a stage end of 5 s, it
    // continues (1000, 0.02), (600, 0.04), (600, 5).
    points.push_back({1.0, 0.01});
    points.push_back({k * m.m_dStage1SubMultiplier, m.m_dSubtransientTime / 2});
    points.push_back({k * m.m_dStage1TransMultiplier, m.m_dSubtransientTime});
    points.push_back({k * m.m_dStage1TransMultiplier, m.m_dStage1TransTime});
    // The comparison relies on the order of the method constants: an assisted start passes here as
    // well and then adds stages 3 and 4.
    if (m.m_nStartingMethod >= CMotorInstance::kStarDelta)
        AppendStage(points, k, m.m_dStage2SubMultiplier, m.m_dStage2TransMultiplier, m.m_dStage1TransTime,
                    m.m_dStage2TransTime);
    if (m.m_nStartingMethod == CMotorInstance::kAssistedStart) {
        AppendStage(points, k, m.m_dStage3SubMultiplier, m.m_dStage3TransMultiplier, m.m_dStage2TransTime,
                    m.m_dStage3TransTime);
        AppendStage(points, k, m.m_dStage4SubMultiplier, m.m_dStage4TransMultiplier, m.m_dStage3TransTime,
                    m.m_dStage4TransTime);
    }
    AppendRun(points, m, k);
    return points;
}

void CMotorStartingCurve::Draw(CDC& dc, const CGraphLayout& layout, const CMotorInstance& m, double k,
                               double scale)
{
    std::vector<CurrentTime> curve = Points(m, k);
    if (curve.empty())
        return;
    std::vector<CPoint> points;
    for (const CurrentTime& p : curve)
        points.push_back({layout.CurrentToX(p.current), layout.TimeToY(p.time)});
    dc.SetClipRect(layout.PlotRect());
    Pen previousPen = dc.SelectPen(Pen{PenStyle::Solid, static_cast<int>(3 * scale), kCurveGrey, false, false});
    CDashedPolyline::Draw(dc, points);
    // The pen returned here is the grey one and is dropped; previousPen still holds the caller's
    // pen for the end.
    dc.SelectPen(Pen{PenStyle::Solid, 1, kBlack, true, false});
    Brush previousBrush = dc.SelectBrush(Brush{false, kBlack});
    const int c = static_cast<int>(10 * scale);
    const double stallCurrent = k * m.m_dLockedRotorMultiplier;
    // Infinite or NaN figures have no place on the plot, so the marker is left out.
    if (std::isfinite(stallCurrent) && std::isfinite(m.m_dStallTime))
        dc.Polygon(CornerMarker({layout.CurrentToX(stallCurrent), layout.TimeToY(m.m_dStallTime)}, c));
    const double peakCurrent = k * m.m_dStage1SubMultiplier;
    // Y grows downwards, so this holds when the peak lies on or below the plot's lower edge. Its
    // current is then marked at 0.01 s, the time of the curve's first point, with the marker's
    // size negated.
    if (m.m_nStartingMethod != CMotorInstance::kSoftStart && std::isfinite(peakCurrent) &&
        layout.TimeToY(m.m_dSubtransientTime / 2) >= layout.m_nPlotBottom)
        dc.Polygon(CornerMarker({layout.CurrentToX(peakCurrent), layout.TimeToY(0.01)}, -c));
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
    dc.ClearClip();
}
