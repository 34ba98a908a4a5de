// "Grading Parameters": the two devices to grade, the fault type and the
// ceiling above which trip times are ignored. Choosing the pair writes it
// into the study at once.
#pragma once

#include <QDialog>

class CMainDoc;
class QLineEdit;
class QListWidget;
class QRadioButton;

class CGradingParametersDlg : public QDialog {
public:
    static constexpr int kTemplateId = 371;

    CGradingParametersDlg(CMainDoc* doc, double maxTripTime, QWidget* parent = nullptr);

    void OnSelchangeDevices();
    void OnOK();

    CMainDoc* m_pDoc;
    int m_nFaultType = 1;
    QListWidget* m_lbDevices;
    double m_dMaxTripTime = 100.0;
    QLineEdit* m_editMaxTripTime;
    QRadioButton* m_btn3ph;
    QRadioButton* m_btnPhPh;
    QRadioButton* m_btnPhEarth;

private:
    bool OnInitDialog();
    void FillDevices();
    std::vector<int> SelectedRows() const;
    int ItemIndexAt(int row) const;
};
