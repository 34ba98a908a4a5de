/*
 * Serves reads from CHiveFileCache and makes each change by replacing a whole hive file. A change
 * takes the lock, loads a copy of the hive, runs the caller's edit on that copy and writes it out
 * through Save. The lock has to be held from before the load until after the save; otherwise two
 * processes could start from the same contents and the later save would drop the earlier edit.
 * Errors of the system are folded into the store's few result numbers on the way out.
 */
#include "platform/SettingsStore.h"

#include "framework/FileException.h"
#include "framework/MirrorFile.h"
#include "platform/HiveFileCache.h"
#include "settings/SettingsText.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

// A read-only file system counts as denied access, while a full disk (ENOSPC) comes out as
// kWriteFault.
int ErrorOfErrno(int osError)
{
    return osError == EACCES || osError == EPERM || osError == EROFS ? CSettingsStore::kAccessDenied
                                                                     : CSettingsStore::kWriteFault;
}

// Writers of one hive take turns; readers need no lock because a hive file is
// only ever replaced whole, by renaming.
class CHiveLock {
public:
    explicit CHiveLock(const std::string& fileName)
    {
        // The error is dropped because, when the folder is missing and cannot be made, the open
        // below fails as well and its errno is reported.
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(fileName).parent_path(), ignored);
        // The lock is taken on a file of its own: the hive file is replaced by renaming, so a lock
        // on it would stay with the old file while the next writer locked the new one. O_CLOEXEC
        // keeps a program started meanwhile from inheriting the descriptor and holding the lock
        // on.
        m_fd = ::open((fileName + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0) {
            m_error = ErrorOfErrno(errno);
        } else if (::flock(m_fd, LOCK_EX) != 0) {
            m_error = ErrorOfErrno(errno);
        }
    }
    ~CHiveLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);  // closing releases the lock
    }
    // A copy would close the same descriptor a second time and could end the lock early.
    CHiveLock(const CHiveLock&) = delete;
    CHiveLock& operator=(const CHiveLock&) = delete;

    int GetError() const { return m_error; }

private:
    int m_fd = -1;
    int m_error = CSettingsStore::kSuccess;
};

} // namespace

CSettingsStore::CSettingsStore(CSettingsLocations locations) : m_locations(std::move(locations))
{
}

CSettingsStore CSettingsStore::FromEnvironment()
{
    return CSettingsStore(CSettingsLocations::FromEnvironment());
}

const std::string& CSettingsStore::FileOf(Hive hive) const
{
    switch (hive) {
    case Hive::User: return m_locations.userFile;
    case Hive::Machine: return m_locations.machineFile;
    case Hive::Policy: break;
    }
    return m_locations.policyFile;
}

int CSettingsStore::Load(Hive hive, CSettingsHive& contents) const
{
    const CHiveFileCache::Result loaded = CHiveFileCache::Load(FileOf(hive));
    // The hive is copied, so the caller may edit it without altering the loaded one; on failure
    // contents is left as it was.
    if (loaded.error == kSuccess)
        contents = *loaded.hive;
    return loaded.error;
}

int CSettingsStore::KeyExists(Hive hive, std::string_view path) const
{
    const CHiveFileCache::Result loaded = CHiveFileCache::Load(FileOf(hive));
    if (loaded.error != kSuccess)
        return loaded.error;
    return loaded.hive->HasKey(path) ? kSuccess : kNotFound;
}

int CSettingsStore::ReadValue(Hive hive, std::string_view path, std::string_view name, CSettingValue& value) const
{
    const CHiveFileCache::Result loaded = CHiveFileCache::Load(FileOf(hive));
    if (loaded.error != kSuccess)
        return loaded.error;
    const CSettingValue* found = loaded.hive->FindValue(path, name);
    if (!found)
        return kNotFound;
    value = *found;
    return kSuccess;
}

int CSettingsStore::Change(Hive hive, const std::function<int(CSettingsHive&)>& edit)
{
    // Refused before the lock is made, so no folder or lock file appears for the policy hive.
    if (hive == Hive::Policy)
        return kAccessDenied;
    const std::string& fileName = FileOf(hive);
    CHiveLock lock(fileName);
    if (lock.GetError() != kSuccess)
        return lock.GetError();
    CSettingsHive contents;
    if (int result = Load(hive, contents); result != kSuccess)
        return result;
    if (int result = edit(contents); result != kSuccess)
        return result;
    return Save(fileName, contents);
}

int CSettingsStore::WriteValue(Hive hive, std::string_view path, std::string_view name, CSettingValue value)
{
    return Change(hive, [&](CSettingsHive& contents) {
        // Moving the captured value out is allowed because Change calls edit at most once.
        contents.SetValue(path, name, std::move(value));
        return kSuccess;
    });
}

int CSettingsStore::DeleteValue(Hive hive, std::string_view path, std::string_view name)
{
    return Change(hive, [&](CSettingsHive& contents) {
        // Answering kNotFound makes Change return before Save, so deleting a missing value does
        // not rewrite the file.
        return contents.DeleteValue(path, name) ? kSuccess : kNotFound;
    });
}

int CSettingsStore::Save(const std::string& fileName, const CSettingsHive& contents)
{
    std::string text = CSettingsText::Format(contents);
    CMirrorFile file;
    CFileException error;
    if (!file.Open(fileName, CFile::modeCreate | CFile::modeWrite, &error))
        return ErrorOfErrno(error.m_lOsError);
    // Close belongs inside the try so that a CFileException from it is turned into a result too,
    // after Abort has given up the replacement.
    try {
        file.Write(text.data(), text.size());
        file.Close();
    } catch (const CFileException& failure) {
        file.Abort();
        return ErrorOfErrno(failure.m_lOsError);
    }
    return kSuccess;
}
