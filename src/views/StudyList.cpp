/*
 * Draws the on-screen study list with its warning notes, and measures the device table for the
 * printer. Draw walks the items from the first scrolled row, hands each to the symbol, device and
 * description helpers and gathers the devices' warning bits, from which DrawNotes writes the notes
 * under the last row. Drawing and hit-testing share one grid, the plot top plus whole row heights,
 * so a click finds the row painted there. PaginateDeviceTable is a separate path: it turns each
 * device's settings into a number of rows and spreads the devices over pages.
 */
#include "views/StudyList.h"

#include "library/Keypad.h"
#include "study/DeviceInstance.h"
#include "study/MainDoc.h"
#include "views/CurveStyle.h"
#include "views/DashedPolyline.h"
#include "views/ItemSymbols.h"
#include "views/StudyListText.h"
#include "views/WarningIcons.h"

#include <algorithm>

namespace {

constexpr Colour kSelectedRow{255, 255, 191};
constexpr Colour kNotesFill{191, 255, 191};
// The pitch is smaller than the box, so neighbouring boxes overlap by 2 pixels. Three lines
// starting at the row top end at 20 + 12 = 32, inside the 34-pixel row.
constexpr int kLinePitch = 10;
constexpr int kLineBox = 12;

// Where each note's icon sits beside the first line of its text.
CPoint NoteIconOffset(int bit)
{
    // Offsets count from the list's left edge and from the top of the note's text; a negative y
    // lifts the icon, so bit 1 is drawn from 20 pixels above its note.
    switch (bit) {
    case 2: return {33, -10};
    case 1: return {33, -20};
    case 16: return {42, 0};
    case 8: return {42, -10};
    default: return {33, 0};
    }
}

} // namespace

void CStudyList::Draw(CDC& dc) const
{
    const CGraphLayout& l = m_layout;
    // With fewer than 30 pixels between the plot and the window edge nothing is drawn.
    if (l.m_nViewWidth - l.m_nPlotRight - 20 <= 9)
        return;
    Font previousFont = dc.SelectFont(NormalFont());
    int x0 = l.m_nPlotRight + 10;
    int count = static_cast<int>(m_doc.m_items.GetSize());
    int warnings = 0;
    // Rows scrolled off above are not visited, so their warnings raise no note. Rows below the
    // window are visited and do count, though their symbol is skipped.
    for (int i = std::max(m_nFirstRow, 0); i < count; ++i) {
        int y = RowTop(i);
        const CObject& item = *m_doc.m_items.GetAt(i);
        if (y < l.m_nViewHeight)
            CItemSymbols::Draw(dc, {x0, y}, item, i + 1 < count ? m_doc.m_items.GetAt(i + 1).get() : nullptr);
        if (auto device = dynamic_cast<const CDeviceInstance*>(&item))
            warnings |= DrawDeviceRow(dc, i, *device, y);
        DrawDescription(dc, i, y);
    }
    dc.SetTextColor(kBlack);
    if (warnings)
        DrawNotes(dc, warnings);
    dc.SelectFont(previousFont);
}

int CStudyList::DrawDeviceRow(CDC& dc, int item, const CDeviceInstance& device, int y) const
{
    int x0 = m_layout.m_nPlotRight + 10;
    int right = m_layout.m_nViewWidth - 9;
    if (device.m_nWarnings != 0)
        CWarningIcons::Draw(dc, x0 + 33, y, device.m_nWarnings, m_bColourOutput);
    CurveStyle style = GetCurveStyle(GetCurveStyleIndex(m_doc, item), m_bColourOutput);
    // The highlight goes down before the outline or line sample, which would otherwise be painted
    // over. It starts at x0 + 44, where the colour bar ends.
    if (item == m_doc.m_nSelected)
        dc.FillRect(CRect{x0 + 44, y + 2, right, y + 32}, kSelectedRow);
    Pen previousPen = dc.GetPen();
    Brush previousBrush = dc.SelectBrush(Brush{true, kWhite});
    if (m_bColourOutput) {
        dc.FillRect(CRect{x0 + 36, y + 2, x0 + 44, y + 32}, style.colour);
        dc.SelectPen(Pen{PenStyle::Solid, 1, style.colour, true, false});
        dc.Rectangle(CRect{x0 + 36, y + 1, right, y + 32});
    } else {
        dc.SelectPen(Pen{style.style, 2, style.colour, false, false});
        CDashedPolyline::Draw(dc, {{x0 + 40, y + 2}, {x0 + 40, y + 32}});
    }
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
    return device.m_nWarnings;
}

void CStudyList::DrawDescription(CDC& dc, int item, int y) const
{
    int x0 = m_layout.m_nPlotRight + 10;
    RowText text = CStudyListText::Describe(*m_doc.m_items.GetAt(item), m_doc.GetAnalysisType() == CMainDoc::kEarthFault);
    int top = y + text.top;
    for (const std::string& line : text.lines) {
        CRect box{x0 + 46, top, m_layout.m_nViewWidth - 10, top + kLineBox};
        dc.DrawText(line, box, DT_LEFT | DT_SINGLELINE);
        top += kLinePitch;
    }
}

// Works in two passes, because the background must be filled before the text and its height is
// known once all notes are measured. The fill reads the last measured box, so bits must hold at
// least one bit of kNoteOrder.
void CStudyList::DrawNotes(CDC& dc, int bits) const
{
    int x0 = m_layout.m_nPlotRight + 10;
    int left = x0 + 38;
    int right = m_layout.m_nViewWidth - 10;
    bool earthFault = m_doc.GetAnalysisType() == CMainDoc::kEarthFault;
    Font previousFont = dc.SelectFont(BoldFont(75));
    int first = RowTop(static_cast<int>(m_doc.m_items.GetSize()));
    std::vector<std::pair<int, CRect>> notes;
    int y = first;
    for (int bit : CWarningIcons::kNoteOrder) {
        if (!(bits & bit))
            continue;
        CRect box{left, y, right, y};
        dc.DrawText(CWarningIcons::NoteText(bit, earthFault), box, DT_CALCRECT | DT_WORDBREAK);
        // Measuring may narrow the box to the longest wrapped line; the full width is put back so
        // that drawing wraps as measured.
        box.right = right;
        notes.emplace_back(bit, box);
        y = box.bottom + 5;
    }
    if (m_bColourOutput)
        dc.FillRect(CRect{x0 + 36, first, m_layout.m_nViewWidth - 9, notes.back().second.bottom + 2}, kNotesFill);
    for (auto& [bit, box] : notes) {
        dc.DrawText(CWarningIcons::NoteText(bit, earthFault), box, DT_LEFT | DT_WORDBREAK);
        CPoint offset = NoteIconOffset(bit);
        CWarningIcons::Draw(dc, x0 + offset.x, box.top + offset.y, bit, m_bColourOutput);
    }
    dc.SelectFont(previousFont);
}

int CStudyList::LegendRowFromPoint(CPoint p) const
{
    int count = static_cast<int>(m_doc.m_items.GetSize());
    if (m_nFirstRow >= count)
        return -1;
    // The area ends at the top of the row after the last item, so the space taken by the notes is
    // not a row.
    CRect rows{m_layout.m_nPlotRight + 10, m_layout.m_nPlotTop, m_layout.m_nViewWidth - 10, RowTop(count)};
    if (!rows.Contains(p))
        return -1;
    // With the first row at 2, a point 70 pixels below the plot top gives 70 / 34 + 2 = row 4. On
    // the very bottom edge the result equals count, which the next line turns into -1.
    int row = (p.y - m_layout.m_nPlotTop) / kRowHeight + m_nFirstRow;
    return row < count ? row : -1;
}

bool CStudyList::CanDropAt(const CMainDoc& doc, int row, int dragRow)
{
    // Dropping after itself or after the row just above would leave the order unchanged: row 4 can
    // go after neither 4 nor 3.
    return !doc.m_bLocked && row >= 0 && row != dragRow && row != dragRow - 1 && doc.m_items.GetSize() >= 3;
}

void CStudyList::DrawInsertMark(CDC& dc, int row) const
{
    // The mark lies on the lower edge of the row: with the first row at 1, row 3 gives 3 * 34 =
    // 102 pixels below the plot top.
    int y = m_layout.m_nPlotTop + (row - m_nFirstRow + 1) * kRowHeight;
    int r = m_layout.m_nPlotRight;
    int w = m_layout.m_nViewWidth;
    Pen previous = dc.SelectPen(Pen{PenStyle::Solid, 1, kBlack, true, false});
    // A closed outline, two pixels thick along the row and flaring to 4 pixels above and below at
    // both ends. The line drawn afterwards fills the gap along its middle.
    dc.Polyline({{r + 3, y + 4}, {r + 3, y - 4}, {r + 10, y - 1}, {w - 10, y - 1}, {w - 3, y - 4}, {w - 3, y + 4},
                 {w - 10, y + 1}, {r + 10, y + 1}, {r + 3, y + 4}});
    dc.MoveTo({r + 10, y});
    dc.LineTo({w - 10, y});
    dc.SelectPen(previous);
}

void CStudyList::DrawPrintedCurveKey(CDC& dc, double scale, int widestReference) const
{
    const DeviceCaps& caps = dc.GetCaps();
    // Each part is truncated before it is multiplied: scale 2.5 gives 3 * 12 + 4 * 27 = 144.
    int keyWidth = 3 * static_cast<int>(5 * scale) + 4 * static_cast<int>(11 * scale);
    // An eighth of an inch, 75 pixels at 600 dpi. Below 8 dpi the division gives 0 and the rows
    // would fall on top of each other, hence the early return.
    int rowHeight = caps.logPixelsY / 8;
    if (rowHeight <= 0)
        return;
    Font previousFont = dc.SelectFont(NormalFont());
    Pen previousPen = dc.GetPen();
    int y = m_layout.m_nPlotTop;
    // The key stops at the first row that would cross the plot's bottom edge. Items that are not
    // devices take no row, as y advances for devices alone.
    for (size_t i = 0; i < m_doc.m_items.GetSize() && y + rowHeight <= m_layout.m_nPlotBottom; ++i) {
        auto device = dynamic_cast<const CDeviceInstance*>(m_doc.m_items.GetAt(i).get());
        if (!device)
            continue;
        CurveStyle style = GetCurveStyle(GetCurveStyleIndex(m_doc, static_cast<int>(i)), m_bColourOutput);
        int x = m_layout.m_nPlotRight + caps.logPixelsX / 6;
        int sampleY = y + caps.logPixelsY / 16;
        dc.SelectPen(Pen{style.style, static_cast<int>(2 * scale), style.colour, false, false});
        CDashedPolyline::Draw(dc, {{x, sampleY}, {x + keyWidth, sampleY}});
        // A sixth of an inch is left before the sample line and another between it and the text.
        int textLeft = m_layout.m_nPlotRight + caps.logPixelsX / 3 + keyWidth;
        CRect box{textLeft, y, textLeft + widestReference, y + rowHeight};
        dc.DrawText(device->m_strReference, box, DT_SINGLELINE | DT_VCENTER);
        y += rowHeight;
    }
    dc.SelectPen(previousPen);
    dc.SelectFont(previousFont);
}

// Runs through the settings that apply to the analysis type; a tall entry is the last of its
// group. Shown entries a, b (tall), c, d, e (tall) give two groups, the longest of three: {2, 3}.
// A device without a keypad gives {0, 0}.
std::pair<int, int> CStudyList::CountSettingLines(const CDeviceInstance& device, int analysisType)
{
    std::shared_ptr<CKeypad> keypad = device.FindKeypad();
    if (!keypad)
        return {0, 0};
    int lines = 0;
    int longest = 0;
    int group = 0;
    for (const CKeypadEntry& entry : keypad->m_entries) {
        // A tall entry skipped here does not close its group, so the entries around it are counted
        // as one group.
        if (!(entry.m_nMask & analysisType))
            continue;
        longest = std::max(longest, group + 1);
        if (group == 0)
            ++lines;
        group = entry.m_bTallRow ? 0 : group + 1;
    }
    return {lines, longest};
}

int CStudyList::PrintedSettingRows(const CDeviceInstance& device, int analysisType)
{
    auto [lines, longest] = CountSettingLines(device, analysisType);
    return std::max(lines, longest);
}

int CStudyList::MeasurePrintedNotes(const CMainDoc& doc, CDC& dc)
{
    if (!doc.m_bPrintNotes || doc.m_strNotes.empty())
        return 0;
    Font previous = dc.SelectFont(BoldFont(90));
    CRect label{0, 0, 0, 0};
    dc.DrawText("Project Reference", label, DT_CALCRECT | DT_SINGLELINE);
    const DeviceCaps& caps = dc.GetCaps();
    // The notes wrap between the label and the right page edge, and the measured height depends on
    // that width.
    CRect notes{caps.logPixelsX / 4 + label.Width(), 0, caps.horzRes - 1, 0};
    int height = dc.DrawText(doc.m_strNotes, notes, DT_CALCRECT | DT_WORDBREAK);
    dc.SelectFont(previous);
    return height;
}

// Splits the devices over pages, counting in lines of a sixth of an inch. At 600 dpi and 6600
// pixels of height, lineHeight is 120 and headerHeight 104, so a following page holds 5792 * 6 /
// 600 = 57 lines and the first 52.
DeviceTablePages CStudyList::PaginateDeviceTable(const CMainDoc& doc, CDC& dc)
{
    const DeviceCaps& caps = dc.GetCaps();
    int notesHeight = MeasurePrintedNotes(doc, dc);
    DeviceTablePages p;
    int dpi = std::max(caps.logPixelsY, 1);
    p.lineHeight = dpi / 5;
    p.headerHeight = dpi * 125 / 720;
    p.linesPerPage = (caps.vertRes - 5 * p.lineHeight - 2 * p.headerHeight) * 6 / dpi;
    p.linesFirstPage = (caps.vertRes - 6 * p.lineHeight - 6 * p.headerHeight) * 6 / dpi;
    if (notesHeight > 0) {
        int notesPitch = std::max(dpi / 6, 1);
        // Rounded up, plus one line of space: 250 pixels at a pitch of 100 take 3 + 1 = 4 lines.
        // The cap keeps the notes from taking more lines than the first page has.
        p.notesLines = std::min(p.linesFirstPage, (notesHeight + notesPitch - 1) / notesPitch + 1);
        p.linesFirstPage -= p.notesLines;
    }
    int used = 0;
    for (size_t i = 0; i < doc.m_items.GetSize(); ++i) {
        auto device = dynamic_cast<const CDeviceInstance*>(doc.m_items.GetAt(i).get());
        if (!device)
            continue;
        if (p.pageStarts.empty())
            p.pageStarts.push_back(static_cast<int>(i));
        int lines = PrintedSettingRows(*device, doc.GetAnalysisType());
        int capacity = p.pages == 1 ? p.linesFirstPage : p.linesPerPage;
        // A first block too long for every page is printed on the first page
        // rather than after an empty one; one that fits a following page goes there.
        bool fitsFollowingPage = p.linesPerPage >= lines + 1;
        // A block needs its rows plus the device line; the blank line after it, counted in used
        // below, need not fit. With 48 lines and blocks of 10 rows, the fourth ends at 36 + 11 =
        // 47 and stays, the fifth moves on. used is 0 for the first device alone; if that one
        // moves on, its index is stored twice and page 1 has an empty range.
        if (capacity < used + lines + 1 && (used > 0 || fitsFollowingPage)) {
            ++p.pages;
            p.pageStarts.push_back(static_cast<int>(i));
            used = 0;
        }
        used += lines + 2;
    }
    if (p.pageStarts.empty())
        p.pageStarts.push_back(0);
    // The closing entry makes pageStarts one longer than pages, so page n covers the items from
    // pageStarts[n - 1] up to, but not including, pageStarts[n].
    p.pageStarts.push_back(static_cast<int>(doc.m_items.GetSize()));
    return p;
}
