// Shows why a formula failed: the formula's context, the numbered message,
// the sentence that places the failure with the failing part in red, and the
// formula with the failing span in red. It plays the error sound.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class CErrorRichEdit;

class CFormulaErrorDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 137;

    // Without a parent the dialog belongs to the main window.
    CFormulaErrorDlg(QWidget* parent, std::string label, std::string message, std::string expression,
                     int32_t errorStart, int32_t errorLength, std::string failingPart, uint32_t messageId);

    CErrorRichEdit& RichEdit() const { return *m_richEdit; }

private:
    bool OnInitDialog();
    void AppendSentence();

    std::string m_strLabel;
    std::string m_strMessage;
    std::string m_strExpression;
    int32_t m_nErrorStart;
    int32_t m_nErrorLength;
    std::string m_strFailingPart;
    uint32_t m_nMessageId;
    CErrorRichEdit* m_richEdit;
};
