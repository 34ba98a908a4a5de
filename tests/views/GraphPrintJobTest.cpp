/*
 * Runs the print job and its page classes against a recording target, then compares the recorded
 * texts, lines, fills, fonts and rectangles with exact values. The job fixture fills a study,
 * prints it on simulated A4 and keeps the recorded pages together with the job's report page count
 * and failed devices. Report pages come first, then the graph, then the diagram pages, and the
 * tests find a page by that position. Diagram pages carry a second, scaled recording whose
 * coordinates are in diagram units, not pixels. Later tests mostly call the report and diagram
 * classes directly, without a job.
 */
#include "formula/FormulaReporter.h"
#include "library/Keypad.h"
#include "library/ValueList.h"
#include "library/Variable.h"
#include "study/AdjustSettingsMode.h"
#include "study/CableInstance.h"
#include "study/MainDoc.h"
#include "study/SourceInstance.h"
#include "study/StudyCombos.h"
#include "testsupport/RecordingPrintTarget.h"
#include "testsupport/TestDevices.h"
#include "views/DiagramPage.h"
#include "views/GraphPrintJob.h"
#include "views/ReportPage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Kind = DrawnPrimitive::Kind;
using test_devices::AddKeypad;
using test_devices::MakeDevice;

// A4 at 600 dpi, printable area.
const DeviceCaps kA4{600, 600, 4791, 6849, true};

// Compares whole strings, so a title and its "(continued)" form are told apart.
bool HasText(const CRecordingDC& dc, const std::string& text)
{
    auto texts = dc.Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Returns the first match in drawing order, or null. The pointer leads into the recording and is
// valid only while the dc lives.
const DrawnPrimitive* FindText(const CRecordingDC& dc, const std::string& text)
{
    for (const DrawnPrimitive& p : dc.Primitives())
        if (p.kind == Kind::Text && p.text == text)
            return &p;
    return nullptr;
}

std::shared_ptr<CKeypadEntry> ListEntry(const std::string& caption, std::vector<std::vector<double>> datasets)
{
    auto entry = std::make_shared<CKeypadEntry>(caption, caption + "V", caption + "P");
    entry->m_nMask = 0x101;
    entry->m_nDecimals = 1;
    // Each inner vector becomes a dataset of its own, so {{10.0}, {20.0, 30.0}} gives two
    // datasets, with one value and two.
    for (auto& values : datasets) {
        auto list = std::make_shared<CValueList>();
        list->m_values = values;
        entry->AddDataset()->Add(list);
    }
    return entry;
}

class PrintJob : public testing::Test {
protected:
    PrintJob() : doc(&combos) { doc.SetTitle("Plant room.sel"); }

    // References start again at D1 on each call, so a second call on the same study would repeat
    // them.
    void AddDevices(int count, int settingLines)
    {
        for (int i = 0; i < count; ++i) {
            auto device = MakeDevice("D" + std::to_string(i + 1), CDevice::kindMccb, true, {});
            AddKeypad(*device, std::vector<bool>(settingLines, true));
            doc.m_items.Add(device);
        }
    }
    void AddCables(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto cable = std::make_shared<CCableInstance>();
            cable->m_strReference = "C" + std::to_string(i + 1);
            cable->m_strConductor = "Cu";
            doc.m_items.Add(cable);
        }
    }
    // Each call replaces target, so pages held by reference from an earlier call are gone after
    // the next one. The date is fixed so that the printed time can be compared exactly. The job is
    // local, so its results are copied to members before returning.
    const CRecordingPrintTarget& Print(bool colour = true)
    {
        target = std::make_unique<CRecordingPrintTarget>(kA4, colour);
        CGraphPrintJob job(doc, PrintProgramInfo{"Selvane", "1.2.3"});
        job.Prepare(COleDateTime(2026, 12, 31, 9, 5, 7));
        EXPECT_TRUE(job.Run(*target));
        reportPages = job.ReportPages();
        failed = job.FailedDevices();
        return *target;
    }

    CStudyCombos combos;
    CMainDoc doc;
    std::unique_ptr<CRecordingPrintTarget> target;
    int reportPages = 0;
    std::vector<std::shared_ptr<CDeviceInstance>> failed;
};

// At two device blocks a page, D1 and D2 go on page 1, D3 and D4 on page 2, and D5 on page 3. The
// graph is page 4, and the 40 items fill diagram pages 5 and 6.
TEST_F(PrintJob, FortyItemsPrintReportGraphAndTwoDiagramPages)
{
    AddDevices(5, 20); // two blocks of 22 rows a page: three report pages
    AddCables(35);
    const auto& pages = Print().Pages();
    ASSERT_EQ(reportPages, 3);
    ASSERT_EQ(pages.size(), 6u);
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].orientation, i == 3 ? PageOrientation::Landscape : PageOrientation::Portrait) << i;
        const CRecordingDC& dc = *pages[i].dc;
        const DrawnPrimitive* footer = FindText(dc, "Page " + std::to_string(i + 1) + " of 6");
        ASSERT_NE(footer, nullptr) << i;
        int width = dc.GetCaps().horzRes;
        int height = dc.GetCaps().vertRes;
        // The footer box is the bottom 120 pixels, a fifth of an inch at 600 dpi. It is measured
        // from each page's own width and height, so it also fits the landscape page.
        EXPECT_EQ(footer->rect, (CRect{0, height - 120, width - 1, height - 1}));
        EXPECT_EQ(footer->flags, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT);
        EXPECT_EQ(footer->font, (Font{"Arial", 75, 700}));
        EXPECT_TRUE(HasText(dc, "31/12/2026 09:05:07"));
        EXPECT_TRUE(HasText(dc, "ZELMAR Selvane Version 1.2.3"));
    }
    // Report titles drop the extension of the study's title, while diagram titles keep it.
    EXPECT_TRUE(HasText(*pages[0].dc, "Plant room - Overcurrent Settings"));
    EXPECT_TRUE(HasText(*pages[1].dc, "Plant room - Overcurrent Settings (continued)"));
    EXPECT_TRUE(HasText(*pages[1].dc, "D3, Maker, Family"));
    EXPECT_FALSE(HasText(*pages[1].dc, "D5, Maker, Family"));
    EXPECT_TRUE(HasText(*pages[4].dc, "Plant room.sel - Overcurrent Analysis"));
    EXPECT_TRUE(HasText(*pages[5].dc, "Plant room.sel - Overcurrent Analysis (continued)"));
    // 36 items, then the last 4.
    ASSERT_TRUE(pages[4].scaled && pages[5].scaled);
    // The first diagram page takes D1 to D5 and C1 to C31, 36 items in all, which leaves C32 to
    // C35 for the second.
    EXPECT_EQ(pages[4].scaled->Texts().front(), "D1 - 400V");
    EXPECT_TRUE(HasText(*pages[4].scaled, "C31 - 1 x 1.0sqmm, Cu, 1.0m"));
    EXPECT_FALSE(HasText(*pages[4].scaled, "C32 - 1 x 1.0sqmm, Cu, 1.0m"));
    EXPECT_EQ(pages[5].scaled->Texts().front(), "C32 - 1 x 1.0sqmm, Cu, 1.0m");
    EXPECT_EQ(pages[5].scaled->Texts().size(), 4u * 2u);
}

// Without items there is no diagram page, so the graph is the last one.
TEST_F(PrintJob, EmptyStudyPrintsOneReportPageAndTheGraph)
{
    const auto& pages = Print().Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(HasText(*pages[1].dc, "Page 2 of 2"));
    // No device on the first page: no title line above the table.
    EXPECT_FALSE(HasText(*pages[0].dc, "Plant room - Overcurrent Settings"));
    EXPECT_TRUE(HasText(*pages[0].dc, "COMMISSIONING REPORT"));
}

TEST_F(PrintJob, PageRangePrintsOnlyThosePages)
{
    AddCables(3);
    CRecordingPrintTarget paper(kA4);
    CGraphPrintJob job(doc, PrintProgramInfo{"Selvane", "1"});
    job.Prepare(COleDateTime::GetCurrentTime());
    // Pages count from 1 and the range may run past the end: the job has three pages, so 2 to 9
    // prints pages 2 and 3. Footers keep the numbering of the whole job.
    ASSERT_TRUE(job.Run(paper, 2, 9));
    ASSERT_EQ(paper.Pages().size(), 2u);
    EXPECT_EQ(paper.Pages()[0].orientation, PageOrientation::Landscape);
    EXPECT_TRUE(HasText(*paper.Pages()[1].dc, "Page 3 of 3"));
    EXPECT_TRUE(paper.IsFinished());
}

// A column holds 18 items of 34 units each, so the first one ends at 42 + 18 * 34 = 654. The
// joining line starts there and climbs to 42, the top of the second column, where the nineteenth
// item goes.
TEST_F(PrintJob, TheSecondColumnIsJoinedOnlyPastEighteenItems)
{
    // At 600 dpi a unit is 9 pixels and the diagram starts at unit 42.
    struct Case {
        int items;
        bool joined;
    } cases[] = {{18, false}, {19, true}};
    for (const Case& c : cases) {
        // Without emptying the study, the second case would hold 37 cables and spill onto another
        // diagram page.
        doc.m_items.RemoveAll();
        AddCables(c.items);
        const auto& page = Print().Pages().back();
        ASSERT_TRUE(page.scaled);
        EXPECT_EQ(page.pixelsPerUnit, 9);
        bool joined = false;
        for (const DrawnPrimitive& p : page.scaled->OfKind(Kind::Polyline))
            if (p.points == std::vector<CPoint>{{9, 654}, {275, 654}, {275, 42}, {286, 42}})
                joined = true;
        EXPECT_EQ(joined, c.joined) << c.items;
        if (c.items == 19) {
            const DrawnPrimitive* last = FindText(*page.scaled, "C19 - 1 x 1.0sqmm, Cu, 1.0m");
            ASSERT_NE(last, nullptr);
            // The second column's left edge is 279, the first one's is 2. In both, the text starts
            // 36 units in from the edge and ends 255 units from it.
            EXPECT_EQ(last->rect, (CRect{279 + 36, 42 + 8, 279 + 255, 42 + 20}));
        }
    }
}

TEST_F(PrintJob, DiagramDeviceLinesAndWarningLegend)
{
    // 500 V on devices rated 415 V, without a known breaking capacity: the
    // chain walk the diagram starts with sets warning bits 4 and 1.
    auto source = std::make_shared<CSourceInstance>();
    source->m_strReference = "S1";
    source->m_dVoltage = 500.0;
    doc.m_items.Add(source);
    auto named = MakeDevice("F1", CDevice::kindFuse, true, {});
    // The rating is optional: with it the label reads 100A@500V, without it the voltage stands
    // alone.
    named->m_strDeviceName = "100";
    doc.m_items.Add(named);
    doc.m_items.Add(MakeDevice("F2", CDevice::kindFuse, true, {}));
    const auto& page = Print().Pages().back();
    const CRecordingDC& dc = *page.scaled;
    const DrawnPrimitive* first = FindText(dc, "F1 - 100A@500V");
    ASSERT_NE(first, nullptr);
    // The source takes the first row, so this device's row starts 34 units lower, at 76, and its
    // first text line spans 80 to 92.
    EXPECT_EQ(first->rect, (CRect{38, 42 + 34 + 4, 2 + 255, 42 + 34 + 16}));
    EXPECT_TRUE(HasText(dc, "Maker - Family"));
    EXPECT_TRUE(HasText(dc, "F2 - 500V"));
    EXPECT_TRUE(HasText(dc, "Pscc is 0.0kA, Icu is Unknown"));
    // Legend lines keep their places: bit 4 on the first line, bit 1 on the third.
    int k = 42 + 11 + 612;
    const DrawnPrimitive* voltage = FindText(dc, "Applied Voltage Exceeds the Operational Voltage.");
    ASSERT_NE(voltage, nullptr);
    EXPECT_EQ(voltage->rect, (CRect{36, k + 3, (532 + 36) / 2, k + 15}));
    const DrawnPrimitive* capacity = FindText(dc, "Pscc Exceeds Fault Capacity.");
    ASSERT_NE(capacity, nullptr);
    EXPECT_EQ(capacity->rect.top, k + 23);
    EXPECT_FALSE(HasText(dc, "No Earth Fault Protection. Overcurrent Protection is Operational."));
}

TEST_F(PrintJob, EarthFaultTitles)
{
    doc.SetAnalysisType(CMainDoc::kEarthFault);
    // A device is needed here, because a report page without one has no title line.
    AddDevices(1, 0);
    const auto& pages = Print().Pages();
    EXPECT_TRUE(HasText(*pages[0].dc, "Plant room - Earth Fault Settings"));
    EXPECT_TRUE(HasText(*pages.back().dc, "Plant room.sel - Earth Fault Analysis"));
}

// The title is the study's file name, which the file system gives in UTF-8;
// every page prints it in the program's own text.
TEST_F(PrintJob, AnAccentedFileNamePrintsItsOwnLetters)
{
    // The literal is split because the b and e that follow are hex digits and would be read as
    // part of the escape. C3 9C is the UTF-8 form of the accented capital U, and DC is the same
    // letter as a single byte.
    doc.SetTitle("\xC3\x9C" "bersicht.sel");
    AddDevices(1, 0);
    const auto& pages = Print().Pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(HasText(*pages[0].dc, "\xDC" "bersicht - Overcurrent Settings"));
    const std::vector<std::string> graphTexts = pages[1].dc->Texts();
    // On the graph the title is the first line of a longer text, so the start is compared up to
    // the line break; rfind with position 0 looks nowhere else.
    EXPECT_TRUE(std::any_of(graphTexts.begin(), graphTexts.end(),
                            [](const std::string& text) { return text.rfind("\xDC" "bersicht.sel\n", 0) == 0; }));
    EXPECT_TRUE(HasText(*pages[2].dc, "\xDC" "bersicht.sel - Overcurrent Analysis"));
}

TEST_F(PrintJob, ZoomAndScreenLayoutAreKeptThroughTheGraphPage)
{
    doc.SetGraphMode(3);
    // Each call changes one offset and passes the other back as it stands. The values differ, so
    // an exchange of the two would show.
    doc.SetOffsets(2, doc.GetOffsetY());
    doc.SetOffsets(doc.GetOffsetX(), 3);
    doc.m_items.Add(std::make_shared<CSourceInstance>());
    doc.m_items.Add(MakeDevice("B1", CDevice::kindMccb, true, {{"T", "100/I", true}}));
    const auto& pages = Print().Pages();
    EXPECT_EQ(doc.GetOffsetX(), 2);
    EXPECT_EQ(doc.GetOffsetY(), 3);
    // The graph page drew the curve and its key.
    EXPECT_FALSE(pages[1].dc->OfKind(Kind::Polyline).empty());
    EXPECT_TRUE(HasText(*pages[1].dc, "B1"));
}

// A program run only to adjust settings tints the plot on paper as on screen.
TEST_F(PrintJob, AdjustSettingsModeTintsThePrintedPlot)
{
    doc.m_items.Add(std::make_shared<CSourceInstance>());
    // Prints the study afresh on each call, so the mode in force at that moment decides the tint.
    // Index 1 is the graph, after a single report page.
    auto tinted = [this] {
        for (const DrawnPrimitive& p : Print().Pages()[1].dc->OfKind(Kind::FillRect))
            if (p.colour == Colour{255, 255, 240})
                return true;
        return false;
    };
    EXPECT_FALSE(tinted());
    const bool previous = g_bAdjustSettingsMode;
    g_bAdjustSettingsMode = true;
    // The result is kept and the flag put back before the check, so later tests do not inherit the
    // mode.
    const bool inAdjustMode = tinted();
    g_bAdjustSettingsMode = previous;
    EXPECT_TRUE(inAdjustMode);
}

TEST_F(PrintJob, MonochromePrintersGetBlackCurves)
{
    doc.m_items.Add(std::make_shared<CSourceInstance>());
    doc.m_items.Add(MakeDevice("B1", CDevice::kindMccb, true, {{"T", "100/I", true}}));
    for (bool colour : {true, false}) {
        const auto& graph = *Print(colour).Pages()[1].dc;
        auto curves = graph.OfKind(Kind::Polyline);
        ASSERT_FALSE(curves.empty());
        // Checks both directions: the first curve must be black on a monochrome printer and must
        // not be black on a colour one.
        EXPECT_EQ(curves.front().pen.colour == kBlack, !colour) << colour;
    }
}

TEST_F(PrintJob, FailingDeviceIsLeftOutOfTheGraphAndNamed)
{
    std::vector<FormulaFailure> shown;
    FormulaReporter previous = SetFormulaReporter([&shown](const FormulaFailure& f) { shown.push_back(f); });
    doc.m_items.Add(std::make_shared<CSourceInstance>());
    doc.m_items.Add(MakeDevice("Bad", CDevice::kindMccb, true, {{"T", "FOO(1)", true}}));
    doc.m_items.Add(MakeDevice("Good", CDevice::kindMccb, true, {{"T", "100/I", true}}));
    const auto& pages = Print().Pages();
    // Put back before the first ASSERT, which can leave the test early while the recording
    // reporter still refers to shown.
    SetFormulaReporter(previous);
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0]->m_strReference, "Bad");
    // The rest of the graph is still drawn: the good curve, its key and the frame.
    EXPECT_TRUE(HasText(*pages[1].dc, "Good"));
    // The job names the failed device but leaves it in the study; removal happens at the level of
    // the print command.
    EXPECT_EQ(doc.m_items.GetSize(), 3u);
}

// The rating follows the reference with an A added; when it is empty, its separator goes too.
TEST(ReportPage, DeviceLineLeavesOutAnEmptyRating)
{
    auto device = MakeDevice("F1", CDevice::kindFuse, true, {});
    EXPECT_EQ(CReportPage::DeviceLine(*device), "F1, Maker, Family");
    device->m_strDeviceName = "63";
    EXPECT_EQ(CReportPage::DeviceLine(*device), "F1, 63A, Maker, Family");
}

// A device whose keypad has two groups: "Ir" and "tr" in the first column,
// "Isd" in the second.
std::shared_ptr<CDeviceInstance> DeviceWithSettings()
{
    auto record = std::make_shared<CDevice>();
    record->m_nKind = CDevice::kindMccb;
    record->m_strManufacturer = "Maker";
    auto keypad = std::make_shared<CKeypad>();
    // The doubled ampersand stands for a single one: the report prints "I&r".
    auto ir = ListEntry("I&&r", {{0.4, 0.5, 1.0}});
    auto tr = ListEntry("tr", {{2.0, 4.0}});
    // The flag marks the last entry of a group: tr closes the group that Ir begins, and Isd forms
    // one by itself.
    tr->m_bTallRow = 1;
    auto isd = ListEntry("Isd", {{10.0}, {20.0, 30.0}});
    isd->m_bTallRow = 1;
    auto ef = ListEntry("Ig", {{1.0}});
    ef->m_nMask = 0x7002;
    // The keypad stores copies, so masks and flags have to be set before this loop; later changes
    // to the shared entries would not reach it.
    for (const auto& e : {ir, tr, isd, ef})
        keypad->m_entries.push_back(*e);
    record->AddObject(keypad);
    auto device = std::make_shared<CDeviceInstance>();
    device->m_strReference = "B1";
    device->m_strFamily = "Family";
    device->AddDevice(record);
    device->BuildVariables();
    // Positions count from zero. Ir at 1 reads 0.5, while Isd at 1 lies past the single value of
    // its dataset 0 and reads as empty. The position of tr is not set here, and it prints its
    // first value, 2.0.
    device->GetKeypadPosition(0)->m_dValue = 1.0;
    device->GetKeypadPosition(2)->m_dValue = 1.0;
    return device;
}

TEST(ReportPage, SettingValueFollowsTheDatasetInForce)
{
    auto device = DeviceWithSettings();
    // A copy, so the formulas tried below leave the device's own keypad unchanged.
    CKeypadEntry entry = device->FindKeypad()->m_entries[2];
    struct Case {
        const char* formula;
        const char* text;
    } cases[] = {
        {"", ""},       // dataset 0 has no second value
        {"1", "30.0"},  // dataset 1, position 1
        {"1.9", "30.0"},
        {"5", ""},      // past the datasets
        {"-3", ""},     // a negative choice keeps dataset 0
        {"NOSUCH+", ""} // a formula that does not parse leaves dataset 0
    };
    for (const Case& c : cases) {
        // The choice is cut to a whole number: 1.9 gives 30.0 just as 1 does, where rounding to 2
        // would point past the datasets and give an empty text.
        entry.m_strSelectionFormula = c.formula;
        EXPECT_EQ(CReportPage::SettingValueText(*device, entry, 2), c.text) << c.formula;
    }
    EXPECT_EQ(CReportPage::SettingValueText(*device, device->FindKeypad()->m_entries[0], 0), "0.5");
    device->GetKeypadPosition(0)->m_dValue = -1.0;
    EXPECT_EQ(CReportPage::SettingValueText(*device, device->FindKeypad()->m_entries[0], 0), "");
}

TEST(ReportPage, SettingsPrintInAColumnPerGroup)
{
    CStudyCombos combos;
    CMainDoc doc(&combos);
    doc.m_strTitle = "Boiler house";
    doc.m_strProjectRef = "P-17";
    doc.m_dtCreated = COleDateTime(2026, 1, 2, 3, 4, 5);
    doc.m_dtSaved.SetStatus(COleDateTime::invalid);
    doc.m_items.Add(DeviceWithSettings());
    CRecordingDC dc(kA4);
    DeviceTablePages pages = CStudyList::PaginateDeviceTable(doc, dc);
    CReportPage(doc, pages, "Boiler.sel").Print(dc, 1);

    EXPECT_TRUE(HasText(dc, "Boiler house"));
    EXPECT_TRUE(HasText(dc, "Boiler - Overcurrent Settings"));
    EXPECT_TRUE(HasText(dc, "P-17"));
    EXPECT_TRUE(HasText(dc, "02/01/2026 03:04:05"));
    EXPECT_FALSE(HasText(dc, "Notes"));
    EXPECT_FALSE(HasText(dc, "Ig")); // an earth-fault setting in an overcurrent report

    // Table from y 896 + 120 + 104; rows a sixth of an inch; columns a sixth of the width.
    int top = 1120;
    auto fills = dc.OfKind(Kind::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    // Three rows: the device line, then two setting rows, since the longer of the two groups has
    // two entries.
    EXPECT_EQ(fills[0].rect, (CRect{0, top, 4791, top + 3 * 100}));
    EXPECT_EQ(fills[0].colour, (Colour{223, 223, 223}));
    auto lines = dc.OfKind(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<CPoint>{{0, top + 94}, {4791, top + 94}}));
    EXPECT_EQ(lines[0].pen.width, 6);

    // A group is 4791 / 6 = 798 pixels wide, split into a caption cell of 349 and a value cell of
    // 449, with the text inset by 10 on both sides. The first value therefore runs from 359 to
    // 788, and the second group's caption starts at 808.
    struct Cell {
        const char* text;
        CRect rect;
        int weight;
    } cells[] = {
        {"B1, Maker, Family", {0, top, 4791, top + 100}, 700},
        {"I&r", {10, top + 100, 339, top + 200}, 700},
        {"0.5", {359, top + 100, 788, top + 200}, 400},
        {"tr", {10, top + 200, 339, top + 300}, 700},
        {"2.0", {359, top + 200, 788, top + 300}, 400},
        {"Isd", {808, top + 100, 1137, top + 200}, 700},
    };
    for (const Cell& c : cells) {
        const DrawnPrimitive* p = FindText(dc, c.text);
        ASSERT_NE(p, nullptr) << c.text;
        EXPECT_EQ(p->rect, c.rect) << c.text;
        EXPECT_EQ(p->font.weight, c.weight) << c.text;
    }
    // The second group's value is past its dataset: an empty cell.
    auto texts = dc.OfKind(Kind::Text);
    // Searched for by rectangle, because an empty text would not tell one cell from another.
    auto isdValue = std::find_if(texts.begin(), texts.end(), [&](const DrawnPrimitive& p) {
        return p.rect == CRect{1157, top + 100, 1586, top + 200};
    });
    ASSERT_NE(isdValue, texts.end());
    EXPECT_EQ(isdValue->text, "");
}

TEST(ReportPage, AGroupLongerThanTheGroupCountGetsAllItsRows)
{
    // One group of three settings: one line, but three rows in its column.
    CStudyCombos combos;
    CMainDoc doc(&combos);
    auto device = MakeDevice("B1", CDevice::kindMccb, true, {});
    AddKeypad(*device, {false, false, true});
    doc.m_items.Add(device);
    EXPECT_EQ(CStudyList::PrintedSettingRows(*device, 1), 3);
    CRecordingDC dc(kA4);
    DeviceTablePages pages = CStudyList::PaginateDeviceTable(doc, dc);
    CReportPage(doc, pages, "B.sel").Print(dc, 1);
    auto fills = dc.OfKind(Kind::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    // The device line and three setting rows make 400 pixels. Sized by the group count alone the
    // block would be 200, and the lower captions would fall outside the shading.
    EXPECT_EQ(fills[0].rect.Height(), 4 * 100);
    auto texts = dc.OfKind(Kind::Text);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const DrawnPrimitive& p) {
                  return p.text == "Setting" && p.rect.bottom <= fills[0].rect.bottom;
              }),
              3);
}

TEST(ReportPage, AnOversizedBlockStillPrintsOnItsPage)
{
    CStudyCombos combos;
    CMainDoc doc(&combos);
    auto device = MakeDevice("Big", CDevice::kindMccb, true, {});
    // Twenty settings make a block of 22 rows, so 80 make 82. At 100 pixels a row that is 8200,
    // more than the page's 6849, so the block fits on no page.
    AddKeypad(*device, std::vector<bool>(80, true));
    doc.m_items.Add(device);
    CRecordingPrintTarget paper(kA4);
    CGraphPrintJob job(doc, PrintProgramInfo{});
    job.Run(paper);
    bool printed = false;
    for (const auto& page : paper.Pages())
        printed = printed || HasText(*page.dc, "Big, Maker, Family");
    EXPECT_TRUE(printed);
}

TEST(DiagramPage, SmallPaperKeepsAUnitOfAtLeastOnePixel)
{
    DeviceCaps a5At72{72, 72, 420, 595, true};
    CDiagramPage::Geometry g = CDiagramPage::Measure(a5At72);
    // The unit is a whole number of pixels and the page is divided by it when the diagram is
    // scaled, so it must not reach zero.
    EXPECT_EQ(g.unit, 1);
    EXPECT_EQ(CDiagramPage::Measure(kA4).unit, 9);
}

} // namespace
