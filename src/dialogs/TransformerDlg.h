// "Transformer Information": a transformer's rating, impedance, voltages and
// winding, with the currents they give. The currents follow the rating and
// impedance when those are left, the earth-fault current follows the winding
// as soon as it is chosen; all may be typed over, and are taken back as
// shown.
#pragma once

#include "dialogs/ItemFields.h"

#include <QDialog>

#include <cstdint>
#include <string>

class CTransformerInstance;
class QComboBox;
class QLineEdit;
class QPushButton;

class CTransformerDlg : public QDialog {
public:
    static constexpr int kTemplateId = 2016;
    static constexpr int kReferenceId = 1182;
    static constexpr int kDescriptionId = 1183;
    static constexpr int kRatingId = 1289;
    static constexpr int kImpedanceId = 1043;
    static constexpr int kPrimaryVoltageId = 1040;
    static constexpr int kSecondaryVoltageId = 1041;
    static constexpr int kRatedPrimaryId = 1220;
    static constexpr int kInrushMultiplierId = 1221;
    static constexpr int kThroughFaultId = 1216;
    static constexpr int kDamageTimeId = 1217;
    static constexpr int kEarthFaultId = 1222;
    static constexpr int kWindingId = 1226;

    explicit CTransformerDlg(QWidget* parent = nullptr);

    // Computes the currents from the members, shows them and runs the
    // dialog; after OK the members hold what was typed.
    int DoModal();
    void OnInitDialog();
    // Reads every field back; false once a refused value was reported.
    bool UpdateData();
    void OnOK();

    std::string m_strReference;
    std::string m_strDescription;
    double m_dRating = 1000000.0; // VA
    double m_dImpedance = 5.0;    // %
    double m_dPrimaryVoltage = 11000.0;
    double m_dSecondaryVoltage = 400.0;
    double m_dRatedPrimary = 0.0; // A
    double m_dInrushMultiplier = 10.0;
    double m_dThroughFault = 0.0; // A
    double m_dDamageTime = 1.0;   // s
    double m_dEarthFault = 0.0;   // A
    int32_t m_nWinding = 0;       // winding code in the low 16 bits, flags above
    double m_dSecondaryFault = 0.0; // A at the secondary voltage, set by OK
    // Set by the caller: OK refuses a reference another item has.
    CItemFields::ReferenceInUse m_referenceInUse;

    QLineEdit* m_editReference;
    QLineEdit* m_editDescription;
    QLineEdit* m_editRating;
    QLineEdit* m_editImpedance;
    QLineEdit* m_editPrimaryVoltage;
    QLineEdit* m_editSecondaryVoltage;
    QLineEdit* m_editRatedPrimary;
    QLineEdit* m_editInrushMultiplier;
    QLineEdit* m_editThroughFault;
    QLineEdit* m_editDamageTime;
    QLineEdit* m_editEarthFault;
    QComboBox* m_comboWinding;
    QPushButton* m_btnCancel;

private:
    CTransformerInstance Values() const;
    void CalcFaultCurrents();
    void CalcRatedPrimary();
    void ShowCurrents();
    void OnKillFocusRating();
    void OnKillFocusImpedance();
    void OnSelchangeWinding();
    void TakeWinding();
    double LowestEarthFault() const;
};
