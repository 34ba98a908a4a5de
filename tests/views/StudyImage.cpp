/*
 * Paints a study's graph through a painter-backed device context onto a white image, with
 * options.now held constant so the drawing does not follow the day of the run.
 */
#include "StudyImage.h"


#include "views/PainterDC.h"

#include <QPainter>

StudyImage RenderStudy(CMainDoc& doc, int width, int height, int pixelRatio)
{
    StudyImage out;
    out.image = QImage(width * pixelRatio, height * pixelRatio, QImage::Format_RGB32);
    out.image.setDevicePixelRatio(pixelRatio);
    out.image.fill(Qt::white);
    QPainter painter(&out.image);
    // The context gets the unscaled size: 400 x 300 at ratio 2 fills 800 x 600 pixels.
    CPainterDC dc(painter, DeviceCaps{96, 96, width, height, false});
    GraphPaintOptions options;
    options.now = COleDateTime(2026, 12, 31, 12, 0, 0);
    out.result = CGraphPainter(doc, out.state).DrawGraph(dc, options);
    return out;
}
