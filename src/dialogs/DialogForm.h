// The rows most dialogs are made of: labelled edit fields carrying their
// control ids, and OK and Cancel as controls 1 and 2.
#pragma once

#include <functional>

class QDialog;
class QFormLayout;
class QLineEdit;
class QPushButton;

class CDialogForm {
public:
    static constexpr int kOkId = 1;
    static constexpr int kCancelId = 2;

    static QLineEdit* AddEdit(QFormLayout& form, const char* label, int id);
    // A field the user cannot type in looks it, with the dialog's own colour
    // inside, as on the original platform.
    static void MakeReadOnly(QLineEdit& edit);
    // OK runs onOk, which accepts the dialog when all is well; Cancel rejects.
    // Returns the Cancel button.
    static QPushButton* AddOkCancel(QDialog& dialog, QFormLayout& form, std::function<void()> onOk);

private:
    static void AcceptFromOk(QDialog& dialog, QPushButton& ok, const std::function<void()>& onOk);
};
