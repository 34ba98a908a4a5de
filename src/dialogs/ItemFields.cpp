/*
 * Shows, reads and checks the fields that item dialogs have in common, adding the shared limits
 * and units to the text and number field helpers. The readers return false on a refusal, so a
 * dialog can chain them and stop at the first.
 */
#include "dialogs/ItemFields.h"

#include "dialogs/NumberField.h"
#include "dialogs/TextField.h"
#include "framework/MessageBox.h"
#include "framework/StringUtil.h"

#include <QLineEdit>

#include <cmath>

namespace {

constexpr double kLowestVoltage = 100.0;
constexpr double kHighestVoltage = 1000000.0;
constexpr double kLowestPscc = 0.01; // kA
constexpr double kHighestPscc = 1000000.0;

} // namespace

void CItemFields::ShowNames(QLineEdit& reference, const std::string& referenceText, QLineEdit& description,
                            const std::string& descriptionText)
{
    CTextField::Show(reference, referenceText, kNameLimit);
    CTextField::Show(description, descriptionText, kNameLimit);
}

bool CItemFields::ReadNames(QLineEdit& reference, std::string& referenceText, QLineEdit& description,
                            std::string& descriptionText)
{
    // A refused reference leaves the description unread.
    return CTextField::Read(reference, kNameLimit, referenceText) &&
           CTextField::Read(description, kNameLimit, descriptionText);
}

bool CItemFields::ReadVoltage(QLineEdit& edit, double& voltage)
{
    return CNumberField::Read(edit, kLowestVoltage, kHighestVoltage, voltage);
}

bool CItemFields::ReadPscc(QLineEdit& edit, double& amperes)
{
    return CNumberField::ReadScaled(edit, kLowestPscc, kHighestPscc, kAmperesPerKiloAmpere, amperes);
}

bool CItemFields::CheckReference(QLineEdit& edit, const std::string& text, const char* blankMessage,
                                 const ReferenceInUse& inUse)
{
    // Spaces are not seen, so they neither make a reference nor set one apart.
    const std::string seen = Trim(text);
    // The inUse test comes first because calling an empty std::function throws. The lookup and the
    // message get the trimmed text, while the caller's text keeps its blanks.
    if (seen.empty())
        AfxMessageBox(blankMessage, MB_ICONEXCLAMATION);
    else if (inUse && inUse(seen))
        AfxMessageBox("Another item of the study is already called " + seen + ". Please enter a different reference.",
                      MB_ICONEXCLAMATION);
    else
        return true;
    edit.setFocus();
    return false;
}

double CItemFields::WholeAmperesInKiloAmperes(double amperes)
{
    // Rounding comes before the division, so 1234.6 A gives 1.235 kA.
    return std::round(amperes) / kAmperesPerKiloAmpere;
}
