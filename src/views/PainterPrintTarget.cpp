/*
 * Runs one painter over a paged device, begun at the first page and moved on by newPage after
 * that, and hands out device contexts bound to it. Text is measured through a second painter on a
 * one-pixel image that carries the device's resolution and page size, so a job can be paginated
 * before its first page. The contexts refer to the painter, so they go before it changes page or
 * ends.
 */
#include "views/PainterPrintTarget.h"

#include <QPagedPaintDevice>

#include <algorithm>

CPainterPrintTarget::CPainterPrintTarget(QPagedPaintDevice& device, bool colour)
    : m_device(device), m_bColour(colour), m_measureImage(1, 1, QImage::Format_RGB32)
{
    // Set before PageCaps reads the width and height, which follow the orientation.
    m_device.setPageOrientation(QPageLayout::Portrait);
    m_measurePainter.begin(&m_measureImage);
    m_measuring = std::make_unique<CPainterDC>(m_measurePainter, PageCaps());
}

CPainterPrintTarget::~CPainterPrintTarget()
{
    Finish();
}

DeviceCaps CPainterPrintTarget::PageCaps() const
{
    return DeviceCaps{m_device.logicalDpiX(), m_device.logicalDpiY(), m_device.width(), m_device.height(), true};
}

CDC* CPainterPrintTarget::StartPage(PageOrientation orientation)
{
    m_scaled.reset();
    m_page.reset();
    m_device.setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    if (!OpenPage())
        return nullptr;
    m_painter.setTransform(PageTransform());
    m_page = std::make_unique<CPainterDC>(m_painter, PageCaps(), PageTransform().m11());
    return m_page.get();
}

bool CPainterPrintTarget::OpenPage()
{
    return m_painter.isActive() ? m_device.newPage() : m_painter.begin(&m_device);
}

CDC& CPainterPrintTarget::ScaledDC(int pixelsPerUnit)
{
    m_scaled.reset();
    // Setting the transform afresh keeps the scales of repeated calls from multiplying.
    m_painter.setTransform(PageTransform());
    // The page is a whole number of units across and down; where it is not a
    // multiple of the nominal unit, the units stretch to fill it.
    const DeviceCaps caps = PageCaps();
    const int unit = std::max(pixelsPerUnit, 1);
    const int unitsAcross = std::max(caps.horzRes / unit, 1);
    const int unitsDown = std::max(caps.vertRes / unit, 1);
    // With 4960 pixels across and a unit of 600, 8 units fit, and each is stretched to 620 pixels.
    m_painter.scale(static_cast<double>(caps.horzRes) / unitsAcross, static_cast<double>(caps.vertRes) / unitsDown);
    m_scaled = std::make_unique<CPainterDC>(m_painter, PageCaps(), PageTransform().m11());
    return *m_scaled;
}

void CPainterPrintTarget::Finish()
{
    m_scaled.reset();
    m_page.reset();
    if (m_painter.isActive())
        m_painter.end();
}
