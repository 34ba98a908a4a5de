// Runs a modal dialog. Every modal dialog of the program is run through here,
// so a test can replace the run: fill in or read back the dialog and answer,
// without anything waiting for a user.
#pragma once

#include <functional>

class QDialog;

using DialogRunner = std::function<int(QDialog&)>;

// The dialog's result (QDialog::Accepted or Rejected).
int RunModalDialog(QDialog& dialog);
// Installs a runner and returns the one it replaces; an empty runner puts
// back the real modal run.
DialogRunner SetDialogRunner(DialogRunner runner);
