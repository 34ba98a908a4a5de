/*
 * Drives the support contact dialog through its buttons and handlers and checks what comes out of
 * it: pages opened, arguments given to the mail tool, and message boxes shown. The fixture's
 * services only record page requests, while its mail tool member answers in place of the desktop's
 * mail program. Tests that mail set up the ticket and the message recorder before calling OnMail,
 * because both must be in place while that call runs. Only one test supplies a settings store; the
 * others expect the default addresses.
 */
#include "support/ContactDlg.h"

#include "platform/SettingsStore.h"
#include "support/FakeMailTool.h"
#include "support/SupportAddresses.h"
#include "support/TicketRunner.h"
#include "testsupport/DialogDriving.h"
#include "testsupport/MessageBoxRecorder.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct PageOpened {
    std::string address;
    bool withQuery;
};

class ContactDlgTest : public ::testing::Test {
protected:
    // The page opener captures the fixture, so a dialog holding these services must not outlive
    // the test. No settings store is set here, which is why the default addresses apply.
    CSupportServices Services()
    {
        CSupportServices services;
        services.productName = "Selvane";
        services.openWebPage = [this](const std::string& address, bool withQuery) {
            m_pages.push_back({address, withQuery});
        };
        return services;
    }
    std::string Text(const QWidget& dialog, int id) const
    {
        return CControlId::Find<QLabel>(dialog, id)->text().toStdString();
    }

    std::vector<PageOpened> m_pages;
    // As a member it is ready before the test body starts, and its new folder holds no record, so
    // Ran() is false until the dialog mails something.
    FakeMailTool m_tool;
};

} // namespace

TEST_F(ContactDlgTest, ShowsItsTextsAndPictureButtons)
{
    CContactDlg dialog(Services());
    EXPECT_EQ(dialog.windowTitle(), "Contact ZELMAR");
    EXPECT_EQ(Text(dialog, CContactDlg::kIntroductionId),
              "You can contact ZELMAR's Technical Support team by using one of the following methods:");
    EXPECT_EQ(Text(dialog, CContactDlg::kMailHintId), "Click on this button to E-mail\nZELMAR Technical Support");
    EXPECT_EQ(Text(dialog, CContactDlg::kWebHintId),
              "Click on this button to visit ZELMAR's support page on the internet");
    // Find may give null for a missing id, so the assertion stops the test before the icon is
    // read.
    for (int id : {CContactDlg::kWebButtonId, CContactDlg::kMailButtonId}) {
        auto* button = CControlId::Find<QPushButton>(dialog, id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_FALSE(button->icon().isNull()) << id;
    }
    EXPECT_EQ(dialog.m_strSupportMail, CSupportAddresses::kDefaultMail);
}

TEST_F(ContactDlgTest, TheWebButtonOpensTheSupportPageWithTheProductAndStaysOpen)
{
    CContactDlg dialog(Services());
    ShowActive(dialog);
    CControlId::Find<QPushButton>(dialog, CContactDlg::kWebButtonId)->click();
    ASSERT_EQ(m_pages.size(), 1u);
    EXPECT_EQ(m_pages[0].address, CSupportAddresses::kDefaultPage);
    EXPECT_TRUE(m_pages[0].withQuery);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ContactDlgTest, AnInstallationNamesItsOwnAddresses)
{
    QTemporaryDir folder;
    CSettingsStore store(CSettingsLocations::InFolder(folder.path().toStdString()));
    ASSERT_EQ(store.WriteValue(CSettingsStore::Hive::Machine, CSupportAddresses::kKey, CSupportAddresses::kMailValue,
                               CSettingValue::String("help@site.example")), 0);
    // A number stored where text is expected must not be used as an address. The mail value beside
    // it is still taken, so one bad value does not discard the other.
    ASSERT_EQ(store.WriteValue(CSettingsStore::Hive::Machine, CSupportAddresses::kKey, CSupportAddresses::kPageValue,
                               CSettingValue::Dword(1)), 0);
    CSupportServices services = Services();
    services.settings = &store;
    CContactDlg dialog(services);
    EXPECT_EQ(dialog.m_strSupportMail, "help@site.example");
    EXPECT_EQ(dialog.m_strSupportPage, CSupportAddresses::kDefaultPage) << "a value that is not text";
}

TEST_F(ContactDlgTest, MailsSupportWithTheTicketInTheSubject)
{
    CContactDlg dialog(Services());
    TicketRunner ticket("1-60700");
    MessageBoxRecorder messages;
    dialog.OnMail();
    // The empty body is an argument of its own, and the recipient comes last without an option
    // before it.
    const std::vector<std::string> expected{"--utf8", "--subject", "RE: Ticket 1-60700", "--body", "",
                                            CSupportAddresses::kDefaultMail};
    EXPECT_EQ(m_tool.Arguments(), expected);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(ContactDlgTest, CancellingTheTicketSendsNothing)
{
    CContactDlg dialog(Services());
    TicketRunner ticket(nullptr);
    MessageBoxRecorder messages;
    dialog.OnMail();
    // One run proves that the ticket was asked for, so the missing mail comes from the
    // cancellation and not from an earlier return.
    EXPECT_EQ(ticket.Runs(), 1);
    EXPECT_FALSE(m_tool.Ran());
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(ContactDlgTest, MailFailuresAreToldAndTheDialogStaysOpen)
{
    CContactDlg dialog(Services());
    ShowActive(dialog);
    TicketRunner ticket("1-100000");
    {
        // The tool is found and run here but exits with 4. The variable is restored at the end of
        // the block, so the next case does not inherit it.
        ScopedVariable exit("MAIL_EXIT", "4");
        MessageBoxRecorder messages;
        dialog.OnMail();
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Send Mail failed to send message."});
    }
    {
        QTemporaryDir empty;
        // PATH now holds nothing but an empty folder, which hides the fixture's tool as well, so
        // no mail program can be found.
        ScopedVariable path("PATH", empty.path().toStdString());
        MessageBoxRecorder messages;
        dialog.OnMail();
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Unable to load mail system support."});
    }
    EXPECT_EQ(ticket.Runs(), 2);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isEnabled()) << "the windows are enabled again after the mail call";
}
