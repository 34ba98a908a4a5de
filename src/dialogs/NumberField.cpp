#include "dialogs/NumberField.h"

#include "framework/MessageBox.h"
#include "framework/StringUtil.h"
#include "framework/TextFormat.h"

#include <QLineEdit>

std::string CNumberField::Text(double value)
{
    return Format("%.15g", value);
}

bool CNumberField::Read(QLineEdit& edit, double minimum, double maximum, double& value)
{
    double typed = 0.0;
    if (!ParseDecimal(Trim(edit.text().toStdString()), typed)) {
        AfxMessageBox("Please enter a number.", MB_ICONEXCLAMATION);
        edit.setFocus();
        return false;
    }
    if (typed < minimum || typed > maximum) {
        AfxMessageBox("Please enter a number between " + Text(minimum) + " and " + Text(maximum) + ".",
                      MB_ICONEXCLAMATION);
        edit.setFocus();
        return false;
    }
    value = typed;
    return true;
}
