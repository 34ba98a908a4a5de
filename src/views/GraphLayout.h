// Where the plot of the time-current graph lies and how currents and times
// map to pixels. Both axes are logarithmic in whole decades: current decade d
// starts at 10^d A, time decade d at 0.01 x 10^d s.
#pragma once

#include "views/DC.h"

#include <vector>

// The document's axis settings that the layout reads and corrects.
struct AxisSettings {
    int analysisType = 1; // 1 overcurrent, 2 earth fault
    int graphMode = 0;    // 0 square decades, 1 fitted, 2 four decades, 3 two decades
    int offsetX = 0;      // lowest current decade shown when zoomed
    int offsetY = 0;      // lowest time decade shown when zoomed
};

class CGraphLayout {
public:
    static constexpr int kLowestCurrentDecade = -2;
    static constexpr int kHighestDecadeEnd = 6;

    // Fixes the decade ranges and the plot rectangle for the target (the DC's
    // drawable size), writing the corrected offsets back into the settings.
    void Calculate(const CDC& dc, double scale, AxisSettings& settings, int widestReference);
    // A pane too small for a decade of one pixel has nothing to show.
    bool IsDrawable() const { return m_dDecadeWidth >= 1.0 && m_dDecadeHeight >= 1.0; }

    int CurrentToX(double current) const;
    int TimeToY(double time) const;
    double XToCurrent(int x) const;
    double YToTime(int y) const;
    CRect PlotRect() const { return CRect{m_nPlotLeft, m_nPlotTop, m_nPlotRight, m_nPlotBottom}; }

    double m_dDecadeWidth = 124.0;
    double m_dDecadeHeight = 91.0;
    int m_nPlotLeft = 45;
    int m_nPlotRight = 789;
    int m_nPlotBottom = 577;
    int m_nPlotTop = 31;
    int m_nLabelGap = 6;
    int m_nBottomMargin = 23;
    int m_nLowCurrentDecade = 0;
    int m_nCurrentDecades = 6;
    int m_nTimeDecades = 6;
    int m_nLowTimeDecade = 0;
    int m_nViewWidth = 800;
    int m_nViewHeight = 600;

private:
    void ChooseDecades(bool printing, const AxisSettings& settings);
    void ClampOffsets(AxisSettings& settings) const;
    int FitPrinted(const DeviceCaps& caps, double scale, int widestReference);
    int FitScreen(const DeviceCaps& caps, int graphMode);
};

// Truncation toward zero, saturated, of an offset added to (or taken from)
// an integer base,
// so that NaN and huge values land far outside any plot instead of being
// undefined.
int OffsetPixel(int base, double offset);
int OffsetPixelBack(int base, double offset);

// The filled triangle that marks a point of the graph: its right angle at
// corner, one leg of |size| pixels upward and one sideways, to the right for
// a positive size and to the left for a negative one. Saturated like the
// offsets, so a corner at the far edge of the int range cannot overflow.
std::vector<CPoint> CornerMarker(CPoint corner, int size);
