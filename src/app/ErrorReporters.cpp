#include "app/ErrorReporters.h"

#include "app/ErrorDlg.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/FormulaErrorDlg.h"
#include "formula/FormulaReporter.h"
#include "framework/MessageBox.h"
#include "views/QtText.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon IconOf(unsigned type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

int AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDOK;
    }
}

int ShowMessageBox(const MessageBoxRequest& request)
{
    const QString caption = request.caption.empty() ? QStringLiteral("SELVANE")
                                                    : ToQString(request.caption);
    QMessageBox box(IconOf(request.type), caption, ShownText(ToQString(request.text)), ButtonsOf(request.type),
                    QApplication::activeWindow());
    // Messages carry paths and texts from files, which must not be taken for
    // markup, and which come in any length: a box lays out all it holds.
    box.setTextFormat(Qt::PlainText);
    // A message box's run answers with the standard button that closed it.
    return AnswerOf(RunModalDialog(box));
}

void ShowErrorDialog(const ErrorReport& report)
{
    // Shown without a parent, so it stays up whatever window failed.
    CErrorDlg dialog(nullptr, report);
    RunModalDialog(dialog);
}

void ShowFormulaErrorDialog(const FormulaFailure& failure)
{
    CFormulaErrorDlg dialog(nullptr, failure.label, failure.message, failure.expression, failure.errorStart,
                            failure.errorLength, failure.failingPart, failure.messageId);
    RunModalDialog(dialog);
}

} // namespace

void InstallErrorReporters()
{
    SetMessageBoxHandler(ShowMessageBox);
    SetErrorReportHandler(ShowErrorDialog);
    SetFormulaReporter(ShowFormulaErrorDialog);
}
