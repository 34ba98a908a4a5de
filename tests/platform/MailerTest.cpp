/*
 * Checks how CMailer turns a message into an xdg-email command line, and how the way the tool ends
 * becomes a Result. SetUp puts a shell script in a temporary folder that leads PATH; Send runs it,
 * and the tests read back the arguments it recorded. The absence of a record shows that a refused
 * message never reached the tool.
 */
#include "platform/Mailer.h"

#include "testsupport/ScopedVariable.h"

#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Result = CMailer::Result;

// A stand-in mail tool first on PATH: it writes its arguments, each ended by
// a zero byte, to a record file and exits with the status the test chose.
class MailerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream script(Tool());
        script << "#!/bin/sh\n"
                  "printf '%s\\0' \"$@\" > \"" << Record() << "\"\n"
                  "exit \"${MAIL_EXIT:-0}\"\n";
        // Closed before the script is run: the text may still be buffered, and Linux refuses to
        // execute a file that is open for writing.
        script.close();
        std::filesystem::permissions(Tool(), std::filesystem::perms::owner_all);
    }

    std::string Tool() const { return m_folder.path().toStdString() + "/xdg-email"; }
    std::string Record() const { return m_folder.path().toStdString() + "/record"; }
    std::vector<std::string> Recorded() const
    {
        std::ifstream in(Record(), std::ios::binary);
        std::vector<std::string> arguments;
        // Splitting at zero bytes instead of line ends keeps a body with line breaks in one piece.
        for (std::string argument; std::getline(in, argument, '\0');)
            arguments.push_back(argument);
        return arguments;
    }
    bool Ran() const { return std::filesystem::exists(Record()); }

    QTemporaryDir m_folder;
    // Reads m_folder, which must stay declared above it. The rest of PATH is kept behind the
    // test's folder.
    ScopedVariable m_path{"PATH", m_folder.path().toStdString() + ":" + qgetenv("PATH").toStdString()};
};

const CMailer::Message kSimple{"RE: Ticket 1-60700", "", {"support@example.test"}, {}};

} // namespace

// Shell signs, quotes and line breaks in any part arrive as they were, each
// part as one argument.
TEST_F(MailerTest, HandsEveryPartOverAsOneArgument)
{
    const CMailer::Message message{
        "Selvane Study: it's \"mine\"; $HOME `id`",
        "Selvane Study\n\n   a | b > c\n\nis attached to this message.\n\n  ",
        {"support@example.test"},
        {"/tmp/x y/Plant 'A'.svs", "/tmp/z/SystemInfo.txt"},
    };
    ASSERT_EQ(CMailer::Send(message), Result::Handed);
    // Each attachment gets its own "--attach", and the recipient comes last without an option.
    const std::vector<std::string> expected{
        "--utf8", "--subject", message.subject, "--body", message.body,
        "--attach", message.attachments[0], "--attach", message.attachments[1], "support@example.test",
    };
    EXPECT_EQ(Recorded(), expected);
}

TEST_F(MailerTest, WithoutARecipientTheUserChoosesOne)
{
    ASSERT_EQ(CMailer::Send({"s", "b", {}, {"/tmp/a.svs"}}), Result::Handed);
    // The attachment is the last argument, so no empty recipient follows it.
    EXPECT_EQ(Recorded().back(), "/tmp/a.svs");
}

TEST_F(MailerTest, ReportsHowTheToolEnded)
{
    // Only 0 and 3 have a result of their own; the other statuses tried all count as Failed.
    const std::pair<const char*, Result> cases[] = {
        {"0", Result::Handed}, {"1", Result::Failed}, {"2", Result::Failed},
        {"3", Result::NoMailSystem}, {"4", Result::Failed}, {"5", Result::Failed},
    };
    for (const auto& [status, expected] : cases) {
        ScopedVariable exit("MAIL_EXIT", status);
        EXPECT_EQ(CMailer::Send(kSimple), expected) << "exit " << status;
    }
}

TEST_F(MailerTest, TellsAMissingToolFromOneThatCannotRun)
{
    {
        QTemporaryDir empty;
        // Replaces PATH as a whole, so a mail tool installed on the machine cannot be found
        // either.
        ScopedVariable path("PATH", empty.path().toStdString());
        EXPECT_EQ(CMailer::Send(kSimple), Result::NoMailSystem);
    }
    std::filesystem::permissions(Tool(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The script is still there but has lost its execute permission. PATH holds this folder alone,
    // or the search could pass over the script to another xdg-email further on.
    ScopedVariable path("PATH", m_folder.path().toStdString());
    EXPECT_EQ(CMailer::Send(kSimple), Result::Invalid);
}

TEST_F(MailerTest, RefusesPartsThatCannotArriveAsMeant)
{
    // Each message has one fault, so a refusal can be put down to it. The last two have a
    // recipient without "@" and an attachment with an empty path.
    const CMailer::Message messages[] = {
        {"caf\xE9", "", {}, {}},                           // not UTF-8
        {"s", "", {"--help@example.test"}, {}},            // reads as an option
        {"s", "", {"a@example.test?attach=/etc/passwd"}, {}},  // adds a field to the address
        {"s", "", {"a@example.test, b@example.test"}, {}},
        {"s", "", {"support"}, {}},
        {"s", "", {}, {""}},
    };
    for (const CMailer::Message& message : messages)
        EXPECT_EQ(CMailer::Send(message), Result::Refused) << message.subject;
    // Checked once after the loop: a run for any of the messages would have left the record file
    // behind.
    EXPECT_FALSE(Ran());
}
