/*
 * Turns hive text into a CSettingsHive and back. Parse gives each trimmed line to a new
 * CLineReader; the hive being built and the current key are shared between these readers, so a key
 * line decides where the value lines after it go. Format escapes control bytes and the characters
 * that Parse would take for syntax, which lets names and text survive the round trip. Parsing is
 * all or nothing: the caller's hive is replaced only after the last line was read.
 */
#include "settings/SettingsText.h"

#include "framework/StringUtil.h"
#include "framework/TextFormat.h"

#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// The parameter must be unsigned: as a signed char, a byte from 0x80 up would be negative and pass
// the first test, and UTF-8 text would be escaped.
bool IsControlByte(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The byte written as two hexadecimal digits at text[pos], or -1.
int HexPair(std::string_view text, size_t pos)
{
    // Both digits must lie inside the text. The -1 cannot be mistaken for a byte, which is 0 to
    // 255.
    if (pos + 1 >= text.size())
        return -1;
    int high = HexValue(text[pos]);
    int low = HexValue(text[pos + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// Writes two digits even for small bytes, 0x0A as "0a", because HexPair reads exactly two.
void AppendHexByte(std::string& out, unsigned char c)
{
    out += kHexDigits[c >> 4];
    out += kHexDigits[c & 0xF];
}

std::string EscapeKeyPath(std::string_view path)
{
    std::string out;
    for (char ch : path) {
        auto c = static_cast<unsigned char>(ch);
        // '%' is escaped as well, so a name holding "%41" is written "%2541" and does not come
        // back as "A". Backslashes stay, since they separate the names.
        if (IsControlByte(c) || ch == '%' || ch == '[' || ch == ']') {
            out += '%';
            AppendHexByte(out, c);
        } else {
            out += ch;
        }
    }
    return out;
}

std::string Quote(std::string_view text)
{
    std::string out = "\"";
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        switch (ch) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (IsControlByte(c)) {
                // The fixed two digits keep the text that follows apart: byte 0x01 before a "2"
                // becomes \x012 and reads back as the same two characters.
                out += "\\x";
                AppendHexByte(out, c);
            } else {
                out += ch;
            }
        }
    }
    return out + '"';
}

// Reads one line of a hive file into the hive; failures carry their reason.
class CLineReader {
public:
    // The reader keeps a view and two references, so the line, the hive and the key must outlive
    // it.
    CLineReader(std::string_view line, CSettingsHive& hive, std::optional<CSettingsHive::KeyId>& currentKey)
        : m_line(line), m_hive(hive), m_currentKey(currentKey)
    {
    }

    // Empty when the line was read, else why not.
    std::string Read()
    {
        // The first character decides the kind of line, so the line must arrive without leading
        // blanks.
        if (m_line.empty() || m_line[0] == ';' || m_line[0] == '#')
            return {};
        if (m_line[0] == '[')
            return ReadKeyLine();
        if (m_line[0] == '"' || m_line[0] == '@')
            return ReadValueLine();
        return "not a key, a value or a comment";
    }

private:
    std::string ReadKeyLine()
    {
        // A lone "[" is refused here, which keeps the length computed below from wrapping round.
        if (m_line.back() != ']')
            return "a key line must end with ']'";
        std::string path;
        std::string_view inner = m_line.substr(1, m_line.size() - 2);
        for (size_t i = 0; i < inner.size(); ++i) {
            if (inner[i] == '[' || inner[i] == ']')
                return "a bracket inside a key name must be written %5b or %5d";
            if (inner[i] != '%') {
                path += inner[i];
                continue;
            }
            int byte = HexPair(inner, i + 1);
            if (byte < 0)
                return "'%' in a key name must be followed by two hexadecimal digits";
            path += static_cast<char>(byte);
            // In "a%5bc" the '%' is at 1 and its digits at 2 and 3; i becomes 3 and the loop's own
            // step moves on to "c".
            i += 2;
        }
        // The path is split into names only now, so a "%5c" separates names just as a written
        // backslash does. The key is made even if no value follows.
        m_currentKey = m_hive.CreateKey(path);
        return {};
    }

    std::string ReadValueLine()
    {
        // Values of the root therefore need a "[]" line before them.
        if (!m_currentKey)
            return "a value before the first key line";
        std::string name;
        // '@' leaves the name empty, which stands for the key's default value; a quoted empty name
        // has the same effect.
        if (m_line[0] == '@')
            ++m_pos;
        else if (!ReadQuoted(name))
            return m_problem;
        SkipSpaces();
        if (m_pos >= m_line.size() || m_line[m_pos] != '=')
            return "'=' expected after the value name";
        ++m_pos;
        SkipSpaces();
        std::optional<CSettingValue> value = ReadData();
        if (!value)
            return m_problem;
        SkipSpaces();
        // A comment after the value is refused too, since comments take a whole line.
        if (m_pos != m_line.size())
            return "text after the value";
        // A name repeated under one key replaces the earlier value.
        m_hive.SetValue(*m_currentKey, name, std::move(*value));
        return {};
    }

    std::optional<CSettingValue> ReadData()
    {
        std::string text;
        if (m_pos < m_line.size() && m_line[m_pos] == '"') {
            if (!ReadQuoted(text))
                return std::nullopt;
            return CSettingValue::String(std::move(text));
        }
        constexpr std::string_view kDword = "dword:";
        // m_pos is at most the length of the line here, so substr cannot throw, and a remainder
        // that is too short simply fails to match.
        if (!EqualsNoCase(m_line.substr(m_pos, kDword.size()), kDword)) {
            m_problem = "a value must be quoted text or dword:<hexadecimal>";
            return std::nullopt;
        }
        m_pos += kDword.size();
        uint32_t number = 0;
        size_t digits = 0;
        // "ff" gives 15 * 16 + 15 = 255. More than eight digits may wrap the unsigned number, but
        // they are all counted and the check below then refuses them.
        for (; m_pos < m_line.size() && HexValue(m_line[m_pos]) >= 0; ++m_pos, ++digits)
            number = number * 16 + static_cast<uint32_t>(HexValue(m_line[m_pos]));
        if (digits == 0 || digits > 8) {
            m_problem = "dword: takes one to eight hexadecimal digits";
            return std::nullopt;
        }
        return CSettingValue::Dword(number);
    }

    // Expects m_pos at the opening quote and leaves it just past the closing one. An escaped quote
    // does not end the text because ReadEscape consumes it.
    bool ReadQuoted(std::string& out)
    {
        ++m_pos;  // the opening quote
        while (m_pos < m_line.size()) {
            char ch = m_line[m_pos++];
            if (ch == '"')
                return true;
            if (ch != '\\') {
                out += ch;
            } else if (!ReadEscape(out)) {
                return false;
            }
        }
        m_problem = "text without its closing quote";
        return false;
    }

    bool ReadEscape(std::string& out)
    {
        // A backslash at the end of the line yields '\0', which matches no case and is reported as
        // an unknown escape.
        char ch = m_pos < m_line.size() ? m_line[m_pos++] : '\0';
        switch (ch) {
        case '\\': out += '\\'; return true;
        case '"': out += '"'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'x':
            if (int byte = HexPair(m_line, m_pos); byte >= 0) {
                out += static_cast<char>(byte);
                m_pos += 2;
                return true;
            }
            break;
        default:
            break;
        }
        m_problem = "unknown escape in quoted text";
        return false;
    }

    void SkipSpaces()
    {
        while (m_pos < m_line.size() && (m_line[m_pos] == ' ' || m_line[m_pos] == '\t'))
            ++m_pos;
    }

    std::string_view m_line;
    CSettingsHive& m_hive;
    std::optional<CSettingsHive::KeyId>& m_currentKey;
    size_t m_pos = 0;
    std::string m_problem;
};

} // namespace

bool CSettingsText::Parse(std::string_view text, CSettingsHive& hive, std::string& error)
{
    CSettingsHive parsed;
    std::optional<CSettingsHive::KeyId> currentKey;
    size_t lineNumber = 0;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A leading UTF-8 byte order mark is skipped, as it would otherwise be taken for the start of
    // the first line.
    size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        // Blank and comment lines count too, so the number in a message matches the file.
        ++lineNumber;
        // Held in a named string because CLineReader keeps only a view of it.
        std::string line = Trim(text.substr(start, end - start));
        std::string problem = CLineReader(line, parsed, currentKey).Read();
        if (!problem.empty()) {
            error = ::Format("line %zu: ", lineNumber) + problem;
            return false;
        }
        start = end + 1;
    }
    hive = std::move(parsed);
    return true;
}

std::string CSettingsText::Format(const CSettingsHive& hive)
{
    std::string out;
    for (const CSettingsHive::Key& key : hive.GetNamedKeys()) {
        out += '[' + EscapeKeyPath(key.path) + "]\n";
        for (const CSettingsHive::NamedValue& named : key.values) {
            out += named.name.empty() ? std::string("@") : Quote(named.name);
            out += '=';
            // Numbers are padded to eight digits, so 255 is written dword:000000ff.
            if (named.value.IsDword())
                out += ::Format("dword:%08x", named.value.GetDword());
            else
                out += Quote(named.value.GetString());
            out += '\n';
        }
        // The blank line is for people; Read skips it.
        out += '\n';
    }
    return out;
}
