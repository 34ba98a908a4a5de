// "Project Details": the study's project texts. The caller copies the texts
// in before the run and back after OK; the two dates are shown only.
#pragma once

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class CProjectDetailsDlg : public QDialog {
public:
    static constexpr int kTemplateId = 346;

    explicit CProjectDetailsDlg(QWidget* parent = nullptr);

    // Shows the members and runs the dialog; after OK they hold what was typed.
    int DoModal();
    void OnOK();

    std::string m_strEngineer;
    std::string m_strJobID;
    std::string m_strModifiedBy;
    std::string m_strNotes;
    std::string m_strProjectRef;
    std::string m_strRevision;
    std::string m_strCreated;
    std::string m_strLastSaved;
    std::string m_strTitle;
    int m_bPrintNotes = 0;

    QLineEdit* m_editEngineer;
    QLineEdit* m_editJobID;
    QLineEdit* m_editModifiedBy;
    QPlainTextEdit* m_editNotes;
    QLineEdit* m_editProjectRef;
    QLineEdit* m_editRevision;
    QLabel* m_staticCreated;
    QLabel* m_staticLastSaved;
    QLineEdit* m_editTitle;
    QCheckBox* m_checkPrintNotes;

    // Puts the members into the controls; the run does it when it starts.
    void OnInitDialog();
};
