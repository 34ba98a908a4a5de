#include "views/GraphNavigation.h"

#include "framework/Numeric.h"
#include "study/MainDoc.h"
#include "views/GraphLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int kHighestMode = 3;
// Decade 0 of the axes: 1 A and 0.01 s.
constexpr double kCurrentOrigin = 1.0;
constexpr double kTimeOrigin = 0.01;

// A point outside every decade (NaN, zero) leaves the offset at its floor.
int DecadeOf(double value, double origin)
{
    int32_t decade = SaturatingToInt32(std::log10(value) - std::log10(origin));
    return decade == INT32_MIN ? 0 : decade;
}

// How many decades below the clicked one a zoomed mode starts, so that the
// clicked decade lies inside the ones shown.
int ZoomBackoff(int mode)
{
    switch (mode) {
    case 2: return 2;
    case 3: return 1;
    default: return 0;
    }
}

} // namespace

void CGraphNavigation::ZoomAbout(CMainDoc& doc, double current, double time)
{
    int x = DecadeOf(current, kCurrentOrigin);
    int y = DecadeOf(time, kTimeOrigin);
    doc.m_nGraphMode = doc.m_nGraphMode + 1 > kHighestMode ? 0 : doc.m_nGraphMode + 1;
    x -= ZoomBackoff(doc.m_nGraphMode);
    y -= ZoomBackoff(doc.m_nGraphMode);
    const int lowestX = doc.m_nAnalysisType == CMainDoc::kEarthFault ? CGraphLayout::kLowestCurrentDecade : 0;
    doc.m_nOffsetX = std::max(x, lowestX);
    doc.m_nOffsetY = std::max(y, 0);
}

bool CGraphNavigation::PanBy(CMainDoc& doc, const CGraphLayout& l, Pan direction)
{
    const bool zoomed = doc.m_nGraphMode >= 2;
    const bool earthFault = doc.m_nAnalysisType == CMainDoc::kEarthFault;
    // In earth-fault analysis the current axis pans in every mode, down to 10 mA.
    const bool currentPans = earthFault || zoomed;
    const int lowestCurrent = earthFault ? CGraphLayout::kLowestCurrentDecade : 0;
    const int highestStart = CGraphLayout::kHighestDecadeEnd;
    switch (direction) {
    case Pan::left:
        if (!currentPans || l.m_nLowCurrentDecade <= lowestCurrent)
            return false;
        doc.m_nOffsetX -= 1;
        return true;
    case Pan::right:
        if (!currentPans || l.m_nLowCurrentDecade >= highestStart - l.m_nCurrentDecades)
            return false;
        doc.m_nOffsetX += 1;
        return true;
    case Pan::up:
        if (!zoomed || l.m_nLowTimeDecade >= highestStart - l.m_nTimeDecades)
            return false;
        doc.m_nOffsetY += 1;
        return true;
    case Pan::down:
        if (!zoomed || l.m_nLowTimeDecade <= 0)
            return false;
        doc.m_nOffsetY -= 1;
        return true;
    }
    return false;
}
