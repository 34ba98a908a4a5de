/*
 * Paints a caption that was parsed into runs of differing size, height and face. The runs are
 * measured first and then drawn from left to right, so that the last one ends at the widget's
 * right edge.
 */
#include "views/KeypadCaption.h"

#include "views/QtText.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr double kTwipsPerInch = 1440.0;
// Neither the caption's nor the symbol font ships with the system; this
// family has the Latin and Greek characters of both.
const char* const kCaptionFamily = "DejaVu Sans";

} // namespace

CKeypadCaption::CKeypadCaption(const std::string& caption, QWidget* parent)
    : QWidget(parent), m_runs(ParseCaptionMarkup(caption))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFocusPolicy(Qt::ClickFocus);
}

QFont CKeypadCaption::FontOf(const CaptionRun& run) const
{
    QFont font(kCaptionFamily);
    // Heights come in twentieths of a point: 180 twips make a 9-point font.
    font.setPointSizeF(run.heightTwips / kTwipsPerPoint);
    return font;
}

QString CKeypadCaption::TextOf(const CaptionRun& run)
{
    if (run.face == CaptionRun::Face::text)
        return ToQString(run.text);
    QString text;
    for (char c : run.text) {
        const char32_t symbol = SymbolFontCharacter(static_cast<unsigned char>(c));
        text += QString::fromUcs4(&symbol, 1);
    }
    return text;
}

void CKeypadCaption::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    int width = 0;
    for (const CaptionRun& run : m_runs)
        width += QFontMetrics(FontOf(run), this).horizontalAdvance(TextOf(run));
    // The baseline comes from a default run, so raised or small runs do not shift it: height 20,
    // ascent 11 and descent 3 put it at y = 14.
    const QFontMetrics normal(FontOf(CaptionRun{}), this);
    const int baseline = (height() + normal.ascent() - normal.descent()) / 2;
    int x = this->width() - width;
    for (const CaptionRun& run : m_runs) {
        const QFont font = FontOf(run);
        painter.setFont(font);
        // A positive offset moves the run up: 60 twips at 96 dpi are 4 pixels.
        const int raise = static_cast<int>(run.offsetTwips * logicalDpiY() / kTwipsPerInch);
        painter.drawText(x, baseline - raise, TextOf(run));
        x += QFontMetrics(font, this).horizontalAdvance(TextOf(run));
    }
}
