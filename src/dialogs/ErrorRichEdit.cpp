/*
 * Keeps two forms of the appended text in step: the plain text that callers count in, and the
 * shaped text of m_text that the document shows. Append extends both, FormatSpan turns plain
 * positions into shaped ones, and a copy is turned back to plain. Text put into the document by
 * another way than Append would shift these positions.
 */
#include "dialogs/ErrorRichEdit.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

CErrorRichEdit::CErrorRichEdit(QWidget* parent) : QTextEdit(parent)
{
    setObjectName(QString::number(kControlId));
    setReadOnly(true);
    setWordWrapMode(QTextOption::WordWrap);
}

QTextCharFormat CErrorRichEdit::DefaultFormat() const
{
    QTextCharFormat format;
    format.setFont(font());
    format.setForeground(QColor(Qt::black));
    return format;
}

QTextCharFormat CErrorRichEdit::VerdanaFormat(const QColor& colour) const
{
    QTextCharFormat format = DefaultFormat();
    format.setFontFamilies({QString::fromLatin1(kVerdana)});
    format.setForeground(colour);
    return format;
}

void CErrorRichEdit::Append(std::string_view text, const QTextCharFormat& format)
{
    // The shaped length before the append marks where the new piece begins, so only that piece is
    // inserted, in its own format.
    const int shapedStart = static_cast<int>(m_text.Shaped().size());
    m_text.Append(text);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(m_text.Shaped().mid(shapedStart), format);
}

void CErrorRichEdit::FormatSpan(int plainStart, int length, const QTextCharFormat& format)
{
    // The end is worked out before a negative start is raised to 0, so the span is cut and not
    // moved: start -2 with length 5 ends at 3 and formats characters 0 to 2.
    const int plainEnd = std::min(plainStart + std::max(length, 0), PlainLength());
    plainStart = std::max(plainStart, 0);
    if (plainStart >= plainEnd)
        return;
    QTextCursor cursor(document());
    cursor.setPosition(m_text.ShapedPosition(plainStart));
    cursor.setPosition(m_text.ShapedPosition(plainEnd), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
}

QMimeData* CErrorRichEdit::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(CCommaBreakText::ToPlain(textCursor().selection().toPlainText()));
    return data;
}
