// The grading margin on the graph: a band from the time axis out to the
// margin current between the two devices' trip times, and a box with the
// margin and both times.
#pragma once

#include "views/DC.h"
#include "views/GraphLayout.h"

#include <string>
#include <vector>

struct MarginFigures {
    std::string faultType;   // "3ph", "ph/ph" or "ph/earth"
    std::string upstream;    // the devices' references
    std::string downstream;
    double current = 0.0;    // A
    double upstreamTime = 0.0;   // s
    double downstreamTime = 0.0; // s
};

class CMarginPainter {
public:
    CMarginPainter(const CGraphLayout& layout, bool colourOutput) : m_layout(layout), m_bColourOutput(colourOutput) {}

    static std::string MarginText(const MarginFigures& figures);
    static std::string UnlimitedText(const MarginFigures& figures);
    // The currents at each device are the margin current times its factor
    // across a transformer between them.
    void DrawBand(CDC& dc, const MarginFigures& figures, double upstreamFactor, double downstreamFactor) const;
    // Below any top marker it would cover.
    void DrawBox(CDC& dc, bool computed, const std::string& text, double upstreamTime, double downstreamTime,
                 const std::vector<CRect>& markerRects) const;

private:
    Colour BandColour(double t1, double t2) const;

    const CGraphLayout& m_layout;
    bool m_bColourOutput;
};
