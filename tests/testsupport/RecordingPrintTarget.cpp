/*
 * Gives each page its own recording DC and keeps it in the page list, so a test can read the
 * drawing back; ScaledDC works on the page StartPage added last.
 */
#include "testsupport/RecordingPrintTarget.h"

#include <utility>

namespace {

DeviceCaps OnPaper(DeviceCaps caps)
{
    caps.printing = true;
    return caps;
}

} // namespace

CRecordingPrintTarget::CRecordingPrintTarget(const DeviceCaps& portrait, bool colour)
    : m_portrait(OnPaper(portrait)), m_bColour(colour), m_measuring(m_portrait)
{
}

CDC* CRecordingPrintTarget::StartPage(PageOrientation orientation)
{
    DeviceCaps caps = m_portrait;
    if (orientation == PageOrientation::Landscape) {
        std::swap(caps.horzRes, caps.vertRes);
        std::swap(caps.logPixelsX, caps.logPixelsY);
    }
    // The page may move as the list grows, but the DC it owns stays put, so the returned pointer
    // remains valid.
    Page& page = m_pages.emplace_back();
    page.orientation = orientation;
    page.dc = std::make_unique<CRecordingDC>(caps);
    return page.dc.get();
}

CDC& CRecordingPrintTarget::ScaledDC(int pixelsPerUnit)
{
    // Needs a started page: back() on an empty list is undefined.
    Page& page = m_pages.back();
    page.scaled = std::make_unique<CRecordingDC>(page.dc->GetCaps());
    page.pixelsPerUnit = pixelsPerUnit;
    return *page.scaled;
}
