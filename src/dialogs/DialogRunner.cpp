/*
 * Each run goes through one replaceable function held in a static, after the dialog is widened to
 * fit its title.
 */
#include "dialogs/DialogRunner.h"

#include "dialogs/DialogTitle.h"

#include <QDialog>

namespace {

int ExecDialog(QDialog& dialog)
{
    return dialog.exec();
}

DialogRunner& CurrentRunner()
{
    static DialogRunner runner = ExecDialog;
    return runner;
}

} // namespace

int RunModalDialog(QDialog& dialog)
{
    CDialogTitle::Fit(dialog);
    return CurrentRunner()(dialog);
}

DialogRunner SetDialogRunner(DialogRunner runner)
{
    // The moved-from static holds no dependable value until the next line assigns it.
    DialogRunner previous = std::move(CurrentRunner());
    CurrentRunner() = runner ? std::move(runner) : ExecDialog;
    return previous;
}
