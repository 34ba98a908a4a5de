// The program's dialog for numbered errors: a line naming what failed, the
// numbered message with its numbers filled in, the sentence of a second
// message, and a detail (such as a file name) in red. It plays the error sound.
#pragma once

#include "study/ErrorReport.h"

#include <QDialog>
#include <string>

class CErrorRichEdit;

class CErrorDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 2002;

    CErrorDlg(QWidget* parent, std::string firstLine, int messageId, int number1, int number2, int secondMessageId,
              std::string detail);
    CErrorDlg(QWidget* parent, const ErrorReport& report);

    CErrorRichEdit& RichEdit() const { return *m_richEdit; }

private:
    bool OnInitDialog();

    ErrorReport m_report;
    CErrorRichEdit* m_richEdit;
};
