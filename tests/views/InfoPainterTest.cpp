/*
 * Checks the sheet that CInfoPainter draws for a device: its panels, header lines, capacity table
 * and picture. Measure first turns the device, a line height and the pane's width into an
 * InfoSheetLayout, which DrawPanels then follows and PlacePicture extends. Most tests draw into a
 * CRecordingDC and look up the recorded texts and boxes, so they compare exact positions, fonts
 * and colours without rendering. The last test paints into a real image to check that long texts
 * are clipped.
 */
#include "library/BreakerDeviceHeader.h"
#include "library/ControlDeviceHeader.h"
#include "library/Device.h"
#include "library/SensorDeviceHeader.h"
#include "study/DeviceInstance.h"
#include "testsupport/RecordingDC.h"
#include "views/InfoPainter.h"
#include "views/PainterDC.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <memory>

namespace {

using Kind = DrawnPrimitive::Kind;

constexpr int L = 16;

// Every record shares the same fixed fields and date; only the name and the kind vary, and the
// panels come from the headers added later.
std::shared_ptr<CDevice> Record(const char* name, int32_t kind)
{
    return std::make_shared<CDevice>("Orvane", kind, "OAB", name, "Air breaker", "", "P-1", CDevice::usageLv,
                                     "Test", CDevice::createdByManufacturer, COleDateTime(2024, 3, 5, 14, 7, 0), "",
                                     3);
}

// A breaker with three capacity rows, a control unit without input current
// that names a picture, and a sensor: the three panels a device can have.
std::shared_ptr<CDeviceInstance> ThreePanelDevice()
{
    auto breaker = Record("OAB 16", CDevice::kindAcb);
    auto header = std::make_shared<CBreakerDeviceHeader>(false, 0.03, 1600.0, 690.0, 4, true, false);
    header->AddCapacity(230.0, 100000.0, 80000.0);
    header->AddCapacity(440.0, 65000.0, 65000.0);
    header->AddCapacity(690.0, 50250.0, 50000.0);
    breaker->AddObject(header);
    auto control = Record("OEU LSIG", CDevice::kindElectronic);
    control->AddObject(std::make_shared<CControlDeviceHeader>(true, 0.0, "", "oeu.bmp"));
    auto sensor = Record("OAS 800", CDevice::kindCurrentTransformer);
    sensor->AddObject(std::make_shared<CSensorDeviceHeader>(false, 800.0, 1.0));
    auto device = std::make_shared<CDeviceInstance>();
    // The order of adding is the order of the columns: breaker on the left, control unit in the
    // middle, sensor on the right.
    for (const auto& record : {breaker, control, sensor})
        device->AddDevice(record);
    return device;
}

// The last drawing of a text.
const DrawnPrimitive* TextAt(const CRecordingDC& dc, const std::string& text)
{
    // Searches from the end and skips DT_CALCRECT entries, which only measure a text. The result
    // points into the recording, so the dc must outlive it and not be drawn on meanwhile.
    const auto& all = dc.Primitives();
    auto it = std::find_if(all.rbegin(), all.rend(), [&](const DrawnPrimitive& p) {
        return p.kind == Kind::Text && p.text == text && !(p.flags & DT_CALCRECT);
    });
    return it == all.rend() ? nullptr : &*it;
}

// The values drawn straight after each drawing of a label.
std::vector<std::string> ValuesAfter(const CRecordingDC& dc, const std::string& label)
{
    std::vector<std::string> texts = dc.Texts();
    std::vector<std::string> values;
    // Stops one short of the end, so a label drawn last yields no value and an empty recording is
    // not read.
    for (size_t i = 0; i + 1 < texts.size(); ++i)
        if (texts[i] == label)
            values.push_back(texts[i + 1]);
    return values;
}

std::string ValueAfter(const CRecordingDC& dc, const std::string& label)
{
    std::vector<std::string> values = ValuesAfter(dc, label);
    // The marker sets a label that was not drawn apart from one whose value is an empty text.
    return values.empty() ? "<none>" : values.front();
}

// The top edges in drawing order, for a label that appears in several panels.
std::vector<int> TopsOf(const CRecordingDC& dc, const std::string& text)
{
    std::vector<int> tops;
    for (const DrawnPrimitive& p : dc.OfKind(Kind::Text))
        if (p.text == text)
            tops.push_back(p.rect.top);
    return tops;
}

TEST(InfoPainter, MeasuresOnePanelPerHeaderAndSharesTheWidth)
{
    auto device = ThreePanelDevice();
    InfoSheetLayout layout = CInfoPainter::Measure(*device, L, 500);
    EXPECT_EQ(layout.width, 775); // a narrow pane scrolls sideways instead
    EXPECT_EQ(layout.panelCount, 3);
    // Three panels leave four gaps of 10 pixels, counting both outer margins: (775 - 40) / 3 =
    // 245.
    EXPECT_EQ(layout.panelWidth, (775 - 30 - 10) / 3);
    // The breaker is the tallest: 28 fixed lines and one for each of its three capacities, so 31 *
    // 16 + 20 = 516.
    EXPECT_EQ(layout.tallestPanel, (3 + 28) * L + 20);
    EXPECT_EQ(layout.shortestPanel, 21 * L + 20); // the control unit has no input-current line
    EXPECT_TRUE(layout.hasBreaker);
    EXPECT_EQ(layout.pictureManufacturer, "Orvane");
    EXPECT_EQ(layout.pictureFile, "oeu.bmp");
    EXPECT_EQ(layout.ScrollHeight(), (3 + 28) * L + 30);
    // A pane wider than the minimum is shared out in full: 1170 / 3 = 390 for each panel.
    EXPECT_EQ(CInfoPainter::Measure(*device, L, 1210).panelWidth, (1210 - 40) / 3);
}

TEST(InfoPainter, ARecordWithoutHeadersHasNoPanelAndNothingToDivide)
{
    auto device = std::make_shared<CDeviceInstance>();
    device->AddDevice(Record("Bare", CDevice::kindFuse));
    InfoSheetLayout layout = CInfoPainter::Measure(*device, L, 900);
    EXPECT_EQ(layout.panelCount, 0);
    // With no panel only the margin of 10 is left. The panel width must not be worked out here, as
    // that would divide by a count of zero.
    EXPECT_EQ(layout.ScrollHeight(), 10);
    CRecordingDC dc;
    CInfoPainter(dc, L).DrawPanels(*device, layout);
    EXPECT_TRUE(dc.Primitives().empty());
}

TEST(InfoPainter, DrawsEachPanelInItsRecordsColumn)
{
    auto device = ThreePanelDevice();
    InfoSheetLayout layout = CInfoPainter::Measure(*device, L, 775);
    CRecordingDC dc;
    CInfoPainter(dc, L).DrawPanels(*device, layout);
    // At this width w is 245, so the first panel runs from 10 to 255 and the boxes inside it from
    // 20 to 245, ten pixels in on either side.
    int w = layout.panelWidth;
    auto boxes = dc.OfKind(Kind::Rectangle);
    // Breaker: panel, ratings, capacity table; control unit and sensor: panel and ratings.
    ASSERT_EQ(boxes.size(), 7u);
    EXPECT_EQ(boxes[0].rect, (CRect{10, 10, 10 + w, 31 * L + 10}));
    EXPECT_EQ(boxes[0].brush.colour, CInfoPainter::kPanelColour);
    EXPECT_EQ(boxes[0].pen.colour, kBlack);
    EXPECT_EQ(boxes[1].rect, (CRect{20, 16 * L + 10, w, 23 * L + 10}));
    EXPECT_EQ(boxes[1].brush.colour, CInfoPainter::kRatingsColour);
    EXPECT_EQ(boxes[1].pen.colour, CInfoPainter::kRatingsColour);
    EXPECT_EQ(boxes[2].rect, (CRect{20, 24 * L + 10, w, 30 * L + 10}));
    // The distance from one column to the next, 255: a panel's width and the gap of 10.
    int x1 = w + 10;
    EXPECT_EQ(boxes[3].rect, (CRect{x1 + 10, 10, x1 + 10 + w, 22 * L + 10}));
    EXPECT_EQ(boxes[4].rect, (CRect{x1 + 20, 17 * L + 10, x1 + w, 20 * L + 10}));
    // Boxes 5 and 6 belong to the sensor, whose column is two steps of x1 to the right.
    EXPECT_EQ(boxes[6].rect, (CRect{2 * x1 + 20, 16 * L + 10, 2 * x1 + w, 21 * L + 10}));

    const DrawnPrimitive* title = TextAt(dc, "Control Unit");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rect, (CRect{x1 + 10, 15, x1 + w, 2 * L + 5}));
    EXPECT_EQ(title->flags, DT_CENTER);
    EXPECT_EQ(title->font, CInfoPainter::TitleFont());
    EXPECT_NE(TextAt(dc, "Device"), nullptr);
    EXPECT_NE(TextAt(dc, "Sensor"), nullptr);
}

TEST(InfoPainter, HeaderLinesOfEachKind)
{
    auto device = ThreePanelDevice();
    CRecordingDC dc;
    CInfoPainter(dc, L).DrawPanels(*device, CInfoPainter::Measure(*device, L, 775));
    struct Line {
        const char* label;
        const char* value;
    };
    // The header holds plain numbers, and the sheet adds units and decimals: a time to break of
    // 0.03 shows as 30mS.
    for (auto [label, value] : {Line{"Time to Break: ", "30mS"}, {"Rated Current: ", "1600.00A"},
                                {"Rated Operational Voltage: ", "690V"}, {"Maximum Number of Poles: ", "4"},
                                {"Suitable for Isolation: ", "Yes"}, {"Rated Output Current: ", "1.0A"},
                                {"Rated Sense Current: ", "800.0A"}}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(ValueAfter(dc, label), value);
    }
    // The control unit's input current is 0.0, which leaves the whole line out instead of showing
    // a zero.
    EXPECT_EQ(TextAt(dc, "Input Current: "), nullptr);
    // The control unit is separate, the sensor part of the breaker.
    EXPECT_EQ(ValuesAfter(dc, "Part of Breaker: "), (std::vector<std::string>{"No", "Yes"}));
    // Without an input current the control unit's line moves up to 18, while the sensor has its
    // own on 19.
    EXPECT_EQ(TopsOf(dc, "Part of Breaker: "), (std::vector<int>{18 * L + 10, 19 * L + 10}));
}

TEST(InfoPainter, AControlUnitWithInputCurrentShowsItAboveThePartOfBreakerLine)
{
    auto device = std::make_shared<CDeviceInstance>();
    auto control = Record("OEU", CDevice::kindElectronic);
    control->AddObject(std::make_shared<CControlDeviceHeader>(false, 1.0, "", ""));
    device->AddDevice(control);
    InfoSheetLayout layout = CInfoPainter::Measure(*device, L, 775);
    // One line more than the 21 of a control unit without input current: 22 * 16 + 20 = 372.
    EXPECT_EQ(layout.tallestPanel, 22 * L + 20);
    EXPECT_TRUE(layout.pictureFile.empty());
    CRecordingDC dc;
    CInfoPainter(dc, L).DrawPanels(*device, layout);
    EXPECT_EQ(ValueAfter(dc, "Input Current: "), "1.000A");
    EXPECT_EQ(TextAt(dc, "Input Current: ")->rect.top, 18 * L + 10);
    EXPECT_EQ(TextAt(dc, "Part of Breaker: ")->rect.top, 19 * L + 10);
    EXPECT_EQ(dc.OfKind(Kind::Rectangle)[1].rect.bottom, 21 * L + 10);
}

TEST(InfoPainter, CapacityTableHasItsHeadingsAndARowPerCapacity)
{
    auto device = ThreePanelDevice();
    InfoSheetLayout layout = CInfoPainter::Measure(*device, L, 775);
    CRecordingDC dc;
    CInfoPainter(dc, L).DrawPanels(*device, layout);
    // The table's columns share the panel's width less 40: (245 - 40) / 3 = 68, so they start at
    // 30, 98 and 166.
    int column = (layout.panelWidth - 40) / 3;
    struct Cell {
        const char* text;
        int x;
        int line;
    };
    // 50250 A is exactly 50.25 kA and must show as 50.3kA, so a half rounds up and not to the even
    // digit. The 440 V row has the same value in both of its current columns, and TextAt would
    // find only the later one.
    for (auto [text, x, line] : {Cell{"U", 30, 25}, {"Icu", 30 + column, 25}, {"Ics", 30 + 2 * column, 25},
                                 {"230V", 30, 26}, {"100.0kA", 30 + column, 26}, {"80.0kA", 30 + 2 * column, 26},
                                 {"440V", 30, 27}, {"690V", 30, 28}, {"50.3kA", 30 + column, 28}}) {
        SCOPED_TRACE(text);
        const DrawnPrimitive* cell = TextAt(dc, text);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->rect.left, x);
        EXPECT_EQ(cell->rect.top, line * L + 10);
    }
    EXPECT_EQ(TextAt(dc, "Icu")->font, CInfoPainter::BoldFont());
    EXPECT_EQ(TextAt(dc, "230V")->colour, kBlack);
    EXPECT_EQ(TextAt(dc, "100.0kA")->colour, CInfoPainter::kValueColour);
    EXPECT_EQ(TextAt(dc, "100.0kA")->font, CInfoPainter::NormalFont());
}

// A capacity table may hold any number of rows, and every paint draws the
// sheet: only the rows the view shows are drawn.
TEST(InfoPainter, OnlyTheCapacityRowsInViewAreDrawn)
{
    auto breaker = Record("OAB 16", CDevice::kindAcb);
    auto header = std::make_shared<CBreakerDeviceHeader>(false, 0.03, 1600.0, 690.0, 4, true, false);
    // The voltages run from 100000 to 199999, so every row's text has the same length and names
    // its row: 105000V is row 5000.
    constexpr int kRows = 100000;
    for (int i = 0; i < kRows; ++i)
        header->AddCapacity(kRows + i, 1000.0, 1000.0); // "100000V" on
    breaker->AddObject(header);
    auto device = std::make_shared<CDeviceInstance>();
    device->AddDevice(breaker);
    InfoSheetLayout layout = CInfoPainter::Measure(*device, L, 775);
    // Draws the sheet with another visible band and returns the voltages drawn. The rest of the
    // layout stays as measured.
    auto drawnRows = [&](int top, int bottom) {
        layout.visibleTop = top;
        layout.visibleBottom = bottom;
        CRecordingDC dc;
        CInfoPainter(dc, L).DrawPanels(*device, layout);
        std::vector<std::string> rows;
        // Six digits and a V make seven characters, which tells the rows apart from the rated 690V
        // and the other texts.
        for (const std::string& text : dc.Texts())
            if (text.size() == 7 && text.back() == 'V')
                rows.push_back(text);
        return rows;
    };
    const int firstRowTop = 26 * L + 10;
    // The band ends one pixel into the first row, which is enough for it to be drawn, while the
    // second is still out of view.
    EXPECT_EQ(drawnRows(0, firstRowTop + 1), (std::vector<std::string>{"100000V"}));
    // The band starts at 80427, one pixel into row 5000, and ends at 80443, one pixel into row
    // 5001. Rows that show only in part are drawn too.
    EXPECT_EQ(drawnRows(firstRowTop + 5000 * L + 1, firstRowTop + 5001 * L + 1),
              (std::vector<std::string>{"105000V", "105001V"}));
    // The band starts where the last row ends, so nothing is drawn, and a bottom at the largest
    // int must not upset the range of rows.
    EXPECT_EQ(drawnRows(firstRowTop + kRows * L, std::numeric_limits<int>::max()), std::vector<std::string>{});
}

TEST(InfoPainter, LabelInBoldAndValueInColourStraightAfterIt)
{
    CRecordingDC dc;
    CInfoPainter painter(dc, L);
    painter.DrawLabelValue("Name: ", "OAB 16", 40, 50);
    const DrawnPrimitive* label = TextAt(dc, "Name: ");
    const DrawnPrimitive* value = TextAt(dc, "OAB 16");
    ASSERT_TRUE(label && value);
    EXPECT_EQ(label->rect.left, 40);
    EXPECT_EQ(label->rect.top, 50);
    EXPECT_EQ(label->font, CInfoPainter::BoldFont());
    EXPECT_EQ(label->colour, kBlack);
    // The value starts at the right edge of the label's rectangle, so its place depends on the
    // label's width in the bold font.
    EXPECT_EQ(value->rect.left, label->rect.right);
    EXPECT_EQ(value->rect.top, 50);
    EXPECT_EQ(value->font, CInfoPainter::NormalFont());
    EXPECT_EQ(value->colour, CInfoPainter::kValueColour);
    // The text colour is black again afterwards, so the value's colour does not leak into what is
    // drawn next.
    EXPECT_EQ(dc.GetTextColor(), kBlack);
}

TEST(InfoPainter, DeviceHeaderLines)
{
    struct Case {
        int32_t kind;
        int32_t usage;
        int32_t status;
        const char* kindText;
        const char* usageText;
        const char* statusText;
    };
    // The usage is a set of bits: 1 gives LV, 6 gives MV and HV, and 7 gives all three, each
    // followed by a space. Kinds 21 and -1 and statuses 3 and -1 have no name and must give an
    // empty text, not a read outside a table.
    for (auto c : {Case{0, 1, 0, "ACB", "LV ", "Created by Zelmar"},
                   {20, 7, 2, "MCP", "LV MV HV ", "Created by User"},
                   {21, 6, 3, "", "MV HV ", ""},
                   {-1, 0, -1, "", "", ""}}) {
        SCOPED_TRACE(c.kind);
        CDevice record("Orvane", c.kind, "OAB", "OAB 16", "Frame 1600 A", "Demo", "P-16", c.usage, "Tester",
                       c.status, COleDateTime(2024, 3, 5, 14, 7, 0), "OAB 20", 12);
        CRecordingDC dc;
        CInfoPainter(dc, L).DrawDeviceHeader(record, 30, 42);
        EXPECT_EQ(ValueAfter(dc, "Device Type: "), c.kindText);
        EXPECT_EQ(ValueAfter(dc, "Device Usage: "), c.usageText);
        EXPECT_EQ(ValueAfter(dc, "Create Status: "), c.statusText);
        // The day comes first: 5 March 2024.
        EXPECT_EQ(ValueAfter(dc, "Created On: "), "05/03/2024 14:07");
        EXPECT_EQ(ValueAfter(dc, "Version: "), "12");
        EXPECT_EQ(ValueAfter(dc, "Replaced By: "), "OAB 20");
        EXPECT_EQ(TextAt(dc, "Family: ")->rect.top, 42);
        // Version is twelve lines below Family, so at 42 + 12 * 16 = 234.
        EXPECT_EQ(TextAt(dc, "Version: ")->rect.top, 42 + 12 * L);
    }
}

TEST(InfoPainter, PicturePlacement)
{
    struct Case {
        const char* name;
        int panelCount;
        bool breaker;
        int pictureWidth;
        int pictureHeight;
        CRect expected;
    };
    // Client 800 x 300: the picture may take 780 x 280. Panels 500 and 300 high.
    for (const Case& c : {
             // Every picture ends 10 pixels short of the right edge, at 790. The first fits below
             // the shorter panels. The second, 400 wide, exceeds the one panel of 385 beside the
             // breaker and so goes below the tallest at 500. Without a breaker the same picture
             // stays at 300. The last is limited by its height: 1500 shrinks to 280, and 2000 to
             // 373.
             Case{"own size below the shortest panel", 3, true, 100, 80, {690, 300, 790, 380}},
             Case{"wider than the panels beside the breaker", 2, true, 400, 80, {390, 500, 790, 580}},
             Case{"no breaker to cover", 2, false, 400, 80, {390, 300, 790, 380}},
             Case{"shrunk keeping its proportions", 3, true, 2000, 1500, {790 - 373, 300, 790, 580}},
         }) {
        SCOPED_TRACE(c.name);
        InfoSheetLayout layout;
        layout.width = 800;
        layout.panelCount = c.panelCount;
        // The same division as in Measure: 253 for three panels and 385 for two.
        layout.panelWidth = (800 - 10 * c.panelCount - 10) / c.panelCount;
        layout.hasBreaker = c.breaker;
        layout.tallestPanel = 500;
        layout.shortestPanel = 300;
        CInfoPainter::PlacePicture(layout, 800, 300, c.pictureWidth, c.pictureHeight);
        EXPECT_EQ(layout.pictureRect, c.expected);
        // Placing the picture moves shortestPanel down to the picture's bottom edge, 380 in the
        // first case.
        EXPECT_EQ(layout.shortestPanel, c.expected.bottom);
    }
}

TEST(InfoPainter, APaneTooSmallForAnyPictureGivesAnEmptyPlace)
{
    InfoSheetLayout layout;
    layout.width = 775;
    // The margins take 20 pixels, more than the pane has, so the room is negative. The result must
    // be an empty rectangle and not one turned inside out.
    CInfoPainter::PlacePicture(layout, 10, 10, 40, 28);
    EXPECT_TRUE(layout.pictureRect.IsEmpty());
}

// A description longer than its panel is cut at the panel's inner edge: the
// gaps between the panels and the margin right of the last stay blank.
TEST(InfoPainter, LongTextsStayInsideTheirPanels)
{
    std::shared_ptr<CDeviceInstance> device = ThreePanelDevice();
    // Records 0 and 2 are the breaker and the sensor, so the long texts are in the first and the
    // last panel. The last has only the sheet's margin to its right.
    device->GetDevice(0)->m_strDescription = std::string(200, 'W');
    device->GetDevice(2)->m_strComments = std::string(200, 'W');
    QImage image(900, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CPainterDC dc(painter, DeviceCaps{96, 96, 900, 700, false});
    // A real font is used here, so the line height is measured on the dc instead of taken from L.
    InfoSheetLayout layout = CInfoPainter::Measure(*device, CInfoPainter::MeasureLineHeight(dc), 900);
    CInfoPainter(dc, CInfoPainter::MeasureLineHeight(dc)).DrawPanels(*device, layout);
    // Ends painting on the image before its pixels are read.
    painter.end();
    // Panels start at 10, so each gap begins at a multiple of the pitch and its middle is 5
    // further on. With a width of 900 the pitch is 296, and the columns checked are 301, 597 and
    // 893.
    const int pitch = layout.panelWidth + 10;
    for (int x : {pitch + 5, 2 * pitch + 5, 3 * pitch + 5}) {
        int inked = 0;
        // Covers the full height, so a single pixel of ink anywhere in the gap fails the check.
        for (int y = 0; y < image.height(); ++y)
            inked += image.pixel(x, y) != QColor(Qt::white).rgb();
        EXPECT_EQ(inked, 0) << "x " << x;
    }
}

} // namespace
