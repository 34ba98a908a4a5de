/*
 * Checks the study list beside the graph and the page breaks of the printed device table. The
 * painter tests share a fixture whose Paint() calculates the layout and draws the list into a
 * recording context, so that text, shapes and colours can be compared as data. Hit testing and the
 * insert mark reuse that calculated layout. The table tests need no drawing: they pass a paper
 * size to PaginateDeviceTable and compare the line counts and page starts it returns.
 */
#include "testsupport/TestDevices.h"

#include "study/CableInstance.h"
#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "testsupport/RecordingDC.h"
#include "views/StudyList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Kind = DrawnPrimitive::Kind;
using test_devices::AddKeypad;
using test_devices::MakeDevice;

// Holds a three-row study: the source in row 0, a fuse with warnings in row 1 and a cable in row
// 2. Tests change doc or device before calling Paint().
class StudyListPainter : public testing::Test {
protected:
    StudyListPainter() : doc(&combos)
    {
        doc.m_items.Add(std::make_shared<CSourceInstance>());
        device = MakeDevice("Device 1", CDevice::kindFuse, true, {});
        // Three warning bits are set, and the painted list shows a note for each below the rows.
        device->m_nWarnings = 1 | 2 | 4;
        doc.m_items.Add(device);
        doc.m_items.Add(std::make_shared<CCableInstance>());
    }
    std::unique_ptr<CRecordingDC> Paint(int width, int height)
    {
        auto dc = std::make_unique<CRecordingDC>(DeviceCaps{96, 96, width, height, false});
        AxisSettings settings;
        // The layout has to be calculated before the list is built on it. It stays in the fixture,
        // so a test can make its own CStudyList after Paint() and get the same geometry.
        layout.Calculate(*dc, 1.0, settings, 0);
        CStudyList(doc, layout, 0, true).Draw(*dc);
        return dc;
    }

    // combos is declared before doc because doc's constructor receives its address; members are
    // built in this order and destroyed in reverse.
    CStudyCombos combos;
    CMainDoc doc;
    std::shared_ptr<CDeviceInstance> device;
    CGraphLayout layout;
};

TEST_F(StudyListPainter, RowsWithWarningsAndNotes)
{
    auto dc = Paint(1000, 600); // plot right 591, rows from x 601, y 31
    auto texts = dc->Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Device 1 - 400V"), texts.end());
    // The notes are the last three texts drawn, after those of the rows.
    std::vector<std::string> notes(texts.end() - 3, texts.end());
    EXPECT_EQ(notes, (std::vector<std::string>{"Applied Voltage Exceeds Operational Voltage.",
                                               "No Earth Fault Protection. Overcurrent Protection is Operational.",
                                               "Pscc Exceeds Fault Capacity."}));
    // Three icons in the device's row (top 65) and one beside each note.
    auto icons = dc->OfKind(Kind::Polygon);
    ASSERT_EQ(icons.size(), 4u); // the rectangles of bit 2 are not polygons
    EXPECT_EQ(icons[0].points[0], (CPoint{627, 95}));
    auto noteTexts = dc->OfKind(Kind::Text);
    const DrawnPrimitive& firstNote = noteTexts[noteTexts.size() - 3];
    // Rows are 34 high from y 31, so the notes start below the third row at 31 + 102 = 133.
    EXPECT_EQ(firstNote.rect.top, 31 + 3 * 34);
    EXPECT_EQ(firstNote.font.weight, 700);
    auto fills = dc->OfKind(Kind::FillRect);
    EXPECT_EQ(fills.back().colour, (Colour{191, 255, 191}));
}

TEST_F(StudyListPainter, SelectedDeviceIsHighlighted)
{
    doc.m_nSelected = 1;
    auto dc = Paint(1000, 600);
    auto fills = dc->OfKind(Kind::FillRect);
    // Row 1 spans y 65 to 99, and the highlight stays 2 inside it at top and bottom: 67 to 97.
    EXPECT_EQ(fills[0].rect, (CRect{645, 67, 991, 97}));
    EXPECT_EQ(fills[0].colour, (Colour{255, 255, 191}));
}

TEST_F(StudyListPainter, NoListWhenTheRightMarginIsNarrow)
{
    // One pixel of width decides: at 620 nothing at all is recorded, at 621 the list appears.
    EXPECT_TRUE(Paint(620, 600)->Primitives().empty());
    EXPECT_FALSE(Paint(621, 600)->Primitives().empty());
}

TEST_F(StudyListPainter, RowHitsAndDrops)
{
    // Called only for the layout it calculates; the recorded drawing is dropped.
    Paint(1000, 600);
    CStudyList list(doc, layout, 0, true);
    EXPECT_EQ(list.LegendRowFromPoint({700, 31}), 0);
    EXPECT_EQ(list.LegendRowFromPoint({700, 31 + 34}), 1);
    // With three rows, y 133 is the first position below the last one.
    EXPECT_EQ(list.LegendRowFromPoint({700, 31 + 3 * 34}), -1);
    // Rows start at x 601, so x 600 misses by one pixel although the height fits row 0.
    EXPECT_EQ(list.LegendRowFromPoint({600, 40}), -1);
    EXPECT_EQ(CStudyList(doc, layout, 3, true).LegendRowFromPoint({700, 40}), -1);

    // In turn: a real move, a drop on the item itself, a drop on the row it already follows, and a
    // drop outside the rows.
    struct { int row, drag; bool allowed; } drops[] = {{0, 2, true}, {2, 2, false}, {1, 2, false}, {-1, 1, false}};
    for (auto d : drops)
        EXPECT_EQ(CStudyList::CanDropAt(doc, d.row, d.drag), d.allowed) << d.row;
    doc.m_bLocked = 1;
    EXPECT_FALSE(CStudyList::CanDropAt(doc, 0, 2));
    doc.m_bLocked = 0;
    doc.m_items.RemoveAt(2);
    EXPECT_FALSE(CStudyList::CanDropAt(doc, 0, 1));
}

TEST_F(StudyListPainter, InsertMarkBelowTheDropRow)
{
    Paint(1000, 600);
    CRecordingDC dc;
    CStudyList(doc, layout, 0, true).DrawInsertMark(dc, 1);
    auto outline = dc.OfKind(Kind::Polyline);
    ASSERT_EQ(outline.size(), 1u);
    // The mark sits on the lower edge of row 1, at 31 + 68 = 99, where the dropped item would go
    // in.
    int y = 31 + 2 * 34;
    EXPECT_EQ(outline[0].points.front(), (CPoint{594, y + 4}));
    EXPECT_EQ(outline[0].points[3], (CPoint{990, y - 1}));
    EXPECT_EQ(dc.OfKind(Kind::Line)[0].points, (std::vector<CPoint>{{601, y}, {990, y}}));
}

TEST(SettingLines, GroupsAndLongestGroup)
{
    auto device = MakeDevice("D", CDevice::kindMccb, true, {});
    // Without settings both the number of groups and the longest group are zero.
    EXPECT_EQ(CStudyList::CountSettingLines(*device, 1), (std::pair{0, 0}));
    AddKeypad(*device, {false, false, true, false});
    EXPECT_EQ(CStudyList::CountSettingLines(*device, 1), (std::pair{2, 3}));
    // The keypad counts under 1 only; asking for 2 still finds nothing.
    EXPECT_EQ(CStudyList::CountSettingLines(*device, 2), (std::pair{0, 0}));
}

TEST(DeviceTable, PaginatesBlocksOfLinesPlusTwo)
{
    // A4 portrait at 600 dpi: 55 lines on the first page, 60 after.
    CStudyCombos combos;
    CMainDoc doc(&combos);
    for (int i = 0; i < 5; ++i) {
        auto device = MakeDevice("D" + std::to_string(i), CDevice::kindMccb, true, {});
        // Each device needs 20 + 2 = 22 lines. Two take 44, while a third would make 66 and
        // overflow both the 55 lines of the first page and the 60 of the next, so the pages break
        // after every second item.
        AddKeypad(*device, std::vector<bool>(20, true));
        doc.m_items.Add(device);
    }
    doc.m_items.Add(std::make_shared<CCableInstance>());
    CRecordingDC paper(DeviceCaps{600, 600, 4791, 6849, true});
    DeviceTablePages pages = CStudyList::PaginateDeviceTable(doc, paper);
    EXPECT_EQ(pages.lineHeight, 120);
    EXPECT_EQ(pages.headerHeight, 104);
    EXPECT_EQ(pages.linesFirstPage, 55);
    EXPECT_EQ(pages.linesPerPage, 60);
    EXPECT_EQ(pages.pages, 3);
    // The list has one entry more than there are pages. Page i holds the items from entry i up to
    // entry i + 1, and the last entry is the item count, here 6.
    EXPECT_EQ(pages.pageStarts, (std::vector<int>{0, 2, 4, 6}));

    doc.m_bPrintNotes = 1;
    doc.m_strNotes = "Site survey";
    pages = CStudyList::PaginateDeviceTable(doc, paper);
    // A one-line note costs two lines, which come off the first page only: 55 - 2 = 53.
    EXPECT_EQ(pages.notesLines, 2);
    EXPECT_EQ(pages.linesFirstPage, 53);
}

TEST(DeviceTable, FirstBlockLongerThanTheFirstPageStartsOnTheNext)
{
    // 56 lines do not fit the 55 of the first page but do fit the 60 after it.
    CStudyCombos combos;
    CMainDoc doc(&combos);
    auto device = MakeDevice("Long", CDevice::kindMccb, true, {});
    AddKeypad(*device, std::vector<bool>(56, true));
    doc.m_items.Add(device);
    CRecordingDC paper(DeviceCaps{600, 600, 4791, 6849, true});
    DeviceTablePages pages = CStudyList::PaginateDeviceTable(doc, paper);
    EXPECT_EQ(pages.pages, 2);
    // The first two starts are equal, so page one holds no device; the block is on page two, and 1
    // closes the list.
    EXPECT_EQ(pages.pageStarts, (std::vector<int>{0, 0, 1}));
}

TEST(DeviceTable, OversizedBlockStaysOnItsPage)
{
    CStudyCombos combos;
    CMainDoc doc(&combos);
    auto device = MakeDevice("Big", CDevice::kindMccb, true, {});
    AddKeypad(*device, {true});
    doc.m_items.Add(device);
    CRecordingDC tiny(DeviceCaps{600, 600, 4791, 900, true}); // no line fits
    DeviceTablePages pages = CStudyList::PaginateDeviceTable(doc, tiny);
    // A block that fits on no page must not be pushed on to the next one, or the page breaks would
    // never come to an end.
    EXPECT_EQ(pages.pages, 1);
    EXPECT_EQ(pages.pageStarts, (std::vector<int>{0, 1}));
    CStudyCombos none;
    CMainDoc empty(&none);
    // A study without items still gives one page, with nothing on it.
    EXPECT_EQ(CStudyList::PaginateDeviceTable(empty, tiny).pageStarts, (std::vector<int>{0, 0}));
}

} // namespace
