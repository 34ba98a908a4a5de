/*
 * Computes the plot rectangle for a screen or a printed page and converts between pixels and
 * electrical values. Calculate must run first, since the conversions use the decade sizes and
 * origin it stores. It settles the number of decades, then the offsets, then the pixel sizes, each
 * step relying on the one before. Pixel arithmetic is done in 64 bits and clamped, so extreme
 * values end up far off the plot.
 */
#include "views/GraphLayout.h"

#include "framework/Numeric.h"
#include "study/MainDoc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

int ClampToInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

// Huge offsets keep their sign, so an infinite trip time lies above the plot
// and an infinite current right of it.
int64_t TruncatedOffset(double offset)
{
    // NaN has to be caught before the clamp, which would pass it through to a cast with an
    // undefined result.
    if (std::isnan(offset))
        return SaturatingToInt32(offset);
    return static_cast<int64_t>(std::clamp(offset, -2147483648.0, 2147483647.0));
}

// (log10(value) - lowDecade) * pixelsPerDecade + 0.5, to be truncated to a
// pixel. The natural logarithm is much cheaper than log10 and agrees with it
// to a few units in the last place, so its result is kept wherever that
// cannot move the truncation; next to a pixel boundary log10 decides.
double DecadeOffset(double value, double lowDecade, double pixelsPerDecade)
{
    constexpr double kLog10OfE = 0.43429448190325182765;
    constexpr double kBoundaryMargin = 1e-6;
    double cheap = (std::log(value) * kLog10OfE - lowDecade) * pixelsPerDecade + 0.5;
    double fraction = std::abs(cheap - std::trunc(cheap));
    // The size limit keeps the error of the cheap form below the margin. Infinity and NaN fail
    // these tests too and take the log10 path.
    if (std::abs(cheap) < 1e6 && fraction > kBoundaryMargin && fraction < 1.0 - kBoundaryMargin)
        return cheap;
    return (std::log10(value) - lowDecade) * pixelsPerDecade + 0.5;
}

} // namespace

int OffsetPixel(int base, double offset)
{
    return ClampToInt(static_cast<int64_t>(base) + TruncatedOffset(offset));
}

int OffsetPixelBack(int base, double offset)
{
    return ClampToInt(static_cast<int64_t>(base) - TruncatedOffset(offset));
}

// A corner at (100, 200) with size -8 gives (92, 200) and (100, 192).
std::vector<CPoint> CornerMarker(CPoint corner, int size)
{
    return {corner, {OffsetPixel(corner.x, size), corner.y}, {corner.x, OffsetPixelBack(corner.y, std::abs(size))}};
}

// Printing ignores the graph mode. An unknown mode leaves the decade counts of the previous
// calculation in place.
void CGraphLayout::ChooseDecades(bool printing, const AxisSettings& settings)
{
    bool earthFault = settings.analysisType == 2;
    if (printing) {
        m_nCurrentDecades = earthFault ? 8 : 6;
        m_nTimeDecades = 6;
        return;
    }
    switch (settings.graphMode) {
    case 0:
    case 1: m_nCurrentDecades = m_nTimeDecades = 6; break;
    case 2: m_nCurrentDecades = m_nTimeDecades = 4; break;
    case 3: m_nCurrentDecades = m_nTimeDecades = 2; break;
    default: break;
    }
}

// Offsets come from study files too: they are kept inside the labelled
// decades at both ends, not only at the top.
void CGraphLayout::ClampOffsets(AxisSettings& settings) const
{
    // With four decades shown the highest start is 6 - 4 = 2. The inner max keeps the upper bound
    // from falling below the lower one, for which clamp is undefined.
    settings.offsetX = std::clamp(settings.offsetX, kLowestCurrentDecade,
                                  std::max(kLowestCurrentDecade, kHighestDecadeEnd - m_nCurrentDecades));
    settings.offsetY = std::clamp(settings.offsetY, 0, std::max(0, kHighestDecadeEnd - m_nTimeDecades));
}

// Needs the left edge and the decade counts to be set. Decades get whole pixel sizes and the
// height left over is split evenly: 4800 pixels at 600 dots per inch give (4800 - 400) / 6 = 733
// per decade, a plot of 4398 and a margin of 201.
int CGraphLayout::FitPrinted(const DeviceCaps& caps, double scale, int widestReference)
{
    m_nViewWidth = caps.horzRes;
    m_nViewHeight = caps.vertRes;
    int decadeHeight = (m_nViewHeight - (2 * caps.logPixelsY) / 3) / m_nTimeDecades;
    int plotHeight = m_nTimeDecades * decadeHeight;
    m_nBottomMargin = (m_nViewHeight - plotHeight) / 2;
    int keyWidth = 3 * static_cast<int>(5 * scale) + 4 * static_cast<int>(11 * scale);
    int decadeWidth =
        (m_nViewWidth - caps.logPixelsX / 3 - m_nPlotLeft - widestReference - keyWidth) / m_nCurrentDecades;
    m_dDecadeWidth = decadeWidth;
    m_dDecadeHeight = decadeHeight;
    return plotHeight;
}

// An 800 by 600 view with six decades and the left edge at 45 gives decades of 124 by 91; mode 0
// then uses 91 for both to keep them square.
int CGraphLayout::FitScreen(const DeviceCaps& caps, int graphMode)
{
    m_nViewWidth = caps.horzRes;
    m_nViewHeight = caps.vertRes;
    int decadeWidth = (m_nViewWidth - m_nPlotLeft - 10) / m_nCurrentDecades;
    int decadeHeight = (m_nViewHeight - 49) / m_nTimeDecades;
    if (graphMode == 0)
        decadeWidth = decadeHeight = std::min(decadeWidth, decadeHeight);
    m_dDecadeWidth = decadeWidth;
    m_dDecadeHeight = decadeHeight;
    int plotHeight = static_cast<int>(m_nTimeDecades * m_dDecadeHeight);
    // Places the plot top at 31 in a normal view. Below 49 pixels of height the decade height is
    // zero or negative, the margin stops at 18 and IsDrawable answers false.
    m_nBottomMargin = std::max(m_nViewHeight - plotHeight - 31, 18);
    return plotHeight;
}

void CGraphLayout::Calculate(const CDC& dc, double scale, AxisSettings& settings, int widestReference)
{
    const DeviceCaps& caps = dc.GetCaps();
    ChooseDecades(caps.printing, settings);
    // A printout disregards the scrolled position and starts from the home offsets.
    if (caps.printing) {
        settings.offsetX = CMainDoc::HomeOffsetX(settings.analysisType);
        settings.offsetY = 0;
    }
    ClampOffsets(settings);
    m_nLowCurrentDecade = settings.offsetX;
    m_nLowTimeDecade = settings.offsetY;
    m_nPlotLeft = static_cast<int>(45 * scale);
    int plotHeight = caps.printing ? FitPrinted(caps, scale, widestReference) : FitScreen(caps, settings.graphMode);
    m_nLabelGap = static_cast<int>(6 * scale);
    m_nPlotRight = m_nPlotLeft + static_cast<int>(m_nCurrentDecades * m_dDecadeWidth);
    m_nPlotBottom = m_nViewHeight - m_nBottomMargin;
    m_nPlotTop = m_nPlotBottom - plotHeight;
}

// With the left edge at 45, decades of 124 and decade 0 lowest, 100 A lies at 45 + 248 = 293.
// Anything under 1e-6, including zero, negative values and NaN, is placed at decade -6 because it
// has no usable logarithm.
int CGraphLayout::CurrentToX(double current) const
{
    double offset = current >= 1e-6 ? DecadeOffset(current, m_nLowCurrentDecade, m_dDecadeWidth)
                                    : (-6.0 - m_nLowCurrentDecade) * m_dDecadeWidth + 0.5;
    return OffsetPixel(m_nPlotLeft, offset);
}

int CGraphLayout::TimeToY(double time) const
{
    // The factor 100 makes 0.01 s decade 0, which is also why the floor of 1e-6 s corresponds to
    // decade -4.
    double offset = time >= 1e-6 ? DecadeOffset(100.0 * time, m_nLowTimeDecade, m_dDecadeHeight)
                                 : (-4.0 - m_nLowTimeDecade) * m_dDecadeHeight + 0.5;
    return OffsetPixelBack(m_nPlotBottom, offset);
}

// Inverse of CurrentToX up to pixel rounding: in the same layout x = 293 gives 10^(248 / 124) =
// 100 A. The decade width must not be zero.
double CGraphLayout::XToCurrent(int x) const
{
    return std::pow(10.0, (x - m_nPlotLeft) / m_dDecadeWidth + m_nLowCurrentDecade);
}

double CGraphLayout::YToTime(int y) const
{
    return 0.01 * std::pow(10.0, (m_nPlotBottom - y) / m_dDecadeHeight + m_nLowTimeDecade);
}
