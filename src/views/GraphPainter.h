// Paints a study's time-current graph, on screen or on paper, in the order
// that lets each layer lie over the one before: list and axes, shaded
// regions, margin band, grid, tolerance bands, curves, markers and frame.
#pragma once

#include "framework/OleDateTime.h"
#include "views/CurveStyle.h"
#include "views/DC.h"
#include "views/GraphLayout.h"
#include "views/TopMarkers.h"

#include <vector>

class CDeviceInstance;
class CMainDoc;
class CTransformerInstance;

// What the view keeps between paints.
struct GraphViewState {
    CGraphLayout layout;
    CTopMarkers markers;
    int firstRow = 0;
    int dragRow = -1; // study-list row being dragged, -1 none
    int dropRow = -1; // row the drag would drop on, -1 none
    bool colourOutput = false;
};

struct GraphPaintOptions {
    bool modal = false;          // the program runs to adjust settings only
    bool activeFrame = false;    // the study's window is the active one: refresh the device list
    bool colourPrinter = true;   // on paper
    bool editingSetting = false; // a keypad setting row has the focus
    // On paper a device whose formula fails is left out and the rest drawn,
    // since a page cannot be painted again once the device is gone.
    bool skipFailedDevices = false;
    COleDateTime now;
};

struct GraphPaintResult {
    // The item whose formula failed; painting stopped there. -1 when none.
    int failedItem = -1;
    // The devices left out under skipFailedDevices, in study order.
    std::vector<int> skippedItems;
    // The study's offsets as the layout kept them inside the decades it
    // shows; on paper the printed decades, which are always the same.
    int offsetX = 0;
    int offsetY = 0;
};

class CGraphPainter {
public:
    static constexpr int kRowHeight = 34;

    CGraphPainter(CMainDoc& doc, GraphViewState& state) : m_doc(doc), m_state(state) {}

    GraphPaintResult DrawGraph(CDC& dc, const GraphPaintOptions& options);
    // Returns the widest device reference of the printed curve key, 0 on screen.
    int CalculateLayout(CDC& dc, double scale);
    CRect GetCurveClipRect(const CDeviceInstance& device, bool fullRange) const;
    // The lowest current the curves are sampled from.
    double LowestCurveCurrent() const;

private:
    struct DeviceCurve {
        int item = -1;
        bool band = false;
        CRect clip;
        CurveStyle style;
        std::vector<CPoint> points;
    };

    const CTransformerInstance* TransformerAfterSelected() const;
    bool FeedsMotorThroughCables() const;
    void DrawRegions(CDC& dc, const CTransformerInstance* transformer, double scale) const;
    bool BuildCurves(CDC& dc, const std::vector<double>& currents, bool skipFailed, std::vector<DeviceCurve>& curves,
                     GraphPaintResult& result);
    void PaintCurves(CDC& dc, const std::vector<DeviceCurve>& curves, double scale) const;
    void PaintCurve(CDC& dc, const DeviceCurve& curve, int width, bool fill) const;
    double VoltageRatio(const CDeviceInstance& device) const;

    CMainDoc& m_doc;
    GraphViewState& m_state;
};
