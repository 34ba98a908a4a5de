#include "app/MdiClient.h"

#include "app/HlsColour.h"

#include <QPaintEvent>
#include <QPainter>

CMdiClient::CMdiClient(QWidget* parent) : QMdiArea(parent) {}

QColor CMdiClient::StripeColour(const QColor& caption, int index)
{
    CHlsColour shade = CHlsColour::FromRgb({caption.red(), caption.green(), caption.blue()});
    shade.saturation = 220 - 2 * index;
    shade.lightness = 220 - 8 * index;
    const CHlsColour::Rgb rgb = shade.ToRgb();
    return {rgb.red, rgb.green, rgb.blue};
}

// Stripes are counted from the top of the area, not of the part repainted,
// so a partial repaint matches the stripes around it.
void CMdiClient::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QColor caption = palette().color(QPalette::Active, QPalette::Highlight);
    const QRect area = event->rect();
    const int first = area.top() / kStripeHeight;
    const int last = area.bottom() / kStripeHeight;
    for (int index = first; index <= last; ++index)
        painter.fillRect(area.left(), index * kStripeHeight, area.width(), kStripeHeight, StripeColour(caption, index));
}
