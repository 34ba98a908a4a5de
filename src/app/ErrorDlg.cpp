/*
 * Fills the numbered error dialog: both constructors end in the one taking an ErrorReport, which
 * builds the frame first and then writes into its text box.
 */
#include "app/ErrorDlg.h"

#include "dialogs/ErrorDialogFrame.h"
#include "dialogs/ErrorRichEdit.h"

CErrorDlg::CErrorDlg(QWidget* parent, std::string firstLine, int messageId, int number1, int number2,
                     int secondMessageId, std::string detail)
    : CErrorDlg(parent, ErrorReport{std::move(firstLine), static_cast<unsigned>(messageId), number1, number2,
                                    static_cast<unsigned>(secondMessageId), std::move(detail)})
{
}

CErrorDlg::CErrorDlg(QWidget* parent, const ErrorReport& report)
    : QDialog(parent), m_report(report), m_richEdit(BuildErrorDialogFrame(*this))
{
    OnInitDialog();
}

bool CErrorDlg::OnInitDialog()
{
    // Each part ends with a line break, so the red detail below starts on a line of its own.
    m_richEdit->Append(m_report.firstLine + "\n" + m_report.FormatMessage() + "\n" + m_report.SecondText() + "\n",
                       m_richEdit->VerdanaFormat());
    m_richEdit->Append(m_report.detail, m_richEdit->VerdanaFormat(Qt::red));
    PlayErrorDialogSound();
    return true;
}
