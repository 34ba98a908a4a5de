// A number typed into a dialog's edit field, read back with the checks and
// messages of the original dialogs: "Please enter a number." for text that
// is not one, and the permitted range for one outside it.
#pragma once

#include <limits>
#include <string>

class QLineEdit;

class CNumberField {
public:
    // The maximum of a field that takes any number from its minimum up.
    static constexpr double kNoMaximum = std::numeric_limits<double>::max();

    // Up to 15 significant digits, as the field shows a double.
    static std::string Text(double value);
    // Two decimals, as every current in amperes shows.
    static std::string CurrentText(double amperes);
    // False, after the message and with the focus on the field and its text
    // selected, when the text is not a finite number between minimum and
    // maximum. A magnitude beyond what a double holds is no number, whatever
    // the range.
    static bool Read(QLineEdit& edit, double minimum, double maximum, double& value);
    // Read, then the number times storedPerShown into stored; a product too
    // large to hold is refused like a typed number.
    static bool ReadScaled(QLineEdit& edit, double minimum, double maximum, double storedPerShown, double& stored);
    // False, after the message and with the focus on the field, when a value
    // worked out from the field (named by resultName) is too large to hold,
    // so that it is never stored or shown.
    static bool CheckResult(QLineEdit& edit, double result, const char* resultName);

private:
    static std::string RangeMessage(double minimum, double maximum);
    static bool Refuse(QLineEdit& edit, const std::string& message);
};
