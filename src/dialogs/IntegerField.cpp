/*
 * Converts between a whole number and the text of an edit field. Read takes the field's text
 * through Parse, checks the range, and either stores the number or shows one message and returns
 * the user to the field. The caller's value is written only on success.
 */
#include "dialogs/IntegerField.h"

#include "framework/MessageBox.h"
#include "framework/StringUtil.h"
#include "framework/TextFormat.h"
#include "views/QtText.h"

#include <QLineEdit>

#include <algorithm>
#include <cstdint>
#include <limits>

std::string CIntegerField::Text(int value)
{
    return Format("%d", value);
}

std::optional<int> CIntegerField::Parse(std::string_view text)
{
    std::string trimmed = Trim(text);
    size_t i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-'))
        negative = trimmed[i++] == '-';
    if (i == trimmed.size())
        return std::nullopt;
    // The cap keeps a long digit string from overflowing 64 bits, yet lies beyond any int:
    // "99999999999" stops at 4294967296 and is clamped to 2147483647. Negating in 64 bits lets
    // "-2147483648" through exactly.
    constexpr int64_t kBeyondInt = int64_t{1} << 32;
    int64_t magnitude = 0;
    for (; i < trimmed.size(); ++i) {
        char c = trimmed[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = std::min(magnitude * 10 + (c - '0'), kBeyondInt);
    }
    int64_t value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool CIntegerField::Read(QLineEdit& edit, int minimum, int maximum, int& value)
{
    std::optional<int> typed = Parse(FromQString(edit.text()));
    std::string refusal;
    if (!typed)
        refusal = "Please enter an integer.";
    else if (*typed < minimum || *typed > maximum)
        refusal = Format("Please enter an integer between %d and %d.", minimum, maximum);
    if (!refusal.empty()) {
        AfxMessageBox(refusal, MB_ICONEXCLAMATION);
        edit.setFocus();
        edit.selectAll();
        return false;
    }
    value = *typed;
    return true;
}
