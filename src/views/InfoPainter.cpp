/*
 * Lays out and draws one device's data sheet, with a panel for each breaker, control-unit or
 * sensor header in its records. Measure sizes the panels, PlacePicture then fits a picture into
 * the same layout if there is one, and DrawPanels paints from the result. Text sits on a grid
 * where line n starts n line heights plus 10 down the sheet, so the line numbers in PanelLines and
 * in the drawing methods have to agree. The drawing methods hand font, text colour and current
 * position on to one another through the shared CDC.
 */
#include "views/InfoPainter.h"

#include "framework/Numeric.h"
#include "framework/TextFormat.h"
#include "library/BreakerDeviceHeader.h"
#include "library/ControlDeviceHeader.h"
#include "library/Device.h"
#include "library/SensorDeviceHeader.h"
#include "study/DeviceInstance.h"

#include <algorithm>
#include <optional>

namespace {

// Below this a control unit takes no input current worth a line.
constexpr double kNoInputCurrent = 0.0001;
// A panel's height is its last line plus this margin.
constexpr int kPanelMargin = 20;
// One gap stands before the first panel, one between neighbours and one after the last, so n
// panels take n + 1 gaps.
constexpr int kPanelGap = 10;

const Pen kOutlinePen{PenStyle::Solid, 1, kBlack};
// The pen has the colour of the box's fill, so a ratings box shows no outline.
const Pen kRatingsPen{PenStyle::Solid, 1, CInfoPainter::kRatingsColour};

// Every object of every record, with the record's index: the panel's column.
template <class Visit>
void ForEachRecordObject(const CDeviceInstance& device, Visit visit)
{
    for (size_t r = 0; r < device.m_Devices.GetSize(); ++r) {
        std::shared_ptr<CDevice> record = device.GetDevice(r);
        // An empty slot is skipped without renumbering, so the records after it keep their
        // columns.
        if (!record)
            continue;
        for (const CObArray::Element& object : record->m_objects) {
            if (object)
                visit(static_cast<int>(r), *record, *object);
        }
    }
}

bool HasInputCurrent(const CControlDeviceHeader& control)
{
    // Both PanelLines and DrawControlUnit ask here, so the measured height and the lines drawn
    // follow the same test.
    return control.m_dInputCurrent > kNoInputCurrent;
}

// The last line of a header's panel; none for an object that has no panel.
std::optional<int> PanelLines(const CObject& object)
{
    if (auto* breaker = dynamic_cast<const CBreakerDeviceHeader*>(&object))
        return static_cast<int>(breaker->m_capacities.size()) + 28;
    if (auto* control = dynamic_cast<const CControlDeviceHeader*>(&object))
        return HasInputCurrent(*control) ? 22 : 21;
    if (dynamic_cast<const CSensorDeviceHeader*>(&object))
        return 22;
    return std::nullopt;
}

const char* YesNo(bool yes)
{
    return yes ? "Yes" : "No";
}

} // namespace

int InfoSheetLayout::ScrollHeight() const
{
    // After PlacePicture shortestPanel holds the picture's bottom, so the larger of the two
    // reaches the end of the sheet whether the picture or a panel hangs lower.
    return std::max(shortestPanel, tallestPanel) + 10;
}

// Lets DT_CALCRECT measure without drawing, on a sample with both a tall letter and a descender,
// and puts the caller's font back.
int CInfoPainter::MeasureLineHeight(CDC& dc)
{
    Font previous = dc.SelectFont(BoldFont());
    CRect rect;
    int height = dc.DrawText("Ag", rect, DT_CALCRECT | DT_SINGLELINE);
    dc.SelectFont(previous);
    return height;
}

InfoSheetLayout CInfoPainter::Measure(const CDeviceInstance& device, int lineHeight, int clientWidth)
{
    InfoSheetLayout layout;
    // Starts above any expected height so that the first panel replaces it; with no panels it is
    // set to 0 below.
    layout.shortestPanel = 1000000;
    ForEachRecordObject(device, [&](int, const CDevice& record, const CObject& object) {
        std::optional<int> lines = PanelLines(object);
        if (!lines)
            return;
        if (dynamic_cast<const CBreakerDeviceHeader*>(&object))
            layout.hasBreaker = true;
        if (auto* control = dynamic_cast<const CControlDeviceHeader*>(&object); control && !control->m_strPicture.empty()) {
            layout.pictureManufacturer = record.m_strManufacturer;
            layout.pictureFile = control->m_strPicture;
        }
        // Counted from the top of the sheet: a breaker panel of 31 lines at a pitch of 16 gives
        // 516, which is 10 below its frame's bottom at 506.
        int height = *lines * lineHeight + kPanelMargin;
        layout.panelCount += 1;
        layout.tallestPanel = std::max(layout.tallestPanel, height);
        layout.shortestPanel = std::min(layout.shortestPanel, height);
    });
    layout.width = std::max(clientWidth, kMinimumWidth);
    if (layout.panelCount == 0) {
        // Only a control unit names a picture, so the sheet stays empty and
        // there is no width to share out.
        layout.shortestPanel = 0;
        return layout;
    }
    // Two panels on a width of 775 get (775 - 20 - 10) / 2 = 372 each, and their frames run from
    // 10 to 382 and from 392 to 764. The division needs the return above for a count of zero.
    layout.panelWidth = (layout.width - kPanelGap * layout.panelCount - kPanelGap) / layout.panelCount;
    return layout;
}

void CInfoPainter::PlacePicture(InfoSheetLayout& layout, int clientWidth, int clientHeight, int pictureWidth,
                                int pictureHeight)
{
    // The smaller ratio keeps the proportions while both sides fit, and a picture that already
    // fits is not enlarged. A 1600 by 800 picture in a client area of 820 by 600 has ratios 0.5
    // and 0.725, so it becomes 800 by 400. The clamps to 0 below matter when the client area is
    // under 20 wide or high, which makes the scale negative.
    double scale = std::min(static_cast<double>(clientWidth - 20) / pictureWidth,
                            static_cast<double>(clientHeight - 20) / pictureHeight);
    int width = pictureWidth;
    int height = pictureHeight;
    if (scale < 1.0) {
        width = std::max(0, SaturatingToInt32(scale * pictureWidth));
        height = std::max(0, SaturatingToInt32(scale * pictureHeight));
    }
    // A picture wider than the panels beside the breaker's would cover it.
    int besideBreaker = (layout.panelWidth + kPanelGap) * (layout.panelCount - 1) - kPanelGap;
    // Moves the picture's top below the tallest panel. With two panels of 372 the room beside the
    // breaker is 382 - 10 = 372, so a wider picture drops down.
    if (layout.hasBreaker && besideBreaker < width)
        layout.shortestPanel = layout.tallestPanel;
    layout.pictureRect = {layout.width - width - 10, layout.shortestPanel, layout.width - 10,
                          layout.shortestPanel + height};
    // From here on the field means the picture's bottom, which ScrollHeight relies on; the
    // rectangle above had to be built from the old value.
    layout.shortestPanel += height;
}

void CInfoPainter::WriteText(const std::string& text)
{
    // The empty rectangle at the current position is grown by DT_CALCRECT to the text's size. Its
    // right edge then becomes the new position, which lets DrawLabelValue put a value straight
    // after its label.
    CPoint at = m_dc.GetCurrentPosition();
    CRect rect{at.x, at.y, at.x, at.y};
    m_dc.DrawText(text, rect, DT_CALCRECT | DT_SINGLELINE);
    m_dc.DrawText(text, rect, DT_SINGLELINE | DT_LEFT);
    m_dc.MoveTo({rect.right, at.y});
}

// Leaves the normal font and black text selected, whatever was set before.
void CInfoPainter::DrawLabelValue(const std::string& label, const std::string& value, int x, int y)
{
    m_dc.MoveTo({x, y});
    m_dc.SelectFont(BoldFont());
    WriteText(label);
    m_dc.SelectFont(NormalFont());
    m_dc.SetTextColor(kValueColour);
    WriteText(value);
    m_dc.SetTextColor(kBlack);
}

void CInfoPainter::DrawRatingRow(const CBreakerCapacityEntry& capacity, int x, int y, int width)
{
    // Uses the font its caller selected and expects black text on entry for the voltage. A width
    // of 332 gives columns 110 apart; a capacity stored as 25000 reads "25.0kA".
    int column = width / 3;
    m_dc.MoveTo({x, y});
    WriteText(Format("%.00fV", capacity.m_dVoltage));
    m_dc.SetTextColor(kValueColour);
    m_dc.MoveTo({x + column, y});
    WriteText(Format("%.01fkA", capacity.m_dIcu * 0.001));
    m_dc.MoveTo({x + 2 * column, y});
    WriteText(Format("%.01fkA", capacity.m_dIcs * 0.001));
    m_dc.SetTextColor(kBlack);
}

void CInfoPainter::DrawDeviceHeader(const CDevice& record, int x, int y)
{
    const std::pair<const char*, std::string> lines[] = {
        {"Family: ", record.m_strFamily},
        {"Name: ", record.m_strName},
        {"Description: ", record.m_strDescription},
        {"Manufacturer: ", record.m_strManufacturer},
        {"Device Type: ", CDevice::GetKindText(record.m_nKind)},
        {"Comments: ", record.m_strComments},
        {"Part Number: ", record.m_strPartNumber},
        {"Device Usage: ", CDevice::GetUsageText(record.m_nUsage)},
        {"Created By: ", record.m_strCreatedBy},
        {"Create Status: ", CDevice::GetCreateStatusText(record.m_nCreateStatus)},
        {"Created On: ", record.m_createdOn.Format("%d/%m/%Y %H:%M")},
        {"Replaced By: ", record.m_strReplacedBy},
        {"Version: ", Format("%u", static_cast<unsigned>(record.m_nVersion))},
    };
    int k = 0;
    for (const auto& [label, value] : lines)
        DrawLabelValue(label, value, x, y + k++ * m_nLineHeight);
}

void CInfoPainter::DrawPanelFrame(int x0, int panelWidth, int bottomRow, const char* title)
{
    m_dc.SelectBrush(Brush{false, kPanelColour});
    m_dc.SelectPen(kOutlinePen);
    m_dc.Rectangle({x0 + 10, 10, x0 + 10 + panelWidth, Row(bottomRow)});
    m_dc.SetTextColor(kBlack);
    m_dc.SelectFont(TitleFont());
    CRect titleRect{x0 + 10, 15, x0 + panelWidth, 2 * m_nLineHeight + 5};
    m_dc.DrawText(title, titleRect, DT_CENTER);
}

void CInfoPainter::DrawRatingsBox(int x0, int panelWidth, int topRow, int bottomRow)
{
    m_dc.SelectBrush(Brush{false, kRatingsColour});
    m_dc.SelectPen(kRatingsPen);
    // The frame spans x0 + 10 to x0 + 10 + panelWidth, so the box lies 10 inside it on both sides.
    m_dc.Rectangle({x0 + 20, Row(topRow), x0 + panelWidth, Row(bottomRow)});
}

void CInfoPainter::DrawBreaker(const CBreakerDeviceHeader& breaker, int x0, int panelWidth)
{
    DrawRatingsBox(x0, panelWidth, 16, 23);
    int x = x0 + 30;
    DrawLabelValue("Time to Break: ", Format("%.fmS", breaker.m_dTimeToBreak * 1000.0), x, Row(17));
    DrawLabelValue("Rated Current: ", Format("%.02fA", breaker.m_dRatedCurrent), x, Row(18));
    DrawLabelValue("Rated Operational Voltage: ", Format("%.00fV", breaker.m_dRatedVoltage), x, Row(19));
    DrawLabelValue("Maximum Number of Poles: ", Format("%d", breaker.m_nMaxPoles), x, Row(20));
    DrawLabelValue("Suitable for Isolation: ", YesNo(breaker.m_bIsolation != 0), x, Row(21));
    DrawCapacityTable(breaker, x0, panelWidth);
}

void CInfoPainter::DrawCapacityTable(const CBreakerDeviceHeader& breaker, int x0, int panelWidth)
{
    int rows = static_cast<int>(breaker.m_capacities.size());
    DrawRatingsBox(x0, panelWidth, 24, rows + 27);
    int tableWidth = panelWidth - 40;
    int column = tableWidth / 3;
    m_dc.SelectFont(BoldFont());
    int k = 0;
    for (const char* heading : {"U", "Icu", "Ics"}) {
        m_dc.MoveTo({x0 + 30 + k++ * column, Row(25)});
        WriteText(heading);
    }
    m_dc.SelectFont(NormalFont());
    constexpr int kFirstRowLine = 26;
    // Only rows in view are drawn, which keeps a long table cheap to paint. At a pitch of 16 with
    // 500 to 1100 in view, LineAt gives 30 and 68, so rows 4 to 42 are drawn if there are that
    // many. Clamping end to at least first leaves an empty loop when the table is out of view.
    const int first = std::clamp(LineAt(m_nVisibleTop) - kFirstRowLine, 0, rows);
    const int end = std::clamp(LineAt(m_nVisibleBottom) - kFirstRowLine + 1, first, rows);
    for (int i = first; i < end; ++i)
        DrawRatingRow(breaker.m_capacities[static_cast<size_t>(i)], x0 + 30, Row(i + kFirstRowLine), tableWidth);
}

// The line whose row holds the sheet's height y.
int CInfoPainter::LineAt(int y) const
{
    const int64_t above = int64_t{y} - Row(0);
    const int64_t pitch = std::max(m_nLineHeight, 1);
    return CRect::Saturated((above >= 0 ? above : above - pitch + 1) / pitch);
}

void CInfoPainter::DrawControlUnit(const CControlDeviceHeader& control, int x0, int panelWidth)
{
    bool inputCurrent = HasInputCurrent(control);
    DrawRatingsBox(x0, panelWidth, 17, inputCurrent ? 21 : 20);
    int row = 18;
    if (inputCurrent)
        DrawLabelValue("Input Current: ", Format("%.03fA", control.m_dInputCurrent), x0 + 30, Row(row++));
    // The stored flag says separate, so the answer is its inverse. The line moves up to 18 when
    // the input current is left out.
    DrawLabelValue("Part of Breaker: ", YesNo(control.m_bSeparate == 0), x0 + 30, Row(row));
}

void CInfoPainter::DrawSensor(const CSensorDeviceHeader& sensor, int x0, int panelWidth)
{
    DrawRatingsBox(x0, panelWidth, 16, 21);
    int x = x0 + 30;
    DrawLabelValue("Rated Output Current: ", Format("%.01fA", sensor.m_dRatedOutputCurrent), x, Row(17));
    DrawLabelValue("Rated Sense Current: ", Format("%.01fA", sensor.m_dRatedSenseCurrent), x, Row(18));
    DrawLabelValue("Part of Breaker: ", YesNo(sensor.m_bSeparate == 0), x, Row(19));
}

void CInfoPainter::DrawHeader(const CObject& header, const CDevice& record, int x0, int panelWidth)
{
    auto* breaker = dynamic_cast<const CBreakerDeviceHeader*>(&header);
    auto* control = dynamic_cast<const CControlDeviceHeader*>(&header);
    auto* sensor = dynamic_cast<const CSensorDeviceHeader*>(&header);
    // Sensor is the fallback, so callers pass only objects for which PanelLines gives a value, as
    // DrawPanels does.
    const char* title = breaker ? "Device" : control ? "Control Unit" : "Sensor";
    // A control unit's box keeps its full height when the input-current line is left out.
    int bottomRow = breaker ? static_cast<int>(breaker->m_capacities.size()) + 28 : 22;
    // The frame is drawn before the clip is set, as its right edge lies 10 beyond the clip.
    DrawPanelFrame(x0, panelWidth, bottomRow, title);
    // A long text stops where the panel's inner boxes end rather than run
    // under the next panel or off the sheet.
    m_dc.SetClipRect({x0 + 10, 10, x0 + panelWidth, Row(bottomRow)});
    DrawDeviceHeader(record, x0 + 30, 2 * m_nLineHeight + 10);
    if (breaker)
        DrawBreaker(*breaker, x0, panelWidth);
    else if (control)
        DrawControlUnit(*control, x0, panelWidth);
    else if (sensor)
        DrawSensor(*sensor, x0, panelWidth);
    m_dc.ClearClip();
}

void CInfoPainter::DrawPanels(const CDeviceInstance& device, const InfoSheetLayout& layout)
{
    // The panels change brush, pen, font and text colour, so the caller's are kept here and put
    // back at the end.
    Brush previousBrush = m_dc.GetBrush();
    Pen previousPen = m_dc.GetPen();
    Font previousFont = m_dc.GetFont();
    Colour previousColour = m_dc.GetTextColor();
    // Set before any panel is drawn, since DrawCapacityTable picks its rows from these.
    m_nVisibleTop = layout.visibleTop;
    m_nVisibleBottom = layout.visibleBottom;
    ForEachRecordObject(device, [&](int r, const CDevice& record, const CObject& object) {
        if (PanelLines(object))
            DrawHeader(object, record, r * (layout.panelWidth + kPanelGap), layout.panelWidth);
    });
    m_dc.SelectBrush(previousBrush);
    m_dc.SelectPen(previousPen);
    m_dc.SelectFont(previousFont);
    m_dc.SetTextColor(previousColour);
}
