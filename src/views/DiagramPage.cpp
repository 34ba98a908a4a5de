/*
 * Lays out and prints one page of the single-line diagram. Measure derives the layout from the
 * paper's resolution and size; the headings are then drawn in device pixels on the page itself,
 * while the items, the connecting line and the legend go to a context scaled by the geometry's
 * unit. Positions taken from the geometry are therefore divided by that unit before they are used
 * there. The warning bits gathered while the items are printed decide which notes the legend
 * shows.
 */
#include "views/DiagramPage.h"

#include "study/DeviceInstance.h"
#include "study/MainDoc.h"
#include "views/ItemSymbols.h"
#include "views/StudyListText.h"
#include "views/WarningIcons.h"

#include <algorithm>

namespace {

// Text boxes are 12 units high but start 9 apart, so neighbouring boxes overlap by 3. Three lines
// starting at offset 4 end at 4 + 2 * 9 + 12 = 34, exactly the row height.
constexpr int kLineBox = 12;
constexpr int kLinePitch = 9;
constexpr int kLegendPitch = 10;

// Where the first line of an item's text lies below its row's top: the
// lines are centred on the row, three, two or one of them.
int FirstLineOffset(size_t lines)
{
    return lines >= 3 ? 4 : lines == 2 ? 8 : 12;
}

const char* LegendText(int bit, bool earthFault)
{
    if (bit == CDeviceInstance::kWarnVoltage)
        return "Applied Voltage Exceeds the Operational Voltage.";
    return CWarningIcons::NoteText(bit, earthFault);
}

} // namespace

int CDiagramPage::CountPages(const CMainDoc& doc)
{
    // Rounds up: 36 items take one page, 37 take two and an empty study takes none.
    return (static_cast<int>(doc.m_items.GetSize()) + kItemsPerPage - 1) / kItemsPerPage;
}

CDiagramPage::Geometry CDiagramPage::Measure(const DeviceCaps& caps)
{
    Geometry g;
    int dpi = caps.logPixelsY;
    g.v = dpi / 6;
    g.t = dpi * 200 / 720;
    g.u = dpi * 135 / 720;
    g.top = g.v + g.u + g.t;
    // The height is shared by the 18 rows and a nineteenth part for the legend. At 600 dpi with
    // 6800 pixels of height, 6122 remain, the pitch is 322 and the unit is 322 / 34 = 9 pixels.
    int pitch = (caps.vertRes - g.v - dpi / 3 - g.v - g.u - g.t) / 19;
    // Small paper at a low resolution would give a unit of no pixels.
    g.unit = std::max(1, pitch / kRowUnits);
    g.column = (caps.horzRes - 2 * g.v) / 2;
    return g;
}

void CDiagramPage::Print(CPrintTarget& target, CDC& pageDC, int o) const
{
    m_doc.FillDeviceCombo();
    bool colour = target.IsColour();
    DeviceCaps caps = pageDC.GetCaps();
    Geometry g = Measure(caps);
    PrintHeadings(pageDC, g, o);
    int first = o * kItemsPerPage;
    // With 50 items the second page starts at 36 and holds 14; a page past the end holds none
    // instead of a negative count.
    int count = std::clamp(static_cast<int>(m_doc.m_items.GetSize()) - first, 0, kItemsPerPage);
    CDC& dc = target.ScaledDC(g.unit);
    dc.SelectFont(Font{"Arial", 75, 400});
    int bits = PrintItems(dc, g, first, count, colour);
    int d = g.unit;
    int top = g.top / d;
    if (count > kItemsPerColumn) {
        int bottom = top + kItemsPerColumn * kRowUnits;
        // The line turns upwards in the gap between the columns, one margin short of the second.
        // Both of its ends lie 7 units right of the x at which their column's symbols are drawn, 2
        // and 9 in the first column.
        int turn = (g.column + g.v) / d + 9;
        dc.SelectPen(Pen{PenStyle::Solid, 1, kBlack, false, false});
        dc.Polyline({{9, bottom}, {turn, bottom}, {turn, top}, {(g.column + 2 * g.v) / d + 9, top}});
    }
    PrintLegend(dc, g, caps.horzRes, bits, colour);
}

void CDiagramPage::PrintHeadings(CDC& dc, const Geometry& g, int o) const
{
    const DeviceCaps& caps = dc.GetCaps();
    Font previous = dc.SelectFont(Font{"Arial", 150, 700});
    // Font sizes are in tenths of a point, 720 to the inch, so this height is that of the 15 point
    // heading font: 125 pixels at 600 dpi.
    CRect heading{0, 0, caps.horzRes - 1, caps.logPixelsY * 150 / 720};
    dc.DrawText("SINGLE LINE DIAGRAM", heading, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
    dc.SelectFont(Font{"Arial", 90, 700});
    std::string title = m_strDocumentTitle +
                        (m_doc.GetAnalysisType() == CMainDoc::kEarthFault ? " - Earth Fault Analysis"
                                                                        : " - Overcurrent Analysis") +
                        (o > 0 ? " (continued)" : "");
    CRect band{0, g.t, caps.horzRes - 1, g.t + g.u};
    dc.DrawText(title, band, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
    dc.SelectFont(previous);
}

int CDiagramPage::PrintItems(CDC& dc, const Geometry& g, int first, int count, bool colour) const
{
    int d = g.unit;
    bool earthFault = m_doc.GetAnalysisType() == CMainDoc::kEarthFault;
    int total = static_cast<int>(m_doc.m_items.GetSize());
    int bits = 0;
    for (int i = 0; i < count; ++i) {
        int index = first + i;
        const CObject& item = *m_doc.m_items.GetAt(index);
        int x = i / kItemsPerColumn == 0 ? 2 : (g.column + 2 * g.v) / d + 2;
        int y = (i % kItemsPerColumn) * kRowUnits + g.top / d;
        // The neighbour is looked up in the whole study, not just this page, so the last symbol on
        // a full page still knows what follows it overleaf.
        const CObject* next = index + 1 < total ? m_doc.m_items.GetAt(index + 1).get() : nullptr;
        CItemSymbols::Draw(dc, {x, y}, item, next);
        if (auto device = dynamic_cast<const CDeviceInstance*>(&item); device && device->m_nWarnings != 0) {
            CWarningIcons::Draw(dc, x + 33, y, device->m_nWarnings, colour);
            bits |= device->m_nWarnings;
        }
        RowText text = CStudyListText::Describe(item, earthFault);
        int top = y + FirstLineOffset(text.lines.size());
        for (const std::string& line : text.lines) {
            CRect box{x + 36, top, x + g.column / d, top + kLineBox};
            dc.DrawText(line, box, DT_LEFT | DT_SINGLELINE);
            top += kLinePitch;
        }
    }
    return bits;
}

void CDiagramPage::PrintLegend(CDC& dc, const Geometry& g, int horzRes, int bits, bool colour) const
{
    int d = g.unit;
    int k = g.top / d + g.v / d + kItemsPerColumn * kRowUnits;
    int right = (horzRes - 1) / d;
    int middle = (right + 36) / 2;
    bool earthFault = m_doc.GetAnalysisType() == CMainDoc::kEarthFault;
    // Bits 1, 2 and 4 belong to the left half of the legend, 8 and 16 to the right, matching the
    // notes below.
    if (int left = bits & 7)
        CWarningIcons::Draw(dc, 33, k, left, colour);
    if (int rest = bits & 24)
        CWarningIcons::Draw(dc, middle + 5, k, rest, colour);
    // Each note keeps its own line whether or not the lines above it show.
    struct Note {
        int bit;
        int line;
        int left;
        int right;
    };
    const Note notes[] = {{4, 0, 36, middle}, {2, 1, 36, middle}, {1, 2, 36, middle},
                          {16, 0, middle, right}, {8, 1, middle, right}};
    for (const Note& note : notes) {
        if (!(bits & note.bit))
            continue;
        // With only bit 1 set, its note still stands 3 + 2 * 10 = 23 units below the legend's top.
        int top = k + 3 + note.line * kLegendPitch;
        CRect box{note.left, top, note.right, top + kLineBox};
        dc.DrawText(LegendText(note.bit, earthFault), box, DT_LEFT | DT_WORDBREAK);
    }
}
