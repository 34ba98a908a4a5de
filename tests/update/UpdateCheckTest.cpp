/*
 * Runs the update check against a loopback HTTP server, a temporary settings folder and a fixed
 * clock, so results do not depend on the network, the user's settings or the date. A typical test
 * stores settings, serves a list page, runs the check, and compares the result code, the item ids
 * shown and what was stored. The fixture's callbacks feed in the user's answers and record the
 * ids. A derived fixture adds a package file and a shell script in place of the loader, to follow
 * a downloaded update through its stored status. The transfer time-out and the proxy prompt are
 * shared by the whole process, so tests that change them put them back.
 */
#include "framework/MessageBox.h"
#include "platform/ProductSettings.h"
#include "settings/SettingsText.h"
#include "testsupport/LoopbackHttpServer.h"
#include "testsupport/MessageBoxRecorder.h"
#include "testsupport/ScopedVariable.h"
#include "testsupport/SettingsFolder.h"
#include "update/UpdateCheck.h"
#include "update/UpdateConnection.h"
#include "update/UpdateLoader.h"
#include "update/UpdateNotificationSettings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Every due date in these tests counts back from this moment, and a finished check stores it as
// "10/03/2008 12:00".
const COleDateTime kNow(2008, 3, 10, 12, 0, 0);
// The path that follows from the code "AB" given by Check and the version "14.2" given by Program;
// if either changes, the server has no list to offer.
constexpr const char* kListPath = "/assets/UAB14.htm";
const std::string kHeader = "<tr><td>Id</td><td>Link</td><td>Text</td><td>Date</td><td>Name</td></tr>\n";

// The table stands between the data-start and data-end marks, with the heading row ahead of the
// given rows.
std::string Page(const std::string& rows)
{
    return "<html><body><!-- data-start --><table>\n" + kHeader + rows + "</table><!-- data-end --></body></html>";
}

// An empty link leaves the link cell empty, which makes the item a plain message without a
// download. All rows have the same date, so a test cannot tell items apart by it.
std::string Row(int id, const std::string& link, const std::string& name)
{
    const std::string anchor = link.empty() ? "" : "<a href=\"" + link + "\">Get</a>";
    return "<tr><td>" + std::to_string(id) + "</td><td>" + anchor + "</td><td>Message " + std::to_string(id) +
           "</td><td>05/01/2008</td><td>" + name + "</td></tr>\n";
}

// The link is plain HTTP to a loopback address, which SafeLinkUrl leaves as it is.
std::string Download(int id, const std::string& name)
{
    return Row(id, "http://127.0.0.1/pkg/setup.exe", name);
}

class UpdateCheckTest : public ::testing::Test {
protected:
    UpdateCheckTest()
    {
        // Makes the machine key exist. Without it the program's own writes, such as the last run
        // and the messages read, are refused, as WritesNeedTheInstallersKey shows.
        m_store.WriteValue(CSettingsStore::Hive::Machine, "SOFTWARE\\Zelmar\\Common", "", CSettingValue::String({}));
    }

    // Builds a new program for each call, but its showItem callback works on the fixture's lists,
    // so ids and unused answers carry over from one check to the next within a test. The program
    // must not outlive the fixture.
    CUpdateProgram Program()
    {
        CUpdateProgram program;
        program.server = m_server.Address();
        program.version = "14.2";
        program.programFolder = m_install.path().toStdString() + "/Selvane/";
        program.modulePath = program.programFolder + "selvane";
        program.now = [] { return kNow; };
        program.showItem = [this](const UpdateItem& item) {
            m_shown.push_back(item.id);
            // Answers are used up from the front, one for each item shown; once they run out, each
            // further item is cancelled. With one kItemDismissed and two items, the first is
            // dismissed and the second cancelled.
            const int answer = m_answers.empty() ? IDCANCEL : m_answers.front();
            if (!m_answers.empty())
                m_answers.erase(m_answers.begin());
            return answer;
        };
        return program;
    }

    int Check(bool manual) { return CUpdateCheck(Program()).CheckForUpdates("AB", manual); }

    // Serving again replaces the list for the next check.
    void ServeList(const std::string& rows)
    {
        m_server.Serve(kListPath, LoopbackHttpServer::Answer(200, "text/html", QByteArray::fromStdString(Page(rows))));
    }
    // The key is relative to the product's root: "Selvane\\..." holds the program's own settings
    // and "Common\\..." the shared ones.
    void SetMachine(const std::string& key, const std::string& name, CSettingValue value)
    {
        m_store.WriteValue(CSettingsStore::Hive::Machine, "SOFTWARE\\Zelmar\\" + key, name, std::move(value));
    }
    // The program never writes policies; an administrator writes the file.
    void SetPolicy(const std::string& key, const std::string& name, CSettingValue value)
    {
        // Loads the present policies first, so that a second call adds to them; writing a hive
        // with just the new value would drop the earlier ones.
        CSettingsHive policy;
        m_store.Load(CSettingsStore::Hive::Policy, policy);
        policy.SetValue("SOFTWARE\\Policies\\Zelmar\\" + key, name, std::move(value));
        m_folder.WriteFile("policy.reg", CSettingsText::Format(policy));
    }
    std::string Machine(const std::string& section, const std::string& name) const
    {
        // The fallback tells a value that was never written from one stored as empty text.
        return ReadProductRegistryString(m_store, section, name, "<none>");
    }
    uint32_t Status() const { return ReadProductRegistryValue(m_store, "Updates", "Status", 77); }

    // The order of members matters: the folder sets the environment variable that FromEnvironment
    // reads, so it must come before the store. The other way round, the store would open whatever
    // settings the variable named before.
    SettingsFolder m_folder;
    CSettingsStore m_store = CSettingsStore::FromEnvironment();
    LoopbackHttpServer m_server;
    QTemporaryDir m_install;
    std::vector<int> m_shown;
    std::vector<int> m_answers;
};

TEST_F(UpdateCheckTest, FetchNeedsTheWholeAnnouncedAnswer)
{
    // The last argument of Answer is the announced length: -1 leaves it out and 10 promises more
    // than the four bytes of "page", and both fail. A 404 counts as fetched with empty text, while
    // a 500 fails. The last case announces its true length and fails for its size alone.
    const struct {
        const char* what;
        QByteArray answer;
        bool fetched;
        std::string text;
    } cases[] = {
        {"exact", LoopbackHttpServer::Answer(200, "text/html", "page"), true, "page"},
        {"no length", LoopbackHttpServer::Answer(200, "text/html", "page", -1), false, "page"},
        {"short", LoopbackHttpServer::Answer(200, "text/html", "page", 10), false, "page"},
        {"missing page", LoopbackHttpServer::Answer(404, "text/html", "gone"), true, ""},
        {"server error", LoopbackHttpServer::Answer(500, "text/html", "oops"), false, ""},
        {"far too long", LoopbackHttpServer::Answer(200, "text/html", QByteArray(1100000, 'x')), false, ""},
    };
    for (const auto& c : cases) {
        m_server.Serve("/list.htm", c.answer);
        // Starts with other text, so the 404 case proves that a fetched empty answer clears it.
        // After a failed fetch the text is not looked at.
        std::string text = "old";
        EXPECT_EQ(CUpdateCheck(Program()).FetchUpdateList(m_server.Address(), "list.htm", text), c.fetched) << c.what;
        if (c.fetched) {
            EXPECT_EQ(text, c.text) << c.what;
        }
    }
    std::string text;
    // Without a server name the fetch fails. The first request on record is still that of the
    // "exact" case.
    EXPECT_FALSE(CUpdateCheck(Program()).FetchUpdateList("", "list.htm", text));
    EXPECT_TRUE(m_server.Requests().first().startsWith("GET /list.htm HTTP/1.1\r\n"));
}

TEST_F(UpdateCheckTest, RedirectsStayAsSafeAsTheLinksOfTheList)
{
    // 0.0.0.0 reaches this computer too, but is no loopback address: plain
    // HTTP to it stands for plain HTTP to anywhere.
    std::string elsewhere = m_server.Address("/list.htm");
    // Swaps the nine characters of the address and keeps the port, so the redirect would still
    // reach this same server if it were followed.
    elsewhere.replace(elsewhere.find("127.0.0.1"), 9, "0.0.0.0");
    const struct {
        const char* what;
        std::string location;
        bool fetched;
    } cases[] = {
        {"same server", "/list.htm", true},
        {"plain http away from this computer", elsewhere, false},
    };
    // The target page exists, so a failed fetch comes from the redirect being refused and not from
    // a missing page.
    m_server.Serve("/list.htm", LoopbackHttpServer::Answer(200, "text/html", "page"));
    for (const auto& c : cases) {
        m_server.Serve("/moved.htm", "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: " +
                                         QByteArray::fromStdString(c.location) + "\r\nContent-Length: 0\r\n\r\n");
        // Counting requests shows whether the redirect was followed: two means the moved page and
        // its target, one means it stopped at the first answer.
        const qsizetype before = m_server.Requests().size();
        std::string text;
        EXPECT_EQ(CUpdateCheck(Program()).FetchUpdateList(m_server.Address(), "moved.htm", text), c.fetched) << c.what;
        EXPECT_EQ(m_server.Requests().size() - before, c.fetched ? 2 : 1) << c.what;
    }
}

TEST_F(UpdateCheckTest, AServerSilentLongAfterTheRequestLosesIt)
{
    // The minute is only for connecting; once the request is out, the wait
    // for each piece is the transfer time-out, shortened here.
    const auto tenSeconds = CUpdateConnection::SetTransferTimeout(std::chrono::milliseconds(300));
    const QByteArray page = LoopbackHttpServer::Answer(200, "text/html", "page");
    // A pause of 3000 is far above the time-out of 300 and the fetch fails; the steady page pauses
    // for 100, within the limit, and arrives whole.
    m_server.Serve("/slow.htm", LoopbackHttpServer::Script{page, static_cast<int>(page.size()), 3000});
    m_server.Serve("/steady.htm", LoopbackHttpServer::Script{page, static_cast<int>(page.size()) - 2, 100});
    std::string text;
    EXPECT_FALSE(CUpdateCheck(Program()).FetchUpdateList(m_server.Address(), "slow.htm", text));
    EXPECT_TRUE(CUpdateCheck(Program()).FetchUpdateList(m_server.Address(), "steady.htm", text));
    EXPECT_EQ(text, "page");
    // The time-out is static, so the old value must go back or later tests would run with the
    // short one.
    CUpdateConnection::SetTransferTimeout(tenSeconds);
}

TEST(UpdateConnectionUrls, OnlyHttpsLeavesThisComputer)
{
    // A bare server name gets https.
    EXPECT_EQ(CUpdateConnection::ServerUrl("updates.example.org", "assets/UAB14.htm").toString().toStdString(),
              "https://updates.example.org/assets/UAB14.htm");
    // A plain HTTP link to another computer is turned into https, while a loopback link keeps
    // http. Links of other schemes, and an empty server name, give an invalid URL.
    EXPECT_EQ(CUpdateConnection::SafeLinkUrl("http://updates.example.org/a/b.exe").scheme().toStdString(), "https");
    EXPECT_EQ(CUpdateConnection::SafeLinkUrl("http://127.0.0.1:8080/a/b.exe").scheme().toStdString(), "http");
    EXPECT_FALSE(CUpdateConnection::SafeLinkUrl("ftp://updates.example.org/a/b.exe").isValid());
    EXPECT_FALSE(CUpdateConnection::SafeLinkUrl("file:///etc/passwd").isValid());
    EXPECT_FALSE(CUpdateConnection::ServerUrl("", "x").isValid());
}

TEST_F(UpdateCheckTest, ObjectNameCarriesCodeAndLeadingVersionNumber)
{
    // Only the digits before the first dot count, so "14.2.1" gives 14; a version without a
    // leading number gives 0.
    EXPECT_EQ(CUpdateCheck::ListObjectName("AB", "14.2.1"), "assets/UAB14.htm");
    EXPECT_EQ(CUpdateCheck::ListObjectName("AB", "x"), "assets/UAB0.htm");
}

TEST_F(UpdateCheckTest, ChecksOnlyWhenDue)
{
    // The limits are inclusive and kept to the minute: with noon on 10 March as now, noon on 9
    // March is due for a daily check and 12:01 is not. A month counts as reached after 28 days,
    // from 11 February to 10 March. A frequency that is not stored acts like a check at each
    // start, and an unreadable last run counts as due.
    const struct {
        const char* what;
        int frequency;  // -1: not stored
        std::string lastRun;
        bool due;
    } cases[] = {
        {"daily, exactly a day ago", 1, "09/03/2008 12:00", true},
        {"daily, a minute short", 1, "09/03/2008 12:01", false},
        {"weekly, six days ago", 2, "04/03/2008 12:00", false},
        {"weekly, seven days ago", 2, "03/03/2008 12:00", true},
        {"monthly, 28 days ago", 3, "11/02/2008 12:00", true},
        {"manually", 4, "", false},
        {"at start", 0, "10/03/2008 12:00", true},
        {"not stored", -1, "10/03/2008 12:00", true},
        {"last run unreadable", 2, "March 10", true},
        // Read back day first as written: month first it would be 3 October.
        {"day above twelve", 1, "10/03/2008 11:00", false},
    };
    for (const auto& c : cases) {
        // Clears the value of the previous case; otherwise the "not stored" case would run with
        // the frequency left over from the one before it.
        m_store.DeleteValue(CSettingsStore::Hive::Machine, "SOFTWARE\\Zelmar\\Selvane\\UpdateNotification", "Frequency");
        if (c.frequency >= 0)
            SetMachine("Selvane\\UpdateNotification", "Frequency", CSettingValue::Dword(c.frequency));
        SetMachine("Selvane\\UpdateNotification", "LastRun", CSettingValue::String(c.lastRun));
        // The server has no list, so a check that runs ends in 103.
        EXPECT_EQ(Check(false), c.due ? CUpdateCheck::kFailed : CUpdateCheck::kNotChecked) << c.what;
    }
    // The last case left a daily check that ran an hour ago, so an automatic check is not due; the
    // manual one runs all the same and fails for want of a list.
    EXPECT_EQ(Check(true), CUpdateCheck::kFailed);
}

TEST_F(UpdateCheckTest, DisabledEvenForManualChecks)
{
    SetPolicy("Common\\UpdateNotification", "Disable", CSettingValue::Dword(1));
    // The list holds an item that would be offered, so only the policy can explain that nothing
    // happens: no request, no message and no item.
    ServeList(Download(1, "PATCH 1"));
    MessageBoxRecorder messages;
    EXPECT_EQ(Check(true), CUpdateCheck::kNotChecked);
    EXPECT_TRUE(m_server.Requests().isEmpty());
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(UpdateCheckTest, SettingsComeFromPolicyThenCommonThenProgram)
{
    CUpdateNotificationSettings settings;
    // Starts at 9, so the 3 read below can only be the fallback passed in. The result code is 0
    // when nothing is stored, 1 for a stored setting, 2 when the Common policy decides and -1 for
    // a value of the wrong type.
    uint32_t value = 9;
    EXPECT_EQ(settings.GetUpdateSetting("UpdateNotification", "Frequency", value, 3), 0);
    EXPECT_EQ(value, 3u);
    ASSERT_TRUE(settings.SetUpdateSetting("UpdateNotification", "Frequency", 2));
    EXPECT_EQ(settings.GetUpdateSetting("UpdateNotification", "Frequency", value, 0), 1);
    EXPECT_EQ(value, 2u);
    // The Common value wins over the one SetUpdateSetting stored: 1 is read instead of 2.
    SetMachine("Common\\UpdateNotification", "Frequency", CSettingValue::Dword(1));
    EXPECT_EQ(settings.GetUpdateSetting("UpdateNotification", "Frequency", value, 0), 1);
    EXPECT_EQ(value, 1u);
    // A policy for the program alone leaves the result code at 1; the policy under Common then
    // raises it to 2.
    SetPolicy("Selvane\\UpdateNotification", "Frequency", CSettingValue::Dword(4));
    EXPECT_EQ(settings.GetUpdateSetting("UpdateNotification", "Frequency", value, 0), 1);
    SetPolicy("Common\\UpdateNotification", "Frequency", CSettingValue::Dword(3));
    EXPECT_EQ(settings.GetUpdateSetting("UpdateNotification", "Frequency", value, 0), 2);
    EXPECT_EQ(value, 3u);
    // A policy of the wrong type is an error and hides the program's value.
    SetPolicy("Common\\UpdateNotification", "Frequency", CSettingValue::String("3"));
    SetPolicy("Selvane\\UpdateNotification", "Frequency", CSettingValue::String("3"));
    // On an error the value becomes the fallback, 7, and not the 1 or 2 stored in the machine
    // settings.
    EXPECT_EQ(settings.GetUpdateSetting("UpdateNotification", "Frequency", value, 7), -1);
    EXPECT_EQ(value, 7u);
}

TEST_F(UpdateCheckTest, OffersOnlyNewLevels)
{
    // A patch belongs to its service pack. With nothing installed, PATCH 2 fits, but SERVICEPACK 1
    // PATCH 2 needs the service pack first. From SERVICEPACK 1 PATCH 2, patch 3 of the same pack
    // and SERVICEPACK 2 are newer, while a bare PATCH 3 belongs to no service pack and is not
    // offered. Spaces in the name do not matter, and a name without a level, or with PATCH 0, is
    // passed over.
    const struct {
        std::string installed;
        std::string name;
        bool offered;
    } cases[] = {
        {"", "PATCH 2", true},
        {"", "SERVICEPACK 1", true},
        {"", "SERVICEPACK 1 PATCH 2", false},
        {"SERVICEPACK 1 PATCH 2", "SERVICEPACK1PATCH3", true},
        {"SERVICEPACK 1 PATCH 2", "PATCH 3", false},
        {"SERVICEPACK 1 PATCH 2", "SERVICEPACK 2", true},
        {"SERVICEPACK 1 PATCH 2", "SERVICEPACK 1 PATCH 2", false},
        {"", "Information", false},
        {"", "PATCH 0", false},
    };
    for (const auto& c : cases) {
        SetMachine("Selvane\\Updates", "LastUpdate2008", CSettingValue::String(c.installed));
        // The id can stay 5 throughout: with no answers queued the item is cancelled, not
        // dismissed, so it never enters the list of messages read.
        ServeList(Row(5, "", c.name));
        m_shown.clear();
        EXPECT_EQ(Check(false), c.offered ? CUpdateCheck::kShown : CUpdateCheck::kNothingNew) << c.name;
        EXPECT_EQ(m_shown.size(), c.offered ? 1u : 0u) << c.installed << " / " << c.name;
    }
}

TEST_F(UpdateCheckTest, DismissedItemsAreRememberedAndShownAgainOnlyAsManualDownloads)
{
    ServeList(Download(17, "PATCH 1") + Row(18, "", "PATCH 2"));
    // Item 17 is dismissed and 18 only cancelled, so 17 alone is remembered. The list is kept with
    // a comma on both sides of each id.
    m_answers = {CUpdateCheck::kItemDismissed, IDCANCEL};
    EXPECT_EQ(Check(false), CUpdateCheck::kShown);
    EXPECT_EQ(m_store.GetLocations().machineFile.empty(), false);
    EXPECT_EQ(ReadMessagesRead(m_store), ",17,");
    EXPECT_EQ(Machine("UpdateNotification", "LastRun"), "10/03/2008 12:00");

    ServeList(Download(17, "PATCH 1") + Row(18, "", "PATCH 2") + Row(20, "", "PATCH 3"));
    m_shown.clear();
    // Item 17 is no longer shown, so the answers go to 18 and 20: 18 stays open and 20 joins the
    // list.
    m_answers = {IDCANCEL, CUpdateCheck::kItemDismissed};
    EXPECT_EQ(Check(false), CUpdateCheck::kShown);
    EXPECT_EQ(m_shown, (std::vector<int>{18, 20}));
    EXPECT_EQ(ReadMessagesRead(m_store), ",17,20,");

    m_shown.clear();
    // A manual check brings back 17, which has a download, but not 20, which is a dismissed
    // message without one; 18 was never dismissed. Dismissing 17 a second time does not add it
    // twice.
    m_answers = {CUpdateCheck::kItemDismissed};
    EXPECT_EQ(Check(true), CUpdateCheck::kShown);
    EXPECT_EQ(m_shown, (std::vector<int>{17, 18}));
    EXPECT_EQ(ReadMessagesRead(m_store), ",17,20,");
}

TEST_F(UpdateCheckTest, EndingTheCheckEarlyWritesNothing)
{
    ServeList(Row(3, "", "PATCH 1") + Download(4, "PATCH 2"));
    // The second answer closes the program for the update. The dismissal of item 3 is then not
    // stored and neither is the last run, so the next check is still due and can show the item
    // again.
    m_answers = {CUpdateCheck::kItemDismissed, CUpdateCheck::kCloseForUpdate};
    EXPECT_EQ(Check(false), CUpdateCheck::kCloseForUpdate);
    EXPECT_EQ(ReadMessagesRead(m_store), ",");
    EXPECT_EQ(Machine("UpdateNotification", "LastRun"), "<none>");

    // Row 4 has a tag inside its text cell, which makes the check fail; again neither the
    // dismissal nor the last run is stored.
    ServeList(Row(3, "", "PATCH 1") + "<tr><td>4</td><td></td><td>a <b>b</b></td><td>1/1/2008</td><td>x</td></tr>");
    m_answers = {CUpdateCheck::kItemDismissed};
    EXPECT_EQ(Check(false), CUpdateCheck::kFailed);
    EXPECT_EQ(ReadMessagesRead(m_store), ",");
    EXPECT_EQ(Machine("UpdateNotification", "LastRun"), "<none>");
}

TEST_F(UpdateCheckTest, ManualCheckSaysWhenNothingIsNew)
{
    // A row with too few cells is passed over, and the check still counts as a good one with
    // nothing new.
    ServeList("<tr><td>1</td></tr>");
    MessageBoxRecorder messages;
    EXPECT_EQ(Check(true), CUpdateCheck::kNothingNew);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "No new update is available");
    EXPECT_EQ(messages.Messages()[0].caption, "Check for Updates");
    EXPECT_EQ(messages.Messages()[0].type, MB_OK | MB_ICONINFORMATION);
    // A check that finds nothing still stores its time, so the next automatic check waits its
    // turn.
    EXPECT_EQ(Machine("UpdateNotification", "LastRun"), "10/03/2008 12:00");

    // A missing list fails silently, even for a manual check.
    m_server.Serve(kListPath, LoopbackHttpServer::Answer(404, "text/html", "gone"));
    // The recorder keeps the earlier message, so a count that stays at one means the failed check
    // added none.
    EXPECT_EQ(Check(true), CUpdateCheck::kFailed);
    EXPECT_EQ(messages.Messages().size(), 1u);
}

// Adds a package in the program's Updates folder and the means to stand in for the loader. Tests
// call MakeLoader and Pending as they need them; without MakeLoader there is no loader file at
// all.
class DownloadedUpdateTest : public UpdateCheckTest {
protected:
    DownloadedUpdateTest()
    {
        std::filesystem::create_directories(m_install.path().toStdString() + "/Selvane");
        m_package = m_install.path().toStdString() + "/Selvane/Updates/setup.exe";
        std::filesystem::create_directories(m_install.path().toStdString() + "/Selvane/Updates");
        std::ofstream(m_package) << "package";
    }
    // Writes a shell script in the common folder beside the program's folder, which puts each
    // argument it gets on a line of its own. Without the executable flag the file is there but
    // cannot be started.
    void MakeLoader(bool executable)
    {
        const std::string folder = m_install.path().toStdString() + "/common";
        std::filesystem::create_directories(folder);
        m_arguments = m_install.path().toStdString() + "/arguments";
        // The script writes to a temporary name and then renames it, so that LoaderArguments,
        // which waits for the final name to appear, cannot read a half-written file.
        std::ofstream(folder + "/upgldr") << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << m_arguments
                                          << ".tmp'\nmv '" << m_arguments << ".tmp' '" << m_arguments << "'\n";
        std::filesystem::permissions(folder + "/upgldr", executable ? std::filesystem::perms::owner_all
                                                                    : std::filesystem::perms::owner_read);
    }
    // The loader is a separate process and may still be running when Run returns, so this looks up
    // to 200 times, 10 ms apart, about two seconds. If the file never appears, the result is empty
    // and the comparison fails.
    std::string LoaderArguments() const
    {
        for (int i = 0; i < 200 && !std::filesystem::exists(m_arguments); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(m_arguments);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Stores the digest of the package as it is now, so a test that wants a mismatch must change
    // the file after this call.
    void Pending(uint32_t status)
    {
        SetMachine("Selvane\\Updates", "Status", CSettingValue::Dword(status));
        SetMachine("Selvane\\Updates", "PatchLocation", CSettingValue::String(m_package));
        SetMachine("Selvane\\Updates", "PatchDigest", CSettingValue::String(CUpdateLoader::PackageDigest(m_package)));
    }
    bool Run() { return CUpdateCheck(Program()).RunDownloadedUpdate(); }

    std::string m_package;
    std::string m_arguments;
};

// The package's place is read from the settings: a device or pipe named
// there is no package, and reading one could wait or go on for ever.
TEST(UpdateLoader, OnlyARegularFileIsAPackage)
{
    // The digest of no bytes. Reading /dev/null gives no bytes either, so comparing digests alone
    // would accept it; the kind of file has to decide.
    const std::string emptyDigest = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    QTemporaryDir folder;
    const std::string emptyFile = folder.path().toStdString() + "/empty.exe";
    // The temporary stream creates the file and closes it at once, which leaves it empty.
    std::ofstream{emptyFile};
    EXPECT_TRUE(CUpdateLoader::IsPackageUnchanged(emptyFile, emptyDigest));
    EXPECT_EQ(CUpdateLoader::PackageDigest("/dev/null"), "");
    EXPECT_FALSE(CUpdateLoader::IsPackageUnchanged("/dev/null", emptyDigest));
}

TEST_F(DownloadedUpdateTest, PendingPackageGoesToTheLoader)
{
    MakeLoader(true);
    Pending(CUpdateCheck::kInstallPending);
    MessageBoxRecorder messages;
    // True tells that the loader was started; the other tests of this fixture that call Run get
    // false.
    EXPECT_TRUE(Run());
    EXPECT_EQ(Status(), CUpdateCheck::kLoaderStarted);
    EXPECT_TRUE(messages.Messages().empty());
    const CUpdateProgram program = Program();
    // The loader gets three arguments in this order: the id of this process, the program's path
    // and the package's path.
    EXPECT_EQ(LoaderArguments(), std::to_string(getpid()) + "\n" + program.modulePath + "\n" + m_package + "\n");
}

// The package's path comes from the settings: whatever stands there is
// looked at without waiting for someone to write into it.
TEST_F(DownloadedUpdateTest, APipeInPlaceOfThePackageHasNoDigest)
{
    std::filesystem::remove(m_package);
    // Nothing ever writes to this pipe. An ordinary open for reading would wait for a writer, so a
    // mistake here shows as a test that hangs.
    ASSERT_EQ(::mkfifo(m_package.c_str(), 0600), 0);
    EXPECT_EQ(CUpdateLoader::PackageDigest(m_package), "");
}

TEST_F(DownloadedUpdateTest, PendingPackageProblemsAreTold)
{
    // No loader file exists yet, so the message carries error 2, no such file. The status stays
    // pending, so the update can be tried again.
    Pending(CUpdateCheck::kInstallPending);
    {
        MessageBoxRecorder messages;
        EXPECT_FALSE(Run());
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Unable to apply update (2)"}));
        EXPECT_EQ(Status(), CUpdateCheck::kInstallPending);
    }
    // Now the loader exists but may not be executed, which gives error 13, permission denied.
    MakeLoader(false);
    {
        MessageBoxRecorder messages;
        EXPECT_FALSE(Run());
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Unable to apply update (13)"}));
    }
    // Appending changes the digest from the one Pending stored. The loader still cannot be
    // executed, yet the message is about the package, so the package is checked first. This
    // problem cannot mend itself, and the pending status is cleared.
    std::ofstream(m_package, std::ios::app) << "changed";
    {
        MessageBoxRecorder messages;
        EXPECT_FALSE(Run());
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                        "Unable to apply update - Patch file has been changed since it was downloaded"}));
        EXPECT_EQ(Status(), CUpdateCheck::kNothingPending);
    }
    // The status was cleared just above, so it is set again, with the digest of the changed file;
    // what is left to report is the deletion.
    Pending(CUpdateCheck::kInstallPending);
    std::filesystem::remove(m_package);
    {
        MessageBoxRecorder messages;
        EXPECT_FALSE(Run());
        EXPECT_EQ(messages.Texts(),
                  (std::vector<std::string>{"Unable to apply update - Patch file has been deleted"}));
        EXPECT_EQ(Status(), CUpdateCheck::kNothingPending);
    }
}

TEST_F(DownloadedUpdateTest, LastInstallationIsJudgedByItsLevel)
{
    const std::string question =
        "Update has been cancelled or failed to install\r\nDo you want to try again when you next start the program?";
    // An installed level equal to the wanted one or above it counts as success, without a
    // question. A lower level, or none, asks: yes makes the installation pending again and no
    // drops it. PATCH 0 is no level to compare with, so the user gets a notice instead of the
    // question.
    const struct {
        std::string installed;
        std::string wanted;
        int answer;
        std::vector<std::string> messages;
        uint32_t status;
    } cases[] = {
        {"SERVICEPACK 1 PATCH 2", "SERVICEPACK 1 PATCH 2", IDYES, {}, CUpdateCheck::kNothingPending},
        {"SERVICEPACK 2", "SERVICEPACK 1 PATCH 2", IDYES, {}, CUpdateCheck::kNothingPending},
        {"SERVICEPACK 1 PATCH 1", "SERVICEPACK 1 PATCH 2", IDYES, {question}, CUpdateCheck::kInstallPending},
        {"", "PATCH 2", IDNO, {question}, CUpdateCheck::kNothingPending},
        {"PATCH 0", "PATCH 2", IDYES, {"Unable to determine if update has been successfully applied"},
         CUpdateCheck::kNothingPending},
    };
    for (const auto& c : cases) {
        // The status left behind when the loader was started; Run then judges the outcome instead
        // of starting the package.
        Pending(CUpdateCheck::kLoaderStarted);
        SetMachine("Selvane\\Updates", "LastUpdate2008", CSettingValue::String(c.installed));
        SetMachine("Selvane\\Updates", "PatchName", CSettingValue::String(c.wanted));
        MessageBoxRecorder messages({c.answer});
        // Also false after a yes, since the new attempt waits for the next start of the program.
        EXPECT_FALSE(Run());
        EXPECT_EQ(messages.Texts(), c.messages) << c.installed;
        EXPECT_EQ(Status(), c.status) << c.installed;
    }
    // With nothing pending, Run says nothing and does nothing, although the level and package
    // settings of the last case are still stored.
    SetMachine("Selvane\\Updates", "Status", CSettingValue::Dword(CUpdateCheck::kNothingPending));
    MessageBoxRecorder messages;
    EXPECT_FALSE(Run());
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(UpdateCheckTest, WritesNeedTheInstallersKey)
{
    // Takes away the key the fixture's constructor made, and the program's writes then fail
    // instead of creating it.
    std::filesystem::remove(m_store.GetLocations().machineFile);
    EXPECT_FALSE(WriteProductRegistryValue(m_store, "Updates", "Status", 0));
    EXPECT_FALSE(WriteMessagesRead(m_store, ",17,"));
    // This goes straight to the store and creates the key again, after which the same write
    // succeeds.
    SetMachine("Common", "x", CSettingValue::Dword(0));
    EXPECT_TRUE(WriteMessagesRead(m_store, ",17,"));
    EXPECT_EQ(ReadMessagesRead(m_store), ",17,");
    EXPECT_TRUE(WriteMessagesRead(m_store, ","));
    EXPECT_EQ(ReadMessagesRead(m_store), ",");
    // An id has to match whole between its commas: 17 is found in ",12,17,", but 7 is not found in
    // ",17,".
    EXPECT_TRUE(IsMessageRead(17, ",12,17,"));
    EXPECT_FALSE(IsMessageRead(7, ",17,"));
}

} // namespace

namespace {

// A proxy that wants a password gets one chance to have it typed.
TEST_F(UpdateCheckTest, ProxyPasswordIsAskedForOnce)
{
    // The loopback server plays the proxy here. A request to open a tunnel names host and port
    // instead of a path, so the answer is filed under that name. It is 407 each time, whatever
    // password is sent.
    m_server.Serve("updates.invalid:443",
                   "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"p\"\r\n"
                   "Content-Length: 0\r\n\r\n");
    const ScopedVariable proxy("https_proxy", m_server.Address());
    int prompts = 0;
    // The prompt always supplies a password, so a second request for one would raise the count to
    // two. It refers to the local counter and must be taken out again before the test ends.
    const auto previous = CUpdateConnection::SetProxyPrompt([&prompts](const QString&, QString& user, QString& password) {
        ++prompts;
        user = "user";
        password = "secret";
        return true;
    });
    std::string text;
    EXPECT_FALSE(CUpdateCheck(Program()).FetchUpdateList("updates.invalid", "list.htm", text));
    CUpdateConnection::SetProxyPrompt(previous);
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(m_server.Requests().first().startsWith("CONNECT updates.invalid:443 "));
}


// The proxy's name comes from the environment or the settings: a name that
// starts like markup is shown as written, never as rich text, which would load
// the images it names.
TEST_F(UpdateCheckTest, TheProxyPromptShowsTheProxyNameAsPlainText)
{
    // The setter returns the prompt it replaces, so setting none and then putting the old one back
    // is how the test gets hold of the default.
    const auto defaultPrompt = CUpdateConnection::SetProxyPrompt(nullptr);
    CUpdateConnection::SetProxyPrompt(defaultPrompt);
    std::vector<std::pair<Qt::TextFormat, QString>> labels;
    QTimer closer;
    // The default prompt returns only when its dialog is closed, so the timer does the work from
    // inside: it notes the labels and then rejects the dialog, which makes the prompt return
    // false.
    QObject::connect(&closer, &QTimer::timeout, [&labels] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                labels.emplace_back(label->textFormat(), label->text());
            dialog->reject();
        }
    });
    // The timer repeats, so a tick that finds no dialog open yet does no harm and the next one
    // tries again.
    closer.start(10);
    QString user;
    QString password;
    EXPECT_FALSE(defaultPrompt("<b>proxy</b>", user, password));
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].first, Qt::PlainText);
    EXPECT_TRUE(labels[0].second.contains("<b>proxy</b>"));
}

} // namespace
