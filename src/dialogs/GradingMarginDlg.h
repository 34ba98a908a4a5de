// "Set Grading Margin Current": the current at which the margin is read.
#pragma once

#include <QDialog>

class QLineEdit;

class CGradingMarginDlg : public QDialog {
public:
    static constexpr int kTemplateId = 383;

    explicit CGradingMarginDlg(double current, QWidget* parent = nullptr);

    void OnOK();

    double m_dCurrent = 0.0; // A
    QLineEdit* m_editCurrent;

private:
    QString m_strShown;
};
