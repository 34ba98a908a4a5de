/*
 * Converts between the program's Windows-1252 text and Qt's strings, and makes labels and tool
 * tips that show text literally.
 */
#include "views/QtText.h"

#include "framework/TextEncoding.h"

#include <QLabel>
#include <QTextDocument>

#include <vector>

QString ToQString(std::string_view text)
{
    return QString::fromStdString(Windows1252ToUtf8(text));
}

std::string FromQString(const QString& text)
{
    const ushort* units = text.utf16();
    return Utf16ToWindows1252(std::vector<uint16_t>(units, units + text.size()));
}

QLabel* NewPlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString PlainToolTip(const QString& text)
{
    // The text is shortened before its markup characters are escaped, so the cut cannot split an
    // escape.
    return Qt::convertFromPlainText(ShownText(text), Qt::WhiteSpaceNormal);
}

QString ShownText(const QString& text)
{
    constexpr auto kLongest = static_cast<qsizetype>(kLongestShownText);
    if (text.size() <= kLongest)
        return text;
    const QString gap = QStringLiteral("...");
    // Here (16384 - 3) / 2 gives 8190, so the result has 16383 characters and stays within the
    // limit.
    const qsizetype half = (kLongest - gap.size()) / 2;
    return text.left(half) + gap + text.right(half);
}
