// "Device Information": a device's reference, its prospective short-circuit
// and earth-fault currents typed in kA, and the switches that leave its
// overcurrent or earth-fault settings out of grading. The caller works with
// the ampere members; the kA members serve the fields only.
#pragma once

#include "dialogs/ItemFields.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;

class CDeviceInfoDlg : public QDialog {
public:
    static constexpr int kTemplateId = 373;
    static constexpr int kReferenceId = 1182;
    static constexpr int kPsccId = 1185;
    static constexpr int kDisableOCId = 1227;
    static constexpr int kDisableEFId = 1228;
    static constexpr int kIefId = 1290;

    explicit CDeviceInfoDlg(QWidget* parent = nullptr);

    // Shows the members and runs the dialog.
    int DoModal();
    void OnInitDialog();
    // Reads every field back; false once a refused value was reported.
    bool UpdateData();
    void OnOK();

    QCheckBox* m_btnDisableOC;
    QCheckBox* m_btnDisableEF;
    double m_dIefKA = 0.0;
    double m_dPsccKA = 0.0;
    std::string m_strReference;
    int m_bDisableEF = 0;
    int m_bDisableOC = 0;
    double m_dPscc = 0.0; // A
    double m_dIef = 0.0;  // A
    // Only a device with earth-fault settings may have them switched off.
    bool m_bHasEarthFaultSetting = true;
    // Set by the caller: OK refuses a reference another item has.
    CItemFields::ReferenceInUse m_referenceInUse;

private:
    QLineEdit* m_editReference;
    QLineEdit* m_editPscc;
    QLineEdit* m_editIef;
};
