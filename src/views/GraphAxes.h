// The grid, the decade labels with the reference times, and the frame of
// the plot.
#pragma once

#include "views/DC.h"
#include "views/GraphLayout.h"

class CGraphAxes {
public:
    explicit CGraphAxes(const CGraphLayout& layout) : m_layout(layout) {}

    // With `fine`, lines at 2 to 9 of every decade and decade lines across the
    // plot; without, only the decade ticks outside it.
    void DrawGrid(CDC& dc, bool fine) const;
    void DrawAxisLabels(CDC& dc, bool colourOutput) const;
    void DrawPlotFrame(CDC& dc) const;

    static const char* CurrentDecadeLabel(int decade);
    static const char* TimeDecadeLabel(int decade);

private:
    void DrawFineLines(CDC& dc) const;
    void DrawDecadeLines(CDC& dc, bool fine) const;
    CRect TimeLabelBox(int y) const;

    const CGraphLayout& m_layout;
};
