#include "views/PainterPrintTarget.h"

#include <QPagedPaintDevice>

#include <algorithm>

CPainterPrintTarget::CPainterPrintTarget(QPagedPaintDevice& device, bool colour)
    : m_device(device), m_bColour(colour), m_measureImage(1, 1, QImage::Format_RGB32)
{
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
    if (!m_painter.isActive()) {
        if (!m_painter.begin(&m_device))
            return nullptr;
    } else if (!m_device.newPage()) {
        return nullptr;
    }
    m_painter.resetTransform();
    m_page = std::make_unique<CPainterDC>(m_painter, PageCaps());
    return m_page.get();
}

CDC& CPainterPrintTarget::ScaledDC(int pixelsPerUnit)
{
    m_scaled.reset();
    m_painter.resetTransform();
    // The page is a whole number of units across and down; where it is not a
    // multiple of the nominal unit, the units stretch to fill it.
    const DeviceCaps caps = PageCaps();
    const int unit = std::max(pixelsPerUnit, 1);
    const int unitsAcross = std::max(caps.horzRes / unit, 1);
    const int unitsDown = std::max(caps.vertRes / unit, 1);
    m_painter.scale(static_cast<double>(caps.horzRes) / unitsAcross, static_cast<double>(caps.vertRes) / unitsDown);
    m_scaled = std::make_unique<CPainterDC>(m_painter, PageCaps());
    return *m_scaled;
}

void CPainterPrintTarget::Finish()
{
    m_scaled.reset();
    m_page.reset();
    if (m_painter.isActive())
        m_painter.end();
}
