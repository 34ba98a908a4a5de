/*
 * Formats doubles as field text and reads typed text back under checks. ReadScaled builds on Read,
 * and a refusal ends in Refuse, whose false the callers pass straight on. Output values are
 * written after the checks, so a refused entry leaves the caller's old number in place.
 */
#include "dialogs/NumberField.h"

#include "framework/MessageBox.h"
#include "framework/StringUtil.h"
#include "framework/TextFormat.h"

#include <QLineEdit>

#include <cmath>

std::string CNumberField::Text(double value)
{
    return Format("%.15g", value);
}

std::string CNumberField::CurrentText(double amperes)
{
    return Format("%.02f", amperes);
}

bool CNumberField::Read(QLineEdit& edit, double minimum, double maximum, double& value)
{
    double typed = 0.0;
    // The finite test has to come before the range test: NaN compares false against both bounds
    // and would pass it.
    if (!ParseDecimal(Trim(edit.text().toStdString()), typed) || !std::isfinite(typed))
        return Refuse(edit, "Please enter a number.");
    if (typed < minimum || typed > maximum)
        return Refuse(edit, RangeMessage(minimum, maximum));
    value = typed;
    return true;
}

std::string CNumberField::RangeMessage(double minimum, double maximum)
{
    // Keeps 1.79769313486232e+308 out of the message.
    if (maximum == kNoMaximum)
        return "Please enter a number of at least " + Text(minimum) + ".";
    return "Please enter a number between " + Text(minimum) + " and " + Text(maximum) + ".";
}

bool CNumberField::ReadScaled(QLineEdit& edit, double minimum, double maximum, double storedPerShown,
                              double& stored)
{
    double shown = 0.0;
    if (!Read(edit, minimum, maximum, shown))
        return false;
    // Two finite factors can still overflow: 1e308 times 1000 is infinite.
    if (!std::isfinite(shown * storedPerShown))
        return Refuse(edit, "Please enter a smaller number.");
    stored = shown * storedPerShown;
    return true;
}

bool CNumberField::CheckResult(QLineEdit& edit, double result, const char* resultName)
{
    if (std::isfinite(result))
        return true;
    return Refuse(edit, std::string(resultName) + " is too large to work out from these values.");
}

bool CNumberField::Refuse(QLineEdit& edit, const std::string& message)
{
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    edit.setFocus();
    edit.selectAll();
    return false;
}
