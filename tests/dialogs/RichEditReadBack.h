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
    int plainPosition = 0;
    bool inRed = false;
    for (int i = 0; i < shaped.size(); ++i) {
        const QString character = CCommaBreakText::ToPlain(shaped.mid(i, 1));
        if (character.isEmpty())
            continue;
        QTextCursor cursor(edit.document());
        cursor.setPosition(i + 1);
        const bool red = cursor.charFormat().foreground().color() == QColor(255, 0, 0);
        if (red && inRed)
            ++spans.back().second;
        else if (red)
            spans.push_back({plainPosition, 1});
        inRed = red;
        ++plainPosition;
    }
    return spans;
}

// Whether the span's characters are in the face the error details use.
inline bool IsVerdana(const CErrorRichEdit& edit, int plainPosition)
{
    CCommaBreakText shaping;
    shaping.Append(edit.PlainText().toStdString());
    QTextCursor cursor(edit.document());
    cursor.setPosition(shaping.ShapedPosition(plainPosition) + 1);
    return cursor.charFormat().fontFamilies().toStringList().contains(QStringLiteral("Verdana"));
}
