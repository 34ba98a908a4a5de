// The read-only text of the error dialogs: program text appended piece by
// piece in given formats, wrapping only after commas, with spans coloured
// afterwards by their positions in the plain text. A copy takes the plain text.
#pragma once

#include "dialogs/CommaBreakText.h"

#include <QTextCharFormat>
#include <QTextEdit>
#include <string_view>

class CErrorRichEdit : public QTextEdit {
    Q_OBJECT
public:
    static constexpr int kControlId = 1027;
    static constexpr const char* kVerdana = "Verdana";

    explicit CErrorRichEdit(QWidget* parent = nullptr);

    // The format of text that names no face or colour of its own: the
    // widget's font, black.
    QTextCharFormat DefaultFormat() const;
    // The default format with the face the error details are shown in.
    QTextCharFormat VerdanaFormat(const QColor& colour = Qt::black) const;

    void Append(std::string_view text, const QTextCharFormat& format);
    // Merges format into the characters [plainStart, plainStart + length) of
    // what was appended; positions beyond the text are left alone.
    void FormatSpan(int plainStart, int length, const QTextCharFormat& format);
    int PlainLength() const { return m_text.PlainLength(); }
    QString PlainText() const { return CCommaBreakText::ToPlain(toPlainText()); }

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    CCommaBreakText m_text;
};
