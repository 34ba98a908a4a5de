/*
 * Draws one page of the commissioning report from a pagination worked out beforehand, which gives
 * the line heights, the rows a page may take and the item each page starts at. Print puts down the
 * headings, the project block on page 1 and then the device blocks. TitleTop places both the title
 * and the first block, so the two move together. Blocks are counted in rows of a sixth of an inch,
 * and a block's settings run down columns a sixth of the page wide.
 */
#include "views/ReportPage.h"

#include "formula/FormulaExpression.h"
#include "framework/Numeric.h"
#include "library/Keypad.h"
#include "library/Variable.h"
#include "study/DeviceFormulas.h"
#include "study/DeviceInstance.h"
#include "study/MainDoc.h"
#include "views/GraphFormats.h"

#include <algorithm>

namespace {

constexpr Colour kBlockFill{223, 223, 223};
constexpr Colour kBlockRule{159, 159, 159};

Font ArialFont(int tenthsOfPoint, int weight)
{
    return Font{"Arial", tenthsOfPoint, weight};
}

// The document title without its file extension.
std::string WithoutExtension(const std::string& title)
{
    size_t dot = title.rfind('.');
    return dot == std::string::npos ? title : title.substr(0, dot);
}

// A failing or missing selection formula leaves the first dataset in force.
int DatasetInForce(const CDeviceInstance& device, const CKeypadEntry& entry)
{
    if (entry.m_strSelectionFormula.empty())
        return 0;
    CFormulaExpression expression(CFormulaExpression::kQuiet, CDeviceFormulas::CurveLabel(device));
    int dataset = 0;
    if (!expression.SetFormula(entry.m_strSelectionFormula, &device.m_Variables) ||
        !expression.EvaluateInteger(dataset))
        return 0;
    // A negative result also falls back to the first dataset.
    return std::max(dataset, 0);
}

} // namespace

std::string CReportPage::FormatDate(const COleDateTime& date)
{
    // A date that is not valid prints as blank.
    return date.GetStatus() == COleDateTime::valid ? date.Format("%d/%m/%Y %H:%M:%S") : std::string();
}

std::string CReportPage::DeviceLine(const CDeviceInstance& device)
{
    // An empty name drops its comma too; a name of "100" adds ", 100A".
    std::string rating = device.m_strDeviceName.empty() ? "" : ", " + device.m_strDeviceName + "A";
    return device.m_strReference + rating + ", " + device.GetCommonDeviceName() + ", " + device.m_strFamily;
}

std::string CReportPage::SettingValueText(const CDeviceInstance& device, const CKeypadEntry& entry, size_t row)
{
    std::shared_ptr<CVariable> position = device.GetKeypadPosition(row);
    // A row without a position counts as index 0. Negative indexes must leave before the cast to
    // size_t, which would turn them into huge ones.
    int64_t index = position ? SaturatingToInt32(position->m_dValue) : 0;
    if (index < 0)
        return {};
    auto dataset = static_cast<size_t>(DatasetInForce(device, entry));
    std::optional<CKeypadEntry::PermittedValue> permitted = entry.GetPermittedValue(dataset, static_cast<size_t>(index));
    return permitted ? permitted->text : std::string();
}

void CReportPage::Print(CDC& dc, int page) const
{
    // The steps below select their own fonts, pens and brushes, so the caller's are kept here and
    // put back at the end.
    Font previousFont = dc.GetFont();
    Pen previousPen = dc.GetPen();
    Brush previousBrush = dc.GetBrush();
    PrintHeadings(dc, page);
    if (page == 1)
        PrintProjectBlock(dc);
    PrintDevices(dc, page);
    dc.SelectFont(previousFont);
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
}

std::string CReportPage::TitleLine(int page) const
{
    std::string line = WithoutExtension(m_strDocumentTitle) + " - " +
                       (m_doc.GetAnalysisType() == CMainDoc::kEarthFault ? "Earth Fault Settings" : "Overcurrent Settings");
    const std::vector<int>& starts = m_pages.pageStarts;
    // Page p holds the items from starts[p - 1] up to starts[p], so equal neighbours mean a page
    // without devices. With starts {0, 0, 5, 9}, page 2 is not continued, as page 1 held nothing,
    // but page 3 is.
    bool previousHeldDevices = page >= 2 && static_cast<size_t>(page) < starts.size() && starts[page - 2] != starts[page - 1];
    if (previousHeldDevices)
        line += " (continued)";
    return line;
}

int CReportPage::TitleTop(int page) const
{
    // The project block starts three lines down and takes four header rows plus the notes; one
    // more line separates it from the title. With 2 lines of notes, a header height of 100 and a
    // line height of 150, the block ends at 1050 and the title starts at 1200.
    if (page == 1)
        return (m_pages.notesLines + 4) * m_pages.headerHeight + 4 * m_pages.lineHeight;
    return 3 * m_pages.lineHeight;
}

void CReportPage::PrintHeadings(CDC& dc, int page) const
{
    const DeviceCaps& caps = dc.GetCaps();
    int line = m_pages.lineHeight;
    dc.SelectFont(ArialFont(150, 700));
    CRect heading{0, 0, caps.horzRes - 1, line};
    dc.DrawText("COMMISSIONING REPORT", heading, DT_CENTER | DT_SINGLELINE);
    const std::vector<int>& starts = m_pages.pageStarts;
    bool firstPageHoldsDevices = starts.size() >= 2 && starts[0] != starts[1];
    // A first page with only the project block gets no settings title, since no devices follow it.
    if (page > 1 || firstPageHoldsDevices) {
        int top = TitleTop(page);
        CRect band{0, top, caps.horzRes - 1, top + line};
        dc.DrawText(TitleLine(page), band, DT_CENTER | DT_SINGLELINE);
    }
    dc.SelectFont(ArialFont(90, 700));
    CRect study{0, line, caps.horzRes - 1, 2 * line};
    dc.DrawText(m_doc.m_strTitle, study, DT_CENTER | DT_SINGLELINE);
}

void CReportPage::PrintProjectBlock(CDC& dc) const
{
    const DeviceCaps& caps = dc.GetCaps();
    constexpr unsigned kLabel = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    constexpr unsigned kValue = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    dc.SelectFont(ArialFont(110, 700));
    CRect left{0, 0, 0, 0};
    // DT_CALCRECT draws nothing and only sizes the box. The bold font must be selected already,
    // because these two labels set the width of their columns.
    dc.DrawText("Project Reference", left, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
    CRect right{0, 0, 0, 0};
    dc.DrawText("Modified By", right, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
    int a = left.Width();
    int b = right.Width();
    int g = caps.logPixelsX / 8;
    int h = m_pages.headerHeight;
    int y = 3 * m_pages.lineHeight;
    int middle = caps.horzRes / 2;
    auto row = [&](int n) { return std::pair{y + n * h, y + (n + 1) * h}; };
    auto draw = [&](const std::string& text, int l, int r, int n, unsigned flags) {
        auto [top, bottom] = row(n);
        CRect box{l, top, r, bottom};
        dc.DrawText(text, box, flags);
    };
    std::vector<std::string> leftLabels{"Project Reference", "Revision", "Job ID", "Engineer"};
    // As the fifth label this falls in row 4, where the notes' text box starts.
    if (m_pages.notesLines > 0)
        leftLabels.push_back("Notes");
    for (size_t n = 0; n < leftLabels.size(); ++n)
        draw(leftLabels[n], 0, a + g, static_cast<int>(n), kLabel);
    const char* rightLabels[] = {"Modified By", "Created", "Last Saved"};
    for (int n = 0; n < 3; ++n)
        draw(rightLabels[n], middle, middle + b + g, n, kLabel);

    dc.SelectFont(ArialFont(110, 400));
    const std::string* leftValues[] = {&m_doc.m_strProjectRef, &m_doc.m_strRevision, &m_doc.m_strJobID,
                                       &m_doc.m_strEngineer};
    for (int n = 0; n < 4; ++n)
        draw(*leftValues[n], a + 2 * g, middle, n, kValue);
    if (m_pages.notesLines > 0) {
        // The notes get as many header rows as pagination counted lines for them, and wrap across
        // the full width to the right edge.
        CRect notes{a + 2 * g, row(4).first, caps.horzRes - 1, row(4).first + m_pages.notesLines * h};
        dc.DrawText(m_doc.m_strNotes, notes, DT_LEFT | DT_WORDBREAK);
    }
    std::string rightValues[] = {m_doc.m_strModifiedBy, FormatDate(m_doc.m_dtCreated), FormatDate(m_doc.m_dtSaved)};
    for (int n = 0; n < 3; ++n)
        draw(rightValues[n], middle + b + 2 * g, caps.horzRes - 1, n, kValue);
}

void CReportPage::PrintDevices(CDC& dc, int page) const
{
    const std::vector<int>& starts = m_pages.pageStarts;
    // A page needs both its own start and the next one, so a list of n starts describes n - 1
    // pages.
    if (page < 1 || static_cast<size_t>(page) >= starts.size())
        return;
    const DeviceCaps& caps = dc.GetCaps();
    int r = caps.logPixelsY / 6;
    int firstRow = TitleTop(page) + m_pages.lineHeight + m_pages.headerHeight;
    int limit = page == 1 ? m_pages.linesFirstPage : m_pages.linesPerPage;
    dc.SelectPen(Pen{PenStyle::Solid, caps.logPixelsY / 100, kBlockRule, false, false});
    dc.SelectBrush(Brush{false, kBlockFill});
    int counter = 0;
    // Both ends are held within the item list, whatever the pagination says.
    int end = std::min(starts[page], static_cast<int>(m_doc.m_items.GetSize()));
    for (int i = std::max(starts[page - 1], 0); i < end; ++i) {
        auto device = dynamic_cast<const CDeviceInstance*>(m_doc.m_items.GetAt(i).get());
        if (!device)
            continue;
        int k = CStudyList::PrintedSettingRows(*device, m_doc.GetAnalysisType());
        // The first block of a page prints even when it alone is longer than
        // the page: pagination gave it this page, and it would print nowhere else.
        if (limit < counter + k + 1 && counter > 0)
            break;
        PrintDeviceBlock(dc, *device, k, firstRow + counter * r);
        // A block takes its device line, k setting rows and an empty row. The check above leaves
        // out the empty row, which may fall past the limit: with a limit of 20 and 12 rows used, k
        // = 7 just fits, and the counter then stands at 21.
        counter += k + 2;
    }
}

void CReportPage::PrintDeviceBlock(CDC& dc, const CDeviceInstance& device, int rows, int top) const
{
    const DeviceCaps& caps = dc.GetCaps();
    int r = caps.logPixelsY / 6;
    // The fill covers the device line and the settings but not the empty row after them, which
    // keeps neighbouring blocks apart.
    dc.FillRect(CRect{0, top, caps.horzRes, top + (rows + 1) * r}, kBlockFill);
    if (rows > 0) {
        // The rule uses the pen PrintDevices selected and lies its width above the first setting
        // row.
        int y = top + r - dc.GetPen().width;
        dc.MoveTo({0, y});
        dc.LineTo({caps.horzRes, y});
    }
    dc.SelectFont(ArialFont(90, 700));
    CRect line{0, top, caps.horzRes, top + r};
    dc.DrawText(DeviceLine(device), line, DT_LEFT);
    PrintSettings(dc, device, top);
}

void CReportPage::PrintSettings(CDC& dc, const CDeviceInstance& device, int top) const
{
    // A device without a keypad keeps its device line and shows no settings.
    std::shared_ptr<CKeypad> keypad = device.FindKeypad();
    if (!keypad)
        return;
    const DeviceCaps& caps = dc.GetCaps();
    int r = caps.logPixelsY / 6;
    // Each column holds captions on its left and values on its right. At 600 dpi and 4800 pixels
    // across, a column is 800 wide, with captions from 10 to 340 and values from 360 to 790.
    int column = caps.horzRes / 6;
    // 10, 60 and 40 pixels at 600 dpi: fixed pixels would leave a caption no
    // room at low resolutions, and none at all below about 100 dpi.
    int margin = caps.logPixelsX / 60;
    int captionGap = caps.logPixelsX / 10;
    int valueGap = caps.logPixelsX / 15;
    int c = 0;
    int n = 0;
    for (size_t i = 0; i < keypad->m_entries.size(); ++i) {
        const CKeypadEntry& entry = keypad->m_entries[i];
        // Settings that do not apply to this analysis leave no gap, as n stays put; i still
        // advances, because keypad positions are looked up by the entry's own index.
        if (!(entry.m_nMask & m_doc.GetAnalysisType()))
            continue;
        // The extra row steps over the device line.
        int rowTop = top + (n + 1) * r;
        dc.SelectFont(ArialFont(90, 700));
        CRect caption{c + margin, rowTop, c + column / 2 - captionGap, rowTop + r};
        dc.DrawText(StripCaptionMarkup(entry.m_strCaption), caption, DT_RIGHT | DT_WORDBREAK);
        dc.SelectFont(ArialFont(90, 400));
        CRect value{c + column / 2 - valueGap, rowTop, c + column - margin, rowTop + r};
        dc.DrawText(SettingValueText(device, entry, i), value, DT_LEFT | DT_WORDBREAK);
        // A tall row ends its column, and the next setting starts at the top of the one to its
        // right.
        if (entry.m_bTallRow) {
            c += column;
            n = 0;
        } else {
            ++n;
        }
    }
}
