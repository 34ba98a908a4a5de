// Fields the dialogs of network items share: the reference and description
// (at most 32 characters each), a reference that may not be left blank, the
// supply voltage, and currents stored in amperes but shown in kA.
#pragma once

#include <functional>
#include <string>

class QLineEdit;

class CItemFields {
public:
    static constexpr int kNameLimit = 32;
    static constexpr double kAmperesPerKiloAmpere = 1000.0;

    // Whether another item of the study already carries a reference. Grading,
    // the device combo box and the settings read back find items by it.
    using ReferenceInUse = std::function<bool(const std::string& reference)>;

    static void ShowNames(QLineEdit& reference, const std::string& referenceText, QLineEdit& description,
                          const std::string& descriptionText);
    static bool ReadNames(QLineEdit& reference, std::string& referenceText, QLineEdit& description,
                          std::string& descriptionText);
    // 100 V to 1 MV.
    static bool ReadVoltage(QLineEdit& edit, double& voltage);
    // A supply's prospective short-circuit current typed in kA, 0.01 to
    // 1000000, into amperes.
    static bool ReadPscc(QLineEdit& edit, double& amperes);
    // False, after the message with the focus on the field, when text is
    // empty or inUse finds it on another item; an empty inUse finds none.
    static bool CheckReference(QLineEdit& edit, const std::string& text, const char* blankMessage,
                               const ReferenceInUse& inUse = {});

    // The current to the nearest ampere, in kA.
    static double WholeAmperesInKiloAmperes(double amperes);
    static double AmperesOf(double kiloAmperes) { return kiloAmperes * kAmperesPerKiloAmpere; }
};
