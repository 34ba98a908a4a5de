#include "views/GraphNavigation.h"

#include "framework/Numeric.h"
#include "study/MainDoc.h"
#include "views/GraphLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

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
    const int mode = doc.GetNextGraphMode();
    const int x = DecadeOf(current, kCurrentOrigin) - ZoomBackoff(mode);
    const int y = DecadeOf(time, kTimeOrigin) - ZoomBackoff(mode);
    const int lowestX = doc.GetAnalysisType() == CMainDoc::kEarthFault ? CGraphLayout::kLowestCurrentDecade : 0;
    doc.SetGraphMode(mode);
    doc.SetOffsets(std::max(x, lowestX), std::max(y, 0));
}

bool CGraphNavigation::PanBy(CMainDoc& doc, const CGraphLayout& l, Pan direction)
{
    const bool zoomed = doc.GetGraphMode() >= 2;
    const bool earthFault = doc.GetAnalysisType() == CMainDoc::kEarthFault;
    // In earth-fault analysis the current axis pans in every mode, down to 10 mA.
    const bool currentPans = earthFault || zoomed;
    const int lowestCurrent = earthFault ? CGraphLayout::kLowestCurrentDecade : 0;
    const int highestStart = CGraphLayout::kHighestDecadeEnd;
    switch (direction) {
    case Pan::left:
        if (!currentPans || l.m_nLowCurrentDecade <= lowestCurrent)
            return false;
        doc.SetOffsets(doc.GetOffsetX() - 1, doc.GetOffsetY());
        return true;
    case Pan::right:
        if (!currentPans || l.m_nLowCurrentDecade >= highestStart - l.m_nCurrentDecades)
            return false;
        doc.SetOffsets(doc.GetOffsetX() + 1, doc.GetOffsetY());
        return true;
    case Pan::up:
        if (!zoomed || l.m_nLowTimeDecade >= highestStart - l.m_nTimeDecades)
            return false;
        doc.SetOffsets(doc.GetOffsetX(), doc.GetOffsetY() + 1);
        return true;
    case Pan::down:
        if (!zoomed || l.m_nLowTimeDecade <= 0)
            return false;
        doc.SetOffsets(doc.GetOffsetX(), doc.GetOffsetY() - 1);
        return true;
    }
    return false;
}
