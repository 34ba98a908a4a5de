// Message texts that wrap only after their commas, so a long formula breaks
// between its arguments and never inside a name or a number. Qt's line
// breaker takes no callback, so the text is shaped instead: blanks become
// non-breaking spaces, a zero-width space follows each comma, and a word
// joiner holds together every other pair of characters that could break.
// Positions in the plain text map to positions in the shaped one.
#pragma once

#include <QString>
#include <string_view>
#include <vector>

class CCommaBreakText {
public:
    // Appends single-byte program text.
    void Append(std::string_view text);

    const QString& Shaped() const { return m_shaped; }
    int PlainLength() const { return static_cast<int>(m_plainToShaped.size()); }
    // Where the character at plainPosition stands in the shaped text; the
    // shaped length for the end of the text.
    int ShapedPosition(int plainPosition) const;

    // The text as written, without its shaping.
    static QString ToPlain(const QString& shaped);

private:
    QString m_shaped;
    std::vector<int> m_plainToShaped;
    QChar m_last;
};
