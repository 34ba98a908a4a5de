// A whole number typed into a dialog's edit field, read back with the checks
// and messages of the original dialogs: "Please enter an integer." for text
// that is not one, and the permitted range for one outside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class QLineEdit;

class CIntegerField {
public:
    static std::string Text(int value);
    // Blanks around an optional sign and decimal digits. A value beyond the
    // range of an int is held at the range's end, so that it is refused as
    // out of range rather than as no integer.
    static std::optional<int> Parse(std::string_view text);
    // False, after the message and with the field's text selected, when the
    // text is not an integer between minimum and maximum.
    static bool Read(QLineEdit& edit, int minimum, int maximum, int& value);
};
