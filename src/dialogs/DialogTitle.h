// A dialog is at least as wide as its title bar needs, so that the window
// manager never shortens the title: the title in the bar's bold face, the
// icon and the bar's buttons.
#pragma once

class QDialog;

class CDialogTitle {
public:
    // The width the title bar needs for the dialog's title.
    static int NeededWidth(const QDialog& dialog);
    static void Fit(QDialog& dialog);
};
