/*
 * Numbers the pages of a printed study and draws them one by one on a print target. Begin sets the
 * counts that OrientationOf, PrintPage and the footer rely on, so it comes before them; Run calls
 * it itself, but the footer's date is there only after Prepare. Drawing the graph page also
 * gathers the devices left out of it, kept until the next Begin.
 */
#include "views/GraphPrintJob.h"

#include "framework/TextEncoding.h"
#include "framework/TextFormat.h"
#include "study/AdjustSettingsMode.h"
#include "study/DeviceInstance.h"
#include "study/MainDoc.h"
#include "views/DiagramPage.h"
#include "views/GraphPainter.h"
#include "views/ReportPage.h"

#include <algorithm>

void CGraphPrintJob::Prepare(const COleDateTime& now)
{
    m_printTime = now;
    m_strPrintDate = CReportPage::FormatDate(now);
}

int CGraphPrintJob::Begin(CDC& portrait)
{
    m_pages = CStudyList::PaginateDeviceTable(m_doc, portrait);
    m_nReportPages = m_pages.pages;
    m_nDiagramPages = CDiagramPage::CountPages(m_doc);
    // The 1 is the graph page: 2 report and 3 diagram pages make 6, with the graph on page 3.
    m_nTotalPages = m_nReportPages + m_nDiagramPages + 1;
    m_failedDevices.clear();
    return m_nTotalPages;
}

PageOrientation CGraphPrintJob::OrientationOf(int page) const
{
    return page == m_nReportPages + 1 ? PageOrientation::Landscape : PageOrientation::Portrait;
}

// Diagram pages are passed on counted from 0: after 2 report pages, page 4 gives 4 - 2 - 2 = 0.
void CGraphPrintJob::PrintPage(CPrintTarget& target, CDC& dc, int page)
{
    PrintFooter(dc, page);
    const std::string title = Utf8ToWindows1252(m_doc.GetTitle());
    if (page <= m_nReportPages)
        CReportPage(m_doc, m_pages, title).Print(dc, page);
    else if (page == m_nReportPages + 1)
        PrintGraph(target, dc);
    else
        CDiagramPage(m_doc, title).Print(target, dc, page - m_nReportPages - 2);
}

bool CGraphPrintJob::Run(CPrintTarget& target, int fromPage, int toPage)
{
    Begin(target.MeasuringDC());
    // Both 0 and -1 mean up to the last page. A range that starts beyond it prints nothing and
    // still returns true.
    int last = toPage < 1 ? m_nTotalPages : std::min(toPage, m_nTotalPages);
    bool printed = true;
    for (int page = std::max(fromPage, 1); page <= last; ++page) {
        CDC* dc = target.StartPage(OrientationOf(page));
        if (!dc) {
            printed = false;
            break;
        }
        PrintPage(target, *dc, page);
    }
    // Reached after a refused page too.
    target.Finish();
    return printed;
}

void CGraphPrintJob::PrintFooter(CDC& dc, int page) const
{
    const DeviceCaps& caps = dc.GetCaps();
    Font previous = dc.SelectFont(Font{"Arial", 75, 700});
    constexpr unsigned kLine = DT_SINGLELINE | DT_BOTTOM;
    // The strip starts a fifth of an inch above the bottom edge, 120 pixels at 600 per inch.
    auto band = [&] { return CRect{0, caps.vertRes - caps.logPixelsY / 5, caps.horzRes - 1, caps.vertRes - 1}; };
    CRect left = band();
    dc.DrawText(m_strPrintDate, left, kLine | DT_LEFT);
    CRect centre = band();
    std::string program =
        Format("ZELMAR %s Version %s", m_program.productName.c_str(), m_program.productVersion.c_str());
    dc.DrawText(program, centre, kLine | DT_CENTER);
    CRect right = band();
    dc.DrawText(Format("Page %d of %d", page, m_nTotalPages), right, kLine | DT_RIGHT);
    dc.SelectFont(previous);
}

// The printer's layout is worked out in a state of its own, so the screen's
// layout is untouched.
void CGraphPrintJob::PrintGraph(CPrintTarget& target, CDC& dc)
{
    GraphViewState state;
    GraphPaintOptions options;
    options.modal = g_bAdjustSettingsMode;
    options.colourPrinter = target.IsColour();
    options.skipFailedDevices = true;
    options.now = m_printTime;
    GraphPaintResult result = CGraphPainter(m_doc, state).DrawGraph(dc, options);
    // Item numbers shift when devices are deleted, so the devices themselves are kept, each once
    // even if the page is drawn again.
    for (int item : result.skippedItems)
        if (auto device = std::dynamic_pointer_cast<CDeviceInstance>(m_doc.m_items.GetAt(item)))
            if (std::find(m_failedDevices.begin(), m_failedDevices.end(), device) == m_failedDevices.end())
                m_failedDevices.push_back(device);
}
