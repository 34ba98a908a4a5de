#include "views/PainterDC.h"

#include "views/QtText.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QStaticText>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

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

// A one-pixel pen on an unscaled target is drawn as a cosmetic pen: the same
// pixels, without the cost of stroking an outline.
QPen ToQPen(const Pen& pen, bool unscaled)
{
    QPen q(ToQColor(pen.colour));
    q.setStyle(ToQtStyle(pen.style));
    if (pen.cosmetic || (unscaled && pen.width <= 1)) {
        q.setWidth(0);
        q.setCosmetic(true);
        return q;
    }
    q.setWidth(std::max(pen.width, 1));
    // Round ends and joins are the platform's look for wide pens; at two
    // pixels and less they cannot be seen and cost the most to stroke.
    bool thin = pen.width <= 2;
    q.setCapStyle(pen.flatEnds || thin ? Qt::FlatCap : Qt::RoundCap);
    q.setJoinStyle(pen.flatEnds ? Qt::MiterJoin : thin ? Qt::BevelJoin : Qt::RoundJoin);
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

// Far beyond any target, yet far enough from the int range's ends that Qt's
// own sums on a rectangle's corners cannot overflow.
constexpr int kFarthestEdge = 1 << 24;

int NearEdge(int64_t edge)
{
    return static_cast<int>(std::clamp<int64_t>(edge, -kFarthestEdge, kFarthestEdge));
}

// The pixels from left to right - inset and from top to bottom - inset, with
// the far corner given as such: Qt would work it out from the size in int.
QRect ToQRect(const CRect& r, int inset = 1)
{
    return QRect(QPoint(NearEdge(r.left), NearEdge(r.top)),
                 QPoint(NearEdge(int64_t{r.right} - inset), NearEdge(int64_t{r.bottom} - inset)));
}

// Outlined shapes take the pixels from left to right - 1.
QRect OutlineRect(const CRect& r)
{
    return ToQRect(r, 2);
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

// Some of the toolkit's pixel routines return with the upper halves of the
// AVX registers still in use. Until something clears them, every SSE
// instruction the program runs afterwards pays for keeping them - the curve
// evaluation after a paint ran at little more than half speed - so each
// drawing call clears them before it returns.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx"))) void ZeroUpperHalves()
{
    _mm256_zeroupper();
}

void ClearUpperVectorState()
{
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        ZeroUpperHalves();
}
#else
void ClearUpperVectorState() {}
#endif

} // namespace

CPainterDC::CPainterDC(QPainter& painter, const DeviceCaps& caps, double pixelScale)
    : CDC(caps), m_painter(painter), m_pixelScale(pixelScale)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    ClearClip();
}

double CPainterDC::DeviceUnitsPerUnit() const
{
    double scale = m_painter.worldTransform().m11() / m_pixelScale;
    return scale > 0.0 ? scale : 1.0;
}

void CPainterDC::ApplyPenAndBrush()
{
    if (m_appliedPen != GetPen()) {
        m_painter.setPen(ToQPen(GetPen(), DeviceUnitsPerUnit() == 1.0));
        m_appliedPen = GetPen();
    }
    const Brush& brush = GetBrush();
    if (m_appliedBrush != brush) {
        m_painter.setBrush(brush.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.colour)));
        m_appliedBrush = brush;
    }
}

void CPainterDC::ApplyFont()
{
    const Font& font = GetFont();
    if (m_appliedFont == font)
        return;
    QFont qfont(QString::fromStdString(font.face));
    double pixels = std::abs(font.tenthsOfPoint) * GetCaps().logPixelsY / 720.0 / DeviceUnitsPerUnit();
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    qfont.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
    // Hinting rounds small capitals up a pixel (8 rather than 7 at 7.5
    // points on screen), into the line above the text's box where the Parts'
    // layouts draw outlines; unhinted glyphs keep the face's own heights.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    m_painter.setFont(qfont);
    m_appliedFont = font;
}

// On pixels, a one-pixel solid line along an axis covers the same pixels as
// a filled rectangle from end to end, which the raster engine fills many times
// faster than it steps along a line; the grid is made of such lines. Paper
// keeps its hairlines.
bool CPainterDC::FillsAsRectangle(CPoint from, CPoint to) const
{
    const Pen& pen = GetPen();
    bool onePixel = pen.cosmetic || pen.width <= 1;
    const QPaintEngine* engine = m_painter.paintEngine();
    return pen.style == PenStyle::Solid && onePixel && (from.x == to.x || from.y == to.y) &&
           m_painter.worldTransform().isIdentity() && engine && engine->type() == QPaintEngine::Raster;
}

void CPainterDC::Line(CPoint from, CPoint to)
{
    if (FillsAsRectangle(from, to)) {
        QRect covered(QPoint(std::min(from.x, to.x), std::min(from.y, to.y)),
                      QPoint(std::max(from.x, to.x), std::max(from.y, to.y)));
        m_painter.fillRect(covered, ToQColor(GetPen().colour));
        ClearUpperVectorState();
        return;
    }
    ApplyPenAndBrush();
    m_painter.drawLine(from.x, from.y, to.x, to.y);
    ClearUpperVectorState();
}

void CPainterDC::Polyline(const std::vector<CPoint>& points)
{
    ApplyPenAndBrush();
    m_painter.drawPolyline(ToQPolygon(points));
    ClearUpperVectorState();
}

void CPainterDC::Polygon(const std::vector<CPoint>& points)
{
    ApplyPenAndBrush();
    m_painter.drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
    ClearUpperVectorState();
}

void CPainterDC::Rectangle(const CRect& rect)
{
    ApplyPenAndBrush();
    m_painter.drawRect(OutlineRect(rect));
    ClearUpperVectorState();
}

void CPainterDC::Ellipse(const CRect& rect)
{
    ApplyPenAndBrush();
    m_painter.drawEllipse(OutlineRect(rect));
    ClearUpperVectorState();
}

void CPainterDC::FillRect(const CRect& rect, Colour colour)
{
    m_painter.fillRect(ToQRect(rect), ToQColor(colour));
    ClearUpperVectorState();
}

// Every paint lays out what it draws, so only what a box can show is drawn.
int CPainterDC::DrawText(const std::string& fullText, CRect& rect, unsigned flags)
{
    const std::string text = fullText.substr(0, kLongestShownText);
    ApplyFont();
    QString qtext = ToQString(text);
    QRect box = ToQRect(rect);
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
    m_appliedPen.reset();
    // The Parts size paper's text boxes in fractions of an inch, which at
    // some resolutions are shorter or narrower than a line of their font;
    // printed text is never cut by its own box, only by a clip the drawing sets.
    if (IsPrinting())
        qflags |= Qt::TextDontClip;
    if (flags == (DT_LEFT | DT_SINGLELINE) && text.find_first_of("\t\r\n") == std::string::npos)
        return DrawLaidOutLine(text, box);
    QRect drawn;
    m_painter.drawText(box, qflags, qtext, &drawn);
    ClearUpperVectorState();
    return drawn.height();
}

// The same lines come back on every paint (the study list's descriptions), so
// each is laid out once and its glyphs are kept; the box still clips it.
int CPainterDC::DrawLaidOutLine(const std::string& text, const QRect& box)
{
    const QStaticText& line = LaidOutLine(text);
    if (!IsPrinting())
        m_painter.setClipRect(m_clip ? m_clip->intersected(box) : box);
    m_painter.drawStaticText(box.topLeft(), line);
    ClearUpperVectorState();
    if (m_clip)
        m_painter.setClipRect(*m_clip);
    else
        m_painter.setClipping(false);
    return static_cast<int>(std::ceil(line.size().height()));
}

const QStaticText& CPainterDC::LaidOutLine(const std::string& text)
{
    // Bounded, as the texts of a long session are not; never destroyed, as
    // the lines hold fonts that must not outlive the application.
    constexpr size_t kMostLines = 4096;
    static auto& lines = *new std::map<std::pair<QString, std::string>, QStaticText>;
    QFont font = m_painter.font();
    auto key = std::make_pair(font.key(), text);
    auto found = lines.find(key);
    if (found != lines.end())
        return found->second;
    if (lines.size() >= kMostLines)
        lines.clear();
    QStaticText line(ToQString(text));
    line.setTextFormat(Qt::PlainText);
    line.prepare(QTransform(), font);
    return lines.emplace(std::move(key), std::move(line)).first->second;
}

void CPainterDC::SetClipRect(const CRect& rect)
{
    m_clip = ToQRect(rect);
    m_painter.setClipRect(*m_clip);
}

// Qt's raster engine draws lines about three times faster inside a clip
// rectangle than with no clip at all, so "no clip" is the whole target.
void CPainterDC::ClearClip()
{
    QPaintDevice* device = m_painter.device();
    if (device && m_painter.worldTransform().isIdentity()) {
        m_clip = QRect(0, 0, device->width(), device->height());
        m_painter.setClipRect(*m_clip);
    } else {
        m_clip.reset();
        m_painter.setClipping(false);
    }
}
