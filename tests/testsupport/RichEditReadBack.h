// Reads back what an error dialog shows: the plain text and the spans of it
// coloured red, by their positions in the plain text.
#pragma once

#include "dialogs/CommaBreakText.h"
#include "dialogs/ErrorRichEdit.h"

#include <QTextBlock>
#include <QTextDocument>
#include <string>
#include <utility>
#include <vector>

using PlainSpan = std::pair<int, int>;  // start, length

inline std::string PlainTextOf(const CErrorRichEdit& edit)
{
    return edit.PlainText().toStdString();
}

inline std::vector<PlainSpan> RedSpansOf(const CErrorRichEdit& edit)
{
    const QString shaped = edit.document()->toPlainText();
    std::vector<PlainSpan> spans;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().foreground().color() != QColor(255, 0, 0))
                continue;
            const int start = static_cast<int>(CCommaBreakText::ToPlain(shaped.left(fragment.position())).size());
            const int length = static_cast<int>(CCommaBreakText::ToPlain(fragment.text()).size());
            if (!spans.empty() && spans.back().first + spans.back().second == start)
                spans.back().second += length;
            else if (length > 0)
                spans.push_back({start, length});
        }
    }
    return spans;
}

// Whether the span's characters are in the face the error details use.
inline bool IsVerdana(const CErrorRichEdit& edit, int plainPosition)
{
    CCommaBreakText shaping;
    shaping.Append(edit.PlainText().toStdString());
    const QTextBlock block = edit.document()->findBlock(shaping.ShapedPosition(plainPosition));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(shaping.ShapedPosition(plainPosition)))
            return fragment.charFormat().fontFamilies().toStringList().contains(QStringLiteral("Verdana"));
    }
    return false;
}
