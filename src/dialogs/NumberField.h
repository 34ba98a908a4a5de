// A number typed into a dialog's edit field, read back with the checks and
// messages of the original dialogs: "Please enter a number." for text that
// is not one, and the permitted range for one outside it.
#pragma once

#include <string>

class QLineEdit;

class CNumberField {
public:
    // Up to 15 significant digits, as the field shows a double.
    static std::string Text(double value);
    // False, after the message and with the focus on the field, when the text
    // is not a number between minimum and maximum.
    static bool Read(QLineEdit& edit, double minimum, double maximum, double& value);
};
