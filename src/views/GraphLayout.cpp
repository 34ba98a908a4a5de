#include "views/GraphLayout.h"

#include "framework/Numeric.h"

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
    if (std::isnan(offset))
        return SaturatingToInt32(offset);
    return static_cast<int64_t>(std::clamp(offset, -2147483648.0, 2147483647.0));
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
    settings.offsetX = std::clamp(settings.offsetX, kLowestCurrentDecade,
                                  std::max(kLowestCurrentDecade, kHighestDecadeEnd - m_nCurrentDecades));
    settings.offsetY = std::clamp(settings.offsetY, 0, std::max(0, kHighestDecadeEnd - m_nTimeDecades));
}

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
    m_nBottomMargin = std::max(m_nViewHeight - plotHeight - 31, 18);
    return plotHeight;
}

void CGraphLayout::Calculate(const CDC& dc, double scale, AxisSettings& settings, int widestReference)
{
    const DeviceCaps& caps = dc.GetCaps();
    ChooseDecades(caps.printing, settings);
    if (caps.printing) {
        settings.offsetX = settings.analysisType == 2 ? -2 : 0;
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

int CGraphLayout::CurrentToX(double current) const
{
    double u = current >= 1e-6 ? std::log10(current) : -6.0;
    return OffsetPixel(m_nPlotLeft, (u - m_nLowCurrentDecade) * m_dDecadeWidth + 0.5);
}

int CGraphLayout::TimeToY(double time) const
{
    double v = time >= 1e-6 ? std::log10(100.0 * time) : -4.0;
    return OffsetPixelBack(m_nPlotBottom, (v - m_nLowTimeDecade) * m_dDecadeHeight + 0.5);
}

double CGraphLayout::XToCurrent(int x) const
{
    return std::pow(10.0, (x - m_nPlotLeft) / m_dDecadeWidth + m_nLowCurrentDecade);
}

double CGraphLayout::YToTime(int y) const
{
    return 0.01 * std::pow(10.0, (m_nPlotBottom - y) / m_dDecadeHeight + m_nLowTimeDecade);
}
