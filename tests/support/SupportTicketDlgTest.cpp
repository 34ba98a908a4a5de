#include "support/SupportTicketDlg.h"

#include "dialogs/DialogRunner.h"
#include "testsupport/DialogDriving.h"
#include "testsupport/MessageBoxRecorder.h"

#include <gtest/gtest.h>

TEST(SupportTicketDlgTest, TicketIdForm)
{
    const std::pair<const char*, bool> cases[] = {
        {"1-60700", true},    {"1-100000", true},  {"1-060700", true},  {"1-999999", true},
        {"1-60699", false},   {"1-6070", false},   {"1-1234567", false}, {"2-60700", false},
        {"1-6a700", false},   {"1-060699", false}, {"1-+60700", false},  {"1- 60700", false},
        {"[Enter Ticket ID Here]", false},         {"", false},
    };
    for (const auto& [id, valid] : cases)
        EXPECT_EQ(CSupportTicketDlg::IsValidTicketId(id), valid) << id;
}

TEST(SupportTicketDlgTest, AnInvalidIdKeepsTheDialogOpenWithTheFocusOnIt)
{
    CSupportTicketDlg dialog;
    Edit(dialog, CSupportTicketDlg::kTicketEditId)->setText(CSupportTicketDlg::kInitialTicketId);
    ExpectRefused(dialog, CSupportTicketDlg::kTicketEditId, "[Enter Ticket ID Here]",
                  "The Ticket ID is not valid - Please try again");
    ExpectRefused(dialog, CSupportTicketDlg::kTicketEditId, "1-60699", "The Ticket ID is not valid - Please try again");
}

TEST(SupportTicketDlgTest, AValidIdIsTakenOnOk)
{
    CSupportTicketDlg dialog;
    ShowActive(dialog);
    MessageBoxRecorder messages;
    Edit(dialog, CSupportTicketDlg::kTicketEditId)->setText("1-060700");
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_strTicketId, "1-060700");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST(SupportTicketDlgTest, OpensWithTheInitialText)
{
    CSupportTicketDlg dialog;
    SetDialogRunner([](QDialog& shown) {
        EXPECT_EQ(Edit(shown, CSupportTicketDlg::kTicketEditId)->text(), "[Enter Ticket ID Here]");
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
    SetDialogRunner({});
}
