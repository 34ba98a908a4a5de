// A print target on a Qt paged device: a printer, the print preview's
// printer or a PDF writer. Sizes come from the device: its resolution and
// the printable area of the page in device pixels.
#pragma once

#include "views/PainterDC.h"
#include "views/PrintTarget.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <memory>

class QPagedPaintDevice;

class CPainterPrintTarget : public CPrintTarget {
public:
    CPainterPrintTarget(QPagedPaintDevice& device, bool colour);
    ~CPainterPrintTarget() override;

    CDC& MeasuringDC() override { return *m_measuring; }
    CDC* StartPage(PageOrientation orientation) override;
    CDC& ScaledDC(int pixelsPerUnit) override;
    bool IsColour() const override { return m_bColour; }
    void Finish() override;

protected:
    // Points the painter at the next page, which the device has been given
    // the orientation of; false when the device refuses it.
    virtual bool OpenPage();
    // Where the page's device pixels land on what the painter paints on.
    virtual QTransform PageTransform() const { return {}; }
    QPagedPaintDevice& Device() const { return m_device; }
    QPainter& Painter() { return m_painter; }

private:
    DeviceCaps PageCaps() const;

    QPagedPaintDevice& m_device;
    bool m_bColour;
    QPainter m_painter;
    std::unique_ptr<CPainterDC> m_page;
    std::unique_ptr<CPainterDC> m_scaled;
    // Text is measured in pixels, so any raster target of the right
    // resolution measures as the page will.
    QImage m_measureImage;
    QPainter m_measurePainter;
    std::unique_ptr<CPainterDC> m_measuring;
};
