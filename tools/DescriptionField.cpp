/*
 * Reads checked values out of a parsed JSON description. A caller starts with one field, walks
 * down with Member, OptionalMember and Elements, and ends with an accessor such as String or Int.
 * Each step down extends the path, and a failed check goes through Expect to Fail, which throws a
 * CDescriptionError with that path. Fields refer to the JSON value and the context without copying
 * them, so both must outlive the field.
 */
#include "DescriptionField.h"

#include <algorithm>
#include <cmath>
#include <limits>

void CDescriptionField::Fail(const std::string& problem) const
{
    throw CDescriptionError(m_context.file, m_context.device, m_path, problem);
}

void CDescriptionField::Expect(bool ok, const char* what) const
{
    // what completes the sentence "must be ...", so callers pass a noun phrase.
    if (!ok)
        Fail(std::string("must be ") + what);
}

void CDescriptionField::AllowKeys(std::initializer_list<std::string_view> keys) const
{
    Expect(m_value.is_object(), "an object");
    for (const auto& [key, value] : m_value.items()) {
        // A field is built for the unknown key itself so that the error names it, not the object
        // around it. At the top level the path is the key alone, without a leading dot.
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            CDescriptionField(value, m_path.empty() ? key : m_path + "." + key, m_context).Fail("unknown field");
    }
}

void CDescriptionField::RequireObject() const
{
    Expect(m_value.is_object(), "an object");
}

bool CDescriptionField::Has(std::string_view key) const
{
    // Unlike the member functions, this answers false for a value that is not an object instead of
    // throwing.
    return m_value.is_object() && m_value.contains(key);
}

CDescriptionField CDescriptionField::Member(std::string_view key) const
{
    std::optional<CDescriptionField> member = OptionalMember(key);
    // The missing member has no value, so the parent's stands in; Fail uses only the path and the
    // context.
    if (!member)
        CDescriptionField(m_value, m_path.empty() ? std::string(key) : m_path + "." + std::string(key), m_context)
            .Fail("is missing");
    return *member;
}

std::optional<CDescriptionField> CDescriptionField::OptionalMember(std::string_view key) const
{
    Expect(m_value.is_object(), "an object");
    auto found = m_value.find(key);
    if (found == m_value.end())
        return std::nullopt;
    return CDescriptionField(*found, m_path.empty() ? std::string(key) : m_path + "." + std::string(key), m_context);
}

std::vector<CDescriptionField> CDescriptionField::Elements() const
{
    Expect(m_value.is_array(), "an array");
    std::vector<CDescriptionField> elements;
    // The index goes into the path: the third element of "objects" is "objects[2]".
    for (size_t i = 0; i < m_value.size(); ++i)
        elements.emplace_back(m_value[i], m_path + "[" + std::to_string(i) + "]", m_context);
    return elements;
}

std::string CDescriptionField::String() const
{
    Expect(m_value.is_string(), "a text");
    const std::string& text = m_value.get_ref<const std::string&>();
    // The cast keeps bytes above 0x7F from turning negative where char is signed. Tabs and line
    // breaks are refused too.
    bool ascii = std::all_of(text.begin(), text.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F;
    });
    Expect(ascii, "printable ASCII text");
    return text;
}

double CDescriptionField::Number() const
{
    Expect(m_value.is_number(), "a number");
    double number = m_value.get<double>();
    Expect(std::isfinite(number), "a finite number");
    return number;
}

int32_t CDescriptionField::Int() const
{
    // The check is on the JSON type, so 3.0 is refused although its value is whole.
    Expect(m_value.is_number_integer(), "a whole number");
    auto number = m_value.get<int64_t>();
    Expect(number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max(),
           "a 32-bit whole number");
    return static_cast<int32_t>(number);
}

bool CDescriptionField::Bool() const
{
    Expect(m_value.is_boolean(), "true or false");
    return m_value.get<bool>();
}

std::string CDescriptionField::String(std::string_view key, std::string fallback) const
{
    // The fallback covers only an absent key. A member that is present but null or of the wrong
    // type still fails, and the same holds for the three overloads below.
    std::optional<CDescriptionField> member = OptionalMember(key);
    return member ? member->String() : fallback;
}

double CDescriptionField::Number(std::string_view key, double fallback) const
{
    std::optional<CDescriptionField> member = OptionalMember(key);
    return member ? member->Number() : fallback;
}

int32_t CDescriptionField::Int(std::string_view key, int32_t fallback) const
{
    std::optional<CDescriptionField> member = OptionalMember(key);
    return member ? member->Int() : fallback;
}

bool CDescriptionField::Bool(std::string_view key, bool fallback) const
{
    std::optional<CDescriptionField> member = OptionalMember(key);
    return member ? member->Bool() : fallback;
}

std::string CDescriptionField::PathComponent() const
{
    std::string name = String();
    bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '_' || c == '.';
    });
    // Inner blanks pass, but blanks at either end, the empty name and the two dot names do not.
    Expect(plain && !name.empty() && name != "." && name != ".." && name.front() != ' ' && name.back() != ' ',
           "a plain file or folder name (letters, digits, blanks, '-', '_', '.')");
    return name;
}

std::string CDescriptionField::RelativePath() const
{
    std::string path = String();
    size_t start = 0;
    while (true) {
        size_t end = path.find('/', start);
        // Each part is wrapped as a JSON value so that PathComponent can check it. It needs a
        // named variable because the field only refers to it. "a//b", "/a" and "a/" all fail,
        // since each yields an empty part, and the error carries the path of the whole field.
        nlohmann::json part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        CDescriptionField(part, m_path, m_context).PathComponent();
        if (end == std::string::npos)
            return path;
        start = end + 1;
    }
}
