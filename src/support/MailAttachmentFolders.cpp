#include "support/MailAttachmentFolders.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Destroyed when the program ends, which removes every folder still here.
std::vector<std::unique_ptr<QTemporaryDir>>& Folders()
{
    static std::vector<std::unique_ptr<QTemporaryDir>> folders;
    return folders;
}

} // namespace

std::string CMailAttachmentFolders::Create(const std::string& prefix)
{
    auto folder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QString::fromStdString(prefix) + "-XXXXXX"));
    if (!folder->isValid())
        return {};
    const std::string path = folder->path().toStdString();
    Folders().push_back(std::move(folder));
    return path;
}

void CMailAttachmentFolders::Remove(const std::string& folder)
{
    auto& folders = Folders();
    folders.erase(std::remove_if(folders.begin(), folders.end(),
                                 [&](const auto& made) { return made->path().toStdString() == folder; }),
                  folders.end());
}
