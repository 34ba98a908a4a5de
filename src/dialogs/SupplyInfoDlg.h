// What the information dialogs of the study's supply share: the reference,
// description and voltage, a prospective short-circuit current typed in kA,
// and OK refusing a blank reference once every value has been read.
#pragma once

#include "dialogs/ItemFields.h"

#include <QDialog>

#include <string>

class QFormLayout;
class QLineEdit;
class QPushButton;

class CSupplyInfoDlg : public QDialog {
public:
    static constexpr int kReferenceId = 1182;
    static constexpr int kDescriptionId = 1183;
    static constexpr int kVoltageId = 1184;
    static constexpr int kPsccId = 1185;

    // Shows the members and runs the dialog; after OK they hold what was typed.
    int DoModal();
    // Puts the members into the controls; the run does it when it starts.
    virtual void OnInitDialog();
    // Reads every field back; false once a refused value was reported.
    virtual bool UpdateData();
    void OnOK();

    std::string m_strReference;
    std::string m_strDescription;
    double m_dVoltage = 0.0; // V
    double m_dPscc = 0.0;    // A
    // Set by the caller: OK refuses a reference another item has.
    CItemFields::ReferenceInUse m_referenceInUse;

    QLineEdit* m_editReference;
    QLineEdit* m_editDescription;
    QLineEdit* m_editVoltage;
    QLineEdit* m_editPscc = nullptr;
    QPushButton* m_btnCancel = nullptr;

protected:
    struct Texts {
        const char* title;
        const char* referenceLabel;
        const char* descriptionLabel;
        const char* blankReference;
    };

    CSupplyInfoDlg(const Texts& texts, QWidget* parent);
    // The Pscc row and the buttons come after a subclass's own rows.
    void FinishForm();

    QFormLayout* m_form;

private:
    const char* m_blankReference;
};
