/*
 * Gives each page a white image of its own and keeps it in m_pages after the painter has moved on.
 * The base class sets the printer's orientation, then calls OpenPage, and only after that
 * PageTransform, which reads the page OpenPage has just added. One scale, fixed at construction,
 * serves every sheet.
 */
#include "views/PreviewPrintTarget.h"

#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

int LongerSide(const QPrinter& printer)
{
    // The 1 keeps the scale's division away from zero when the layout has no size.
    const QSize paper = printer.pageLayout().fullRectPixels(printer.resolution()).size();
    return std::max({paper.width(), paper.height(), 1});
}

} // namespace

CPreviewPrintTarget::CPreviewPrintTarget(QPrinter& printer, bool colour, int sheetLength, double pixelRatio)
    : CPainterPrintTarget(printer, colour), m_printer(printer),
      m_scale(sheetLength * pixelRatio / LongerSide(printer)), m_pixelRatio(pixelRatio)
{
}

// The painter leaves the last sheet before the sheets can go.
CPreviewPrintTarget::~CPreviewPrintTarget()
{
    Finish();
}

bool CPreviewPrintTarget::OpenPage()
{
    if (Painter().isActive())
        Painter().end();
    auto page = std::make_shared<Page>();
    page->layout = m_printer.pageLayout();
    page->resolution = m_printer.resolution();
    const QSize paper = page->layout.fullRectPixels(page->resolution).size();
    page->sheet = QImage(static_cast<int>(std::lround(paper.width() * m_scale)),
                         static_cast<int>(std::lround(paper.height() * m_scale)), QImage::Format_RGB32);
    page->sheet.fill(Qt::white);
    page->sheet.setDevicePixelRatio(m_pixelRatio);
    m_pages.push_back(page);
    if (!Painter().begin(&page->sheet))
        return false;
    Painter().setRenderHint(QPainter::Antialiasing);
    return true;
}

// The printer's painter starts at the printable area's corner.
QTransform CPreviewPrintTarget::PageTransform() const
{
    const QRect printable = m_pages.back()->layout.paintRectPixels(m_pages.back()->resolution);
    // The sheet's pixel ratio already multiplies what is painted, so it is divided out here: with
    // m_scale 0.25 and a ratio of 2, the painter scales by 0.125 and the image doubles that.
    const double scale = m_scale / m_pixelRatio;
    return QTransform::fromScale(scale, scale).translate(printable.left(), printable.top());
}
