#include "support/StudyMailer.h"

#include "framework/MessageBox.h"
#include "study/MainDoc.h"
#include "support/FakeMailTool.h"
#include "support/SupportAddresses.h"
#include "support/TicketRunner.h"

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A study whose save fails as a full disk would make it fail.
class UnsavableStudy : public CMainDoc {
public:
    bool OnSaveDocument(const std::string&) override { return false; }
};

class StudyMailerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_study.OnNewDocument());
        m_study.SetTitle("Plant A");
        m_study.SetModifiedFlag(true);
    }
    CStudyMailer Mailer() const
    {
        CSupportServices services;
        services.productName = "Selvane";
        services.describeSystem = [] { return std::string("Physical Memory: 2048.0MB\n"); };
        return CStudyMailer(services, nullptr);
    }
    // The mail folders made in the test's own temporary folder.
    size_t MailFolders() const { return QDir(m_temp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }

    FakeMailTool m_tool;
    QTemporaryDir m_temp;
    ScopedVariable m_tempVariable{"TMPDIR", m_temp.path().toStdString()};
    CMainDoc m_study;
};

} // namespace

TEST(StudyMailerNameTest, TheStudyIsAttachedUnderItsTitle)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Plant A", "Plant A.svs"}, {"Plant A.svs", "Plant A.svs"}, {"v1.2 plant", "v1.2 plant"},
        {"a/b", "a_b.svs"},         {"..", "Study.svs"},            {"", "Study.svs"},
    };
    for (const auto& [title, name] : cases)
        EXPECT_EQ(CStudyMailer::AttachmentName(title), name) << title;
}

TEST_F(StudyMailerTest, ARecipientOfTheUsersChoiceGetsTheStudy)
{
    m_study.SetPathName("/nowhere/Plant A");
    const COleDateTime saved = m_study.m_dtSaved;
    MessageBoxRecorder messages;
    ASSERT_TRUE(Mailer().SendStudyByMail(m_study, false));
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(m_tool.ValueOf("--subject"), "Selvane Study: Plant A");
    EXPECT_EQ(m_tool.ValueOf("--body"), "Selvane Study\n\n   Plant A\n\nis attached to this message.\n\n ");
    const std::vector<std::string> attachments = m_tool.Attachments();
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_EQ(std::filesystem::path(attachments[0]).filename(), "Plant A.svs");
    EXPECT_EQ(m_tool.Arguments().back(), attachments[0]) << "no recipient";
    EXPECT_EQ(ReadWholeFile(attachments[0]).substr(0, 11), "ZELMAR IEC ") << "the mail program may read it later";
    EXPECT_EQ(m_study.GetPathName(), "/nowhere/Plant A");
    EXPECT_TRUE(m_study.IsModified());
    EXPECT_EQ(m_study.m_dtSaved, saved);
}

TEST_F(StudyMailerTest, SupportGetsTheTicketAndAReportOfTheComputer)
{
    m_study.SetModifiedFlag(false);
    TicketRunner ticket("1-60700");
    ASSERT_TRUE(Mailer().SendStudyByMail(m_study, true));
    EXPECT_EQ(m_tool.ValueOf("--subject"), "Selvane Study: Plant A");
    EXPECT_EQ(m_tool.ValueOf("--body"),
              "Selvane Study\n\n   Plant A\n\nis attached to this message.\n\nTicket ID is 1-60700\n\n  ");
    const std::vector<std::string> attachments = m_tool.Attachments();
    ASSERT_EQ(attachments.size(), 2u);
    EXPECT_EQ(std::filesystem::path(attachments[1]).filename(), "SystemInfo.txt");
    EXPECT_EQ(ReadWholeFile(attachments[1]), "Physical Memory: 2048.0MB\n");
    EXPECT_EQ(m_tool.Arguments().back(), CSupportAddresses::kDefaultMail);
    EXPECT_FALSE(m_study.IsModified());
}

TEST_F(StudyMailerTest, CancellingTheTicketMakesNoFileAndSendsNothing)
{
    TicketRunner ticket(nullptr);
    MessageBoxRecorder messages;
    EXPECT_FALSE(Mailer().SendStudyByMail(m_study, true));
    EXPECT_FALSE(m_tool.Ran());
    EXPECT_EQ(MailFolders(), 0u);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(StudyMailerTest, AMailNotHandedOverLeavesNoFileBehind)
{
    const std::pair<const char*, const char*> cases[] = {
        {"4", "Send Mail failed to send message."},
        {"3", "Unable to load mail system support."},
    };
    for (const auto& [status, text] : cases) {
        ScopedVariable exit("MAIL_EXIT", status);
        MessageBoxRecorder messages;
        EXPECT_FALSE(Mailer().SendStudyByMail(m_study, false));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{text});
        EXPECT_EQ(MailFolders(), 0u) << status;
        EXPECT_TRUE(m_study.IsModified());
    }
}

TEST_F(StudyMailerTest, AStudyThatCannotBeSavedIsNotSent)
{
    UnsavableStudy study;
    study.SetTitle("Plant A");
    MessageBoxRecorder messages;
    EXPECT_FALSE(Mailer().SendStudyByMail(study, false));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Study could not be saved for Send Mail"});
    EXPECT_FALSE(m_tool.Ran());
    EXPECT_EQ(MailFolders(), 0u);
}
