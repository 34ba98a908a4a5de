// The data sheet of one device as the information pane shows it: a panel for
// each breaker, control-unit or sensor header of the device's records, with
// the record's descriptive lines and the header's ratings, and the device's
// picture at the right edge.
#pragma once

#include "views/DC.h"

#include <limits>
#include <string>

class CBreakerCapacityEntry;
class CBreakerDeviceHeader;
class CControlDeviceHeader;
class CDevice;
class CDeviceInstance;
class CObject;
class CSensorDeviceHeader;

// Where the parts of the sheet go, worked out before anything is drawn.
struct InfoSheetLayout {
    int width = 0; // the client width, never less than the sheet's minimum
    int panelCount = 0;
    int panelWidth = 0;
    int tallestPanel = 0;
    // The height below which the picture goes; once the picture is placed, its bottom.
    int shortestPanel = 0;
    bool hasBreaker = false;
    // The picture named by the last control unit that names one.
    std::string pictureManufacturer;
    std::string pictureFile;
    CRect pictureRect;
    // The part of the sheet the view shows, from top to bottom; rows of a
    // table outside it are not drawn. All of it unless the view says less.
    int visibleTop = std::numeric_limits<int>::min();
    int visibleBottom = std::numeric_limits<int>::max();

    // The extent the view scrolls over.
    int ScrollHeight() const;
};

class CInfoPainter {
public:
    // Narrower windows scroll sideways rather than squeeze the panels.
    static constexpr int kMinimumWidth = 775;
    static constexpr Colour kValueColour{128, 0, 0};
    static constexpr Colour kPanelColour{191, 255, 255};
    static constexpr Colour kRatingsColour{255, 255, 191};

    static Font NormalFont() { return Font{"Arial", 100, 400}; }
    static Font BoldFont() { return Font{"Arial", 100, 700}; }
    static Font TitleFont() { return Font{"Arial", 150, 700}; }

    CInfoPainter(CDC& dc, int lineHeight) : m_dc(dc), m_nLineHeight(lineHeight) {}

    // The line pitch: the height of the bold font's lines.
    static int MeasureLineHeight(CDC& dc);
    static InfoSheetLayout Measure(const CDeviceInstance& device, int lineHeight, int clientWidth);
    // Places a picture of the given size at the right edge, below the panels
    // it would cover, shrunk to fit the client area less a margin.
    static void PlacePicture(InfoSheetLayout& layout, int clientWidth, int clientHeight, int pictureWidth,
                             int pictureHeight);

    void DrawPanels(const CDeviceInstance& device, const InfoSheetLayout& layout);

    // The label in bold and the value in the value colour straight after it.
    void DrawLabelValue(const std::string& label, const std::string& value, int x, int y);
    void DrawRatingRow(const CBreakerCapacityEntry& capacity, int x, int y, int width);
    void DrawDeviceHeader(const CDevice& record, int x, int y);

private:
    // Draws at the current position and moves it to the end of the text.
    void WriteText(const std::string& text);
    int Row(int line) const { return line * m_nLineHeight + 10; }
    int LineAt(int y) const;
    void DrawPanelFrame(int x0, int panelWidth, int bottomRow, const char* title);
    void DrawRatingsBox(int x0, int panelWidth, int topRow, int bottomRow);
    void DrawHeader(const CObject& header, const CDevice& record, int x0, int panelWidth);
    void DrawBreaker(const CBreakerDeviceHeader& breaker, int x0, int panelWidth);
    void DrawCapacityTable(const CBreakerDeviceHeader& breaker, int x0, int panelWidth);
    void DrawControlUnit(const CControlDeviceHeader& control, int x0, int panelWidth);
    void DrawSensor(const CSensorDeviceHeader& sensor, int x0, int panelWidth);

    CDC& m_dc;
    int m_nLineHeight;
    // What DrawPanels's layout shows; only table rows within it are drawn.
    int m_nVisibleTop = std::numeric_limits<int>::min();
    int m_nVisibleBottom = std::numeric_limits<int>::max();
};
