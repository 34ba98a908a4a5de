// "Motor Information": a motor's rating, power factor, efficiency, phases and
// starting method, and the starting profile of that method. One dialog with
// five forms: the short form, and after "Options >>" the long form of the
// chosen method with the profile values that method uses. Values typed on
// one form are kept when another is shown.
#pragma once

#include "dialogs/ItemFields.h"

#include <QDialog>
#include <QSize>

#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CMotorInfoDlg : public QDialog {
public:
    // The forms, by the templates they stand for.
    static constexpr int kShortForm = 400;
    static constexpr int kDirectOnLineForm = 2022;
    static constexpr int kStarDeltaForm = 2024;
    static constexpr int kAssistedStartForm = 2026;
    static constexpr int kSoftStartForm = 2023;

    static constexpr int kReferenceId = 1182;
    static constexpr int kRatingId = 1281;
    static constexpr int kPowerFactorId = 1295;
    static constexpr int kEfficiencyId = 1219;
    static constexpr int kRatedCurrentId = 1283;
    static constexpr int kThreePhaseId = 1268;
    static constexpr int kSinglePhaseId = 1269;
    static constexpr int kStartingMethodId = 1270;
    static constexpr int kOptionsMoreId = 1271;
    static constexpr int kOptionsLessId = 1272;
    static constexpr int kSubtransientTimeId = 1282;

    // The smallest screen that offers "Assisted Start".
    static constexpr QSize kAssistedStartScreen{1024, 768};

    explicit CMotorInfoDlg(QWidget* parent = nullptr);

    // Runs the forms in turn until OK or Cancel ends the dialog.
    int DoModal();
    // Prepares the current form: its title, its fields, the starting methods
    // and the members' values.
    void OnInitDialog();
    // Reads the fields of the current form back; false once a value was refused.
    bool UpdateData();
    void OnOK();
    void OnOptionsMore();
    void OnOptionsLess();
    void OnSelchangeStartingMethod();
    void OnPhases(int phases);

    std::string m_strReference;
    double m_dRating = 0.0; // W
    double m_dPowerFactor = 0.0;
    double m_dEfficiency = 0.0;
    int32_t m_nPhases = 3; // 3 or 1; any other value: none chosen
    int32_t m_nStartingMethod = 0;
    double m_dSubtransientTime = 0.0; // s
    double m_dStage1SubMultiplier = 0.0, m_dStage1TransTime = 0.0, m_dStage1TransMultiplier = 0.0;
    double m_dStage2SubMultiplier = 0.0, m_dStage2TransTime = 0.0, m_dStage2TransMultiplier = 0.0;
    double m_dStage3SubMultiplier = 0.0, m_dStage3TransTime = 0.0, m_dStage3TransMultiplier = 0.0;
    double m_dStage4SubMultiplier = 0.0, m_dStage4TransTime = 0.0, m_dStage4TransMultiplier = 0.0;
    double m_dSynchronousTime = 0.0, m_dLockedRotorMultiplier = 0.0, m_dStallTime = 0.0;
    // The supply voltage at the motor, given by the caller.
    int32_t m_nVoltage = 0;
    // Set by OK from the values taken.
    double m_dFullLoadCurrent = 0.0;
    // Set by the caller: OK refuses a reference another item has.
    CItemFields::ReferenceInUse m_referenceInUse;

    int m_nForm = kShortForm;
    // The screen the dialog is shown on; set before the dialog starts.
    QSize m_screenSize;

    QLineEdit* m_editReference;
    QLineEdit* m_editRating;
    QLineEdit* m_editPowerFactor;
    QLineEdit* m_editEfficiency;
    QLineEdit* m_editRatedCurrent;
    QRadioButton* m_btnThreePhase;
    QRadioButton* m_btnSinglePhase;
    QComboBox* m_comboStartingMethod;
    QPushButton* m_btnOptionsMore;
    QPushButton* m_btnOptionsLess;
    QPushButton* m_btnCancel;

    struct ProfileField {
        int id;
        const char* label;
        double CMotorInfoDlg::*value;
        double shownPerStored;
        QLineEdit* edit;
    };
    std::vector<ProfileField> m_profile;

private:
    void BuildProfile(QFormLayout& form);
    void FillStartingMethods();
    void ShowFields();
    bool IsOnForm(int id) const;
    double RatedCurrent() const;
    int SelectedMethod() const;
    void ReadAndShow();

    QFormLayout* m_form;
};
