// Driving a dialog in a test as a user would: its controls found by id, the
// dialog shown and active so that the focus moves, and the id of the control
// that has the focus.
#pragma once

#include "dialogs/ControlId.h"
#include "framework/MessageBox.h"
#include "testsupport/MessageBoxRecorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline QLineEdit* Edit(const QWidget& dialog, int id)
{
    return CControlId::Find<QLineEdit>(dialog, id);
}

inline QCheckBox* Check(const QWidget& dialog, int id)
{
    return CControlId::Find<QCheckBox>(dialog, id);
}

inline void ShowActive(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

inline int FocusedId()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toInt() : 0;
}

// Types text into one field of a dialog on screen and presses OK: the dialog
// stays open with the one message and the focus on the field, whose text is
// selected to be typed over.
template <class Dialog>
void ExpectRefused(Dialog& dialog, int id, const char* text, const std::string& message)
{
    ShowActive(dialog);
    MessageBoxRecorder messages;
    Edit(dialog, id)->setText(text);
    dialog.OnOK();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{message});
    EXPECT_EQ(FocusedId(), id);
    EXPECT_EQ(Edit(dialog, id)->selectedText(), Edit(dialog, id)->text());
}
