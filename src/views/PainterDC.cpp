#include "views/PainterDC.h"

#include "framework/TextEncoding.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <cstdlib>

namespace {

QColor ToQColor(Colour c)
{
    return QColor(c.r, c.g, c.b);
}

Qt::PenStyle ToQtStyle(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case PenStyle::Null: return Qt::NoPen;
    case PenStyle::Solid: break;
    }
    return Qt::SolidLine;
}

QPen ToQPen(const Pen& pen)
{
    QPen q(ToQColor(pen.colour));
    q.setStyle(ToQtStyle(pen.style));
    if (pen.cosmetic) {
        q.setWidth(0);
        q.setCosmetic(true);
        return q;
    }
    q.setWidth(std::max(pen.width, 1));
    q.setCapStyle(pen.flatEnds ? Qt::FlatCap : Qt::RoundCap);
    q.setJoinStyle(pen.flatEnds ? Qt::MiterJoin : Qt::RoundJoin);
    return q;
}

QPolygon ToQPolygon(const std::vector<CPoint>& points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const CPoint& p : points)
        polygon.append(QPoint(p.x, p.y));
    return polygon;
}

// Outlined shapes take the pixels from left to right - 1.
QRect OutlineRect(const CRect& r)
{
    return QRect(r.left, r.top, r.Width() - 1, r.Height() - 1);
}

int ToQtTextFlags(unsigned flags)
{
    int q = 0;
    q |= (flags & DT_CENTER) ? Qt::AlignHCenter : (flags & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    // Vertical placement applies to single lines only, as on the original platform.
    if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER))
        q |= Qt::AlignVCenter;
    else if ((flags & DT_SINGLELINE) && (flags & DT_BOTTOM))
        q |= Qt::AlignBottom;
    else
        q |= Qt::AlignTop;
    q |= (flags & DT_SINGLELINE) ? Qt::TextSingleLine : 0;
    q |= (flags & DT_WORDBREAK) ? Qt::TextWordWrap : 0;
    return q;
}

} // namespace

CPainterDC::CPainterDC(QPainter& painter, const DeviceCaps& caps) : CDC(caps), m_painter(painter)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

double CPainterDC::DeviceUnitsPerUnit() const
{
    double scale = m_painter.worldTransform().m11();
    return scale > 0.0 ? scale : 1.0;
}

void CPainterDC::ApplyPenAndBrush()
{
    m_painter.setPen(ToQPen(GetPen()));
    const Brush& brush = GetBrush();
    m_painter.setBrush(brush.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.colour)));
}

void CPainterDC::Line(CPoint from, CPoint to)
{
    ApplyPenAndBrush();
    m_painter.drawLine(from.x, from.y, to.x, to.y);
}

void CPainterDC::Polyline(const std::vector<CPoint>& points)
{
    ApplyPenAndBrush();
    m_painter.drawPolyline(ToQPolygon(points));
}

void CPainterDC::Polygon(const std::vector<CPoint>& points)
{
    ApplyPenAndBrush();
    m_painter.drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
}

void CPainterDC::Rectangle(const CRect& rect)
{
    ApplyPenAndBrush();
    m_painter.drawRect(OutlineRect(rect));
}

void CPainterDC::Ellipse(const CRect& rect)
{
    ApplyPenAndBrush();
    m_painter.drawEllipse(OutlineRect(rect));
}

void CPainterDC::FillRect(const CRect& rect, Colour colour)
{
    m_painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(colour));
}

int CPainterDC::DrawText(const std::string& text, CRect& rect, unsigned flags)
{
    const Font& font = GetFont();
    QFont qfont(QString::fromStdString(font.face));
    double pixels = std::abs(font.tenthsOfPoint) * GetCaps().logPixelsY / 720.0 / DeviceUnitsPerUnit();
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    qfont.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
    m_painter.setFont(qfont);
    QString qtext = QString::fromStdString(Windows1252ToUtf8(text));
    QRect box(rect.left, rect.top, rect.Width(), rect.Height());
    int qflags = ToQtTextFlags(flags);
    if (flags & DT_CALCRECT) {
        QRect measured = m_painter.fontMetrics().boundingRect(
            QRect(rect.left, rect.top, (flags & DT_WORDBREAK) ? rect.Width() : 0, 0),
            (qflags & ~(Qt::AlignHCenter | Qt::AlignRight)) | Qt::AlignLeft, qtext);
        rect.right = rect.left + measured.width();
        rect.bottom = rect.top + measured.height();
        return measured.height();
    }
    m_painter.setPen(ToQColor(GetTextColor()));
    QRect drawn;
    m_painter.drawText(box, qflags, qtext, &drawn);
    return drawn.height();
}

void CPainterDC::SetClipRect(const CRect& rect)
{
    m_painter.setClipRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

void CPainterDC::ClearClip()
{
    m_painter.setClipping(false);
}
