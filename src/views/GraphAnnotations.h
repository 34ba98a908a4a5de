// What the graph writes over the curves: the fault-level and load markers,
// the grading margin, the heading and the marker of the setting being
// edited; and the cursor read-out.
#pragma once

#include "framework/OleDateTime.h"
#include "views/DC.h"
#include "views/GraphLayout.h"
#include "views/TopMarkers.h"

#include <optional>
#include <string>

class CMainDoc;
class CTransformerInstance;

struct MarginOutcome {
    bool computed = false;
    std::string text;
    double upstreamTime = 0.0;
    double downstreamTime = 0.0;
};

class CGraphAnnotations {
public:
    CGraphAnnotations(CMainDoc& doc, const CGraphLayout& layout, bool colourOutput)
        : m_doc(doc), m_layout(layout), m_bColourOutput(colourOutput)
    {
    }

    void DrawFaultLevels(CDC& dc, const CTransformerInstance* transformer, CTopMarkers& markers) const;
    // Fills the margin band; none while no margin is shown.
    std::optional<MarginOutcome> DrawMargins(CDC& dc) const;
    void DrawMarginBox(CDC& dc, const MarginOutcome& margin, const CTopMarkers& markers) const;
    // False when the setting's formula fails: the caller removes the device.
    bool DrawEditedSettingMarker(CDC& dc) const;
    void DrawHeading(CDC& dc, const COleDateTime& now) const;

    // "current,time" inside the plot, empty once on leaving it, none while
    // the cursor stays outside.
    static std::optional<std::string> CursorReadout(const CGraphLayout& layout, CPoint p, bool& cursorInPlot);

private:
    double VoltageBase() const;
    void DrawTransformerMarkers(CDC& dc, const CTransformerInstance& transformer, CTopMarkers& markers) const;
    void DrawSelectedDeviceMarkers(CDC& dc, CTopMarkers& markers) const;
    void DrawSettingLabel(CDC& dc, const std::string& text, CRect measureIn, bool centredOnX) const;

    CMainDoc& m_doc;
    const CGraphLayout& m_layout;
    bool m_bColourOutput;
};
