// "Check for Updates": how often the program looks for updates, and a button
// to look now. A value an administrator set by policy is shown but cannot be
// changed here; what is saved goes to this program's own settings.
#pragma once

#include <QDialog>

#include <array>

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QRadioButton;

class CCheckForUpdatesDlg : public QDialog {
public:
    static constexpr int kTemplateId = 395;
    static constexpr int IDC_CHECK_NOW = 4108;
    static constexpr int IDC_AT_START = 4112;  // then one a day, a week, a month, manually
    static constexpr int IDC_CRITICAL_ONLY = 4117;
    static constexpr int kCheckNow = 3;  // the result that asks for a check

    explicit CCheckForUpdatesDlg(QWidget* parent = nullptr);

    int DoModal();
    void OnInitDialog();
    void SaveSettings();
    void OnOK();
    void OnCheckNow();

    int m_nFrequency = -1;  // 0..4 as the radio buttons; -1 when none is set
    int m_bCriticalOnly = 0;

    std::array<QRadioButton*, 5> m_radioFrequency;
    QCheckBox* m_checkCriticalOnly;
    QPushButton* m_buttonCheckNow;

private:
    void ShowValues();
    void TakeValues();
};
