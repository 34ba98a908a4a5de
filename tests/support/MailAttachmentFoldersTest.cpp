/*
 * Checks how temporary mail folders are named, swept and removed, working on real entries on disk.
 * The fixture points TMPDIR at a folder of its own, the tests place entries there, and RemoveStale
 * must then pick out the ones left by ended runs. The process number inside each name links a
 * folder to its run, so the tests use both a number that has ended and their own.
 */
#include "support/MailAttachmentFolders.h"

#include "testsupport/ScopedVariable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The number of a process that has ended, as a crashed run leaves it.
qint64 EndedProcessId()
{
    // The child leaves through _exit so that it does not run the exit handlers copied from the
    // test program. Waiting for it matters: until it is reaped, its number still belongs to an
    // existing process.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

class MailAttachmentFoldersTest : public ::testing::Test {
protected:
    // m_root is declared before m_tmp, so its path exists when TMPDIR is set from it.
    MailAttachmentFoldersTest() : m_tmp("TMPDIR", m_root.path().toStdString()) {}

    // The file inside makes the folder non-empty, so a sweep has to delete contents too.
    // Permissions are set explicitly because those from mkdir depend on the umask.
    QString MakeFolder(const QString& name, QFile::Permissions permissions) const
    {
        const QString path = m_root.filePath(name);
        QDir().mkdir(path);
        QFile(path + "/study.svl").open(QIODevice::WriteOnly);
        QFile::setPermissions(path, permissions);
        return path;
    }

    QTemporaryDir m_root;
    ScopedVariable m_tmp;
};

constexpr QFile::Permissions kPrivate = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

TEST_F(MailAttachmentFoldersTest, OnlyPrivateFoldersOfEndedRunsAreSwept)
{
    const QString ended = QString::number(EndedProcessId());
    const QString running = QString::number(QCoreApplication::applicationPid());
    // Apart from the first, each row breaks one condition: open to others, still running, five
    // closing characters instead of six, an extra part, another prefix, or no process number.
    const struct {
        QString name;
        QFile::Permissions permissions;
        bool swept;
    } cases[] = {
        {"Selvane-" + ended + "-aB3xYz", kPrivate, true},
        {"Selvane-" + ended + "-open00", kPrivate | QFile::ReadOther | QFile::ExeOther, false},
        {"Selvane-" + running + "-inuse0", kPrivate, false},
        {"Selvane-" + ended + "-short", kPrivate, false},
        {"Selvane-" + ended + "-aB3xYz-more", kPrivate, false},
        {"Other-" + ended + "-aB3xYz", kPrivate, false},
        {"Selvane-XXXXXX", kPrivate, false},
    };
    for (const auto& c : cases)
        MakeFolder(c.name, c.permissions);

    CMailAttachmentFolders::RemoveStale("Selvane");

    for (const auto& c : cases)
        EXPECT_EQ(QFileInfo::exists(m_root.filePath(c.name)), !c.swept) << c.name.toStdString();
}

TEST_F(MailAttachmentFoldersTest, ALinkOrAFileWithTheNameIsLeftAlone)
{
    const QString ended = QString::number(EndedProcessId());
    const QString target = MakeFolder("target", kPrivate);
    // Both names would qualify for the sweep, with an ended process and six closing characters, so
    // only the kind of entry can save them.
    const QString link = m_root.filePath("Selvane-" + ended + "-linked");
    ASSERT_TRUE(QFile::link(target, link));
    const QString file = m_root.filePath("Selvane-" + ended + "-afile0");
    QFile(file).open(QIODevice::WriteOnly);

    CMailAttachmentFolders::RemoveStale("Selvane");

    // The file behind the link shows that the sweep did not follow it and empty the target.
    EXPECT_TRUE(QFileInfo::exists(target + "/study.svl"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST_F(MailAttachmentFoldersTest, AFolderOfThisRunSurvivesTheSweepAndGoesWhenRemoved)
{
    const std::string folder = CMailAttachmentFolders::Create("Selvane");
    ASSERT_FALSE(folder.empty());
    const QFileInfo made(QString::fromStdString(folder));
    EXPECT_EQ(made.absolutePath(), QFileInfo(m_root.path()).absoluteFilePath());
    // Named so that a later run can sweep it once this one has ended.
    const QString pattern = "^Selvane-" + QString::number(QCoreApplication::applicationPid()) + "-[A-Za-z0-9]{6}$";
    EXPECT_TRUE(QRegularExpression(pattern).match(made.fileName()).hasMatch()) << folder;

    CMailAttachmentFolders::RemoveStale("Selvane");
    EXPECT_TRUE(made.exists());
    CMailAttachmentFolders::Remove(folder);
    // The static call asks the disk again, whereas the made object may answer from cached details.
    EXPECT_FALSE(QFileInfo::exists(made.filePath()));
}

} // namespace
