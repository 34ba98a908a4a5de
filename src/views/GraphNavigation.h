// Zooming and panning the time-current graph: which decades the next graph
// mode shows about a double-clicked point, and how far the arrow keys may move
// the shown decades.
#pragma once

class CGraphLayout;
class CMainDoc;

class CGraphNavigation {
public:
    enum class Pan { left, right, up, down };

    // Steps the graph mode (normal, fitted, zoomed 1.5, zoomed 3, normal) and
    // puts the decade of the clicked current and time into view.
    static void ZoomAbout(CMainDoc& doc, double current, double time);
    // Moves the shown decades one step when the layout allows it; false
    // when it stays.
    static bool PanBy(CMainDoc& doc, const CGraphLayout& layout, Pan direction);
};
