#include "dialogs/CommaBreakText.h"

#include "views/QtText.h"


namespace {

constexpr QChar kBreakAfterComma(0x200B);  // zero-width space: a line may end here
constexpr QChar kWordJoiner(0x2060);       // a line never ends here
constexpr QChar kNoBreakSpace(0x00A0);

bool IsAsciiAlphanumeric(QChar c)
{
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// What goes between two characters of the plain text, or a null character.
QChar Separator(QChar before, QChar after)
{
    if (before.isNull() || before == u'\n' || after == u'\n')
        return {};
    if (before == u',')
        return kBreakAfterComma;
    if (IsAsciiAlphanumeric(before) && IsAsciiAlphanumeric(after))
        return {};
    return kWordJoiner;
}

bool IsShaping(QChar c)
{
    return c == kBreakAfterComma || c == kWordJoiner;
}

} // namespace

void CCommaBreakText::Append(std::string_view text)
{
    // Each byte of the code page is one character, so positions carry over.
    const QString characters = ToQString(text);
    for (QChar c : characters) {
        if (QChar separator = Separator(m_last, c); !separator.isNull())
            m_shaped += separator;
        m_plainToShaped.push_back(static_cast<int>(m_shaped.size()));
        m_shaped += c == u' ' ? kNoBreakSpace : c;
        m_last = c;
    }
}

int CCommaBreakText::ShapedPosition(int plainPosition) const
{
    if (plainPosition < 0)
        return 0;
    if (plainPosition >= PlainLength())
        return static_cast<int>(m_shaped.size());
    return m_plainToShaped[static_cast<size_t>(plainPosition)];
}

QString CCommaBreakText::ToPlain(const QString& shaped)
{
    QString plain;
    for (QChar c : shaped) {
        if (!IsShaping(c))
            plain += c == kNoBreakSpace ? QChar(u' ') : c;
    }
    return plain;
}
