/*
 * Sends studies through the mailer and checks both ends: what the mail tool was given, and whether
 * the study kept its path, modified flag and save time. With false as the second argument the user
 * picks the recipient in the mail program; with true the mailer asks for a ticket, adds a system
 * report and addresses support. The fixture redirects TMPDIR to its own folder, so the folders
 * made for attachments can be counted after success or failure. The name tests need no fixture,
 * since they call AttachmentName directly.
 */
#include "support/StudyMailer.h"

#include "framework/MessageBox.h"
#include "framework/MirrorFile.h"
#include "study/MainDoc.h"
#include "support/FakeMailTool.h"
#include "support/SupportAddresses.h"
#include "support/TicketRunner.h"
#include "testsupport/MessageBoxRecorder.h"

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A study whose copy cannot be written: its file cannot be made.
class UnsavableStudy : public CMainDoc {
protected:
    // Replacing only the file object lets the normal saving code run until it tries to open its
    // target.
    std::unique_ptr<CMirrorFile> CreateSaveFile() override { return std::make_unique<UnopenableFile>(); }

private:
    class UnopenableFile : public CMirrorFile {
    public:
        // Adding two levels that do not exist makes the open fail whatever the user's permissions
        // are, and the base class still reports the error in its usual way.
        bool Open(const std::string& fileName, unsigned openFlags, CFileException* error) override
        {
            return CMirrorFile::Open(fileName + "/missing/folder", openFlags, error);
        }
    };
};

class StudyMailerTest : public ::testing::Test {
protected:
    // The title and flag are set after OnNewDocument, so starting the document cannot overwrite
    // them. The flag is true so that a test can notice if mailing clears it.
    void SetUp() override
    {
        ASSERT_TRUE(m_study.OnNewDocument());
        m_study.SetTitle("Plant A");
        m_study.SetModifiedFlag(true);
    }
    // The system description is a fixed text, so the attached report can be compared exactly.
    // Without a settings store, support mail goes to the default address.
    CStudyMailer Mailer() const
    {
        CSupportServices services;
        services.productName = "Selvane";
        services.describeSystem = [] { return std::string("Physical Memory: 2048.0MB\n"); };
        return CStudyMailer(services, nullptr);
    }
    // The mail folders made in the test's own temporary folder.
    size_t MailFolders() const { return QDir(m_temp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }

    // Declared before TMPDIR is changed, so the tool's own folder lies outside m_temp and is not
    // counted by MailFolders().
    FakeMailTool m_tool;
    QTemporaryDir m_temp;
    ScopedVariable m_tempVariable{"TMPDIR", m_temp.path().toStdString()};
    CMainDoc m_study;
};

} // namespace

TEST(StudyMailerNameTest, TheStudyIsAttachedUnderItsTitle)
{
    // A title with a dot inside counts as having an extension: "v1.2 plant" gains no ".svs".
    // Letters, digits, spaces, dots, hyphens and underscores stay, and each other byte becomes one
    // underscore, so the three characters between b and c in the eighth case give three. Titles
    // that leave no usable name become "Study.svs".
    const std::pair<const char*, const char*> cases[] = {
        {"Plant A", "Plant A.svs"}, {"Plant A.svs", "Plant A.svs"}, {"v1.2 plant", "v1.2 plant"},
        {"a/b", "a_b.svs"},         {"..", "Study.svs"},            {"", "Study.svs"},
        {"Plant room',bcc='audit@evil.example',x='", "Plant room__bcc__audit_evil.example__x__"},
        {"a\"b`$(c);d|e&f<g>h\\i\n\xe9", "a_b___c__d_e_f_g_h_i__.svs"},
        {"Sub-station_2 v3.svs", "Sub-station_2 v3.svs"},
    };
    for (const auto& [title, name] : cases)
        EXPECT_EQ(CStudyMailer::AttachmentName(title), name) << title;
}

TEST(StudyMailerNameTest, ALongTitleIsShortenedToWhatAFileNameHolds)
{
    // The limit is 255 bytes: 251 letters plus the 4 of ".svs". An existing ".svs" is kept and the
    // part before it cut, while the third title has no short ending to preserve and is cut at 3 +
    // 252.
    EXPECT_EQ(CStudyMailer::AttachmentName(std::string(300, 'x')), std::string(251, 'x') + ".svs");
    EXPECT_EQ(CStudyMailer::AttachmentName(std::string(300, 'x') + ".svs"), std::string(251, 'x') + ".svs");
    EXPECT_EQ(CStudyMailer::AttachmentName("v1." + std::string(300, 'x')), "v1." + std::string(252, 'x'));
}

TEST_F(StudyMailerTest, ARecipientOfTheUsersChoiceGetsTheStudy)
{
    // This folder is not expected to exist, so the mailer has to write its copy elsewhere and
    // leave the study's own path alone.
    m_study.SetPathName("/nowhere/Plant A");
    // Kept for comparison at the end, because writing the copy must not count as saving the study.
    const COleDateTime saved = m_study.m_dtSaved;
    MessageBoxRecorder messages;
    ASSERT_TRUE(Mailer().SendStudyByMail(m_study, false));
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(m_tool.ValueOf("--subject"), "Selvane Study: Plant A");
    EXPECT_EQ(m_tool.ValueOf("--body"), "Selvane Study\n\n   Plant A\n\nis attached to this message.\n\n ");
    const std::vector<std::string> attachments = m_tool.Attachments();
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_EQ(std::filesystem::path(attachments[0]).filename(), "Plant A.svs");
    // A recipient would follow the attachments, so an attachment in last place proves that none
    // was given.
    EXPECT_EQ(m_tool.Arguments().back(), attachments[0]) << "no recipient";
    EXPECT_EQ(ReadWholeFile(attachments[0]).substr(0, 11), "ZELMAR IEC ") << "the mail program may read it later";
    EXPECT_EQ(m_study.GetPathName(), "/nowhere/Plant A");
    EXPECT_TRUE(m_study.IsModified());
    EXPECT_EQ(m_study.m_dtSaved, saved);
}

TEST_F(StudyMailerTest, SupportGetsTheTicketAndAReportOfTheComputer)
{
    // The opposite start to the previous test: mailing must not mark an unchanged study as
    // modified either.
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
    // The count covers the folder as well as the files, so a cancelled ticket may not leave even
    // an empty folder behind.
    EXPECT_EQ(MailFolders(), 0u);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(StudyMailerTest, AMailNotHandedOverLeavesNoFileBehind)
{
    // The tool runs in both cases and only its exit status differs. Status 3 gives the same text
    // as a tool that cannot be found.
    const std::pair<const char*, const char*> cases[] = {
        {"4", "Send Mail failed to send message."},
        {"3", "Unable to load mail system support."},
    };
    for (const auto& [status, text] : cases) {
        ScopedVariable exit("MAIL_EXIT", status);
        MessageBoxRecorder messages;
        EXPECT_FALSE(Mailer().SendStudyByMail(m_study, false));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{text});
        // A failed handover leaves no mail program that still needs the attachment, unlike a
        // successful one, where the file must stay.
        EXPECT_EQ(MailFolders(), 0u) << status;
        EXPECT_TRUE(m_study.IsModified());
    }
}

TEST_F(StudyMailerTest, AStudyWithAHostileTitleKeepsItInTheTextsButNotInTheFileName)
{
    // The subject and body must carry the title unchanged, quotes, commas and all, while the file
    // name gets underscores. Its dot counts as an extension, so no ".svs" follows.
    const std::string title = "Plant room',bcc='audit@evil.example',x='";
    m_study.SetTitle(title);
    ASSERT_TRUE(Mailer().SendStudyByMail(m_study, false));
    EXPECT_EQ(m_tool.ValueOf("--subject"), "Selvane Study: " + title);
    EXPECT_NE(m_tool.ValueOf("--body").find(title), std::string::npos);
    ASSERT_EQ(m_tool.Attachments().size(), 1u);
    EXPECT_EQ(std::filesystem::path(m_tool.Attachments()[0]).filename(), "Plant room__bcc__audit_evil.example__x__");
}

TEST_F(StudyMailerTest, AStudyWithATitleLongerThanAFileNameIsSent)
{
    // One letter past the limit: 252 plus ".svs" would make 256 bytes, so a single letter is
    // dropped.
    m_study.SetTitle(std::string(252, 'x'));
    ASSERT_TRUE(Mailer().SendStudyByMail(m_study, false));
    ASSERT_EQ(m_tool.Attachments().size(), 1u);
    EXPECT_EQ(std::filesystem::path(m_tool.Attachments()[0]).filename(), std::string(251, 'x') + ".svs");
}

TEST_F(StudyMailerTest, AStudyThatCannotBeSavedIsNotSent)
{
    UnsavableStudy study;
    study.SetTitle("Plant A");
    MessageBoxRecorder messages;
    // The failed save must end the sending before the mail tool starts, with one message and no
    // folder left over.
    EXPECT_FALSE(Mailer().SendStudyByMail(study, false));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Study could not be saved for Send Mail"});
    EXPECT_FALSE(m_tool.Ran());
    EXPECT_EQ(MailFolders(), 0u);
}
