/*
 * Makes private temporary folders for mail attachments and keeps the object that owns each one in
 * a single list for the whole program. Create adds to the list, and Remove drops an entry, which
 * deletes the folder from disk. RemoveStale works on the disk instead, finding folders of ended
 * runs by the name pattern that Create uses, so the two patterns must change together.
 */
#include "support/MailAttachmentFolders.h"

#include "framework/ProcessState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

// Destroyed when the program ends, which removes every folder still here.
std::vector<std::unique_ptr<QTemporaryDir>>& Folders()
{
    static std::vector<std::unique_ptr<QTemporaryDir>> folders;
    return folders;
}

// The process that made a folder is part of its name, so that a later run
// can tell a folder left by a crash from one a running copy still offers to
// a mail program.
QString NameStart(const std::string& prefix)
{
    return QString::fromStdString(prefix) + "-";
}

bool IsPrivateFolderOfThisUser(const QFileInfo& info)
{
    constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    // isDir follows a symbolic link, so links are ruled out separately. The folder must also
    // belong to this user, with full rights for the owner and none for group or others.
    return info.isDir() && !info.isSymLink() && info.ownerId() == getuid() &&
           (info.permissions() & kOwnerOnly) == kOwnerOnly && !(info.permissions() & others);
}

} // namespace

std::string CMailAttachmentFolders::Create(const std::string& prefix)
{
    // QTemporaryDir replaces the six X with random characters, so prefix "Study" in process 4242
    // gives a name such as "Study-4242-aBcDeF".
    const QString name = NameStart(prefix) + QString::number(QCoreApplication::applicationPid()) + "-XXXXXX";
    auto folder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(name));
    if (!folder->isValid())
        return {};
    const std::string path = folder->path().toStdString();
    Folders().push_back(std::move(folder));
    return path;
}

void CMailAttachmentFolders::Remove(const std::string& folder)
{
    auto& folders = Folders();
    // Erasing the owner deletes the folder and its contents. A path that is not in the list
    // matches nothing and leaves the disk untouched.
    folders.erase(std::remove_if(folders.begin(), folders.end(),
                                 [&](const auto& made) { return made->path().toStdString() == folder; }),
                  folders.end());
}

void CMailAttachmentFolders::RemoveStale(const std::string& prefix)
{
    // Stricter than the wildcard used for the listing: "Study-old-4242-aBcDeF" passes "Study-*"
    // but fails here, because the process number must follow the prefix directly. The prefix is
    // escaped so that its characters match literally.
    const QRegularExpression ownName("^" + QRegularExpression::escape(NameStart(prefix)) +
                                     "([0-9]{1,10})-[A-Za-z0-9]{6}$");
    const QDir temporary = QDir::temp();
    const auto entries = temporary.entryInfoList({NameStart(prefix) + "*"}, QDir::Dirs | QDir::NoSymLinks | QDir::Hidden |
                                                                                QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QRegularExpressionMatch match = ownName.match(entry.fileName());
        // The name is tested first, since the process number comes from its first group.
        if (!match.hasMatch() || IsProcessRunning(match.captured(1).toLongLong()) || !IsPrivateFolderOfThisUser(entry))
            continue;
        QDir(entry.filePath()).removeRecursively();
    }
}
