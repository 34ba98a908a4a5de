#include "platform/HiveFileCache.h"

#include "framework/File.h"
#include "framework/FileException.h"

#include "platform/SettingsStore.h"
#include "settings/SettingsText.h"

#include <cerrno>
#include <ctime>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>

namespace {

// Longer than the coarsest modification-time granularity of the file
// systems a settings folder may lie on.
constexpr time_t kSettledSeconds = 2;

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileStamp& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

struct CachedHive {
    FileStamp stamp;
    CHiveFileCache::Result result;
};

// The file opens as every outside file does, so a pipe or device in its place
// is refused instead of blocking the refresh.
bool ReadAll(CFile& file, std::string& text)
{
    try {
        char buffer[4096];
        while (const size_t count = file.Read(buffer, sizeof buffer))
            text.append(buffer, count);
    } catch (const CFileException&) {
        return false;
    }
    return true;
}

bool IsSettled(const FileStamp& stamp)
{
    return stamp.modified.tv_sec + kSettledSeconds < std::time(nullptr);
}

CHiveFileCache::Result Parsed(const std::string& text)
{
    auto hive = std::make_shared<CSettingsHive>();
    std::string ignored;
    if (!CSettingsText::Parse(text, *hive, ignored))
        return {CSettingsStore::kCorrupt, nullptr};
    return {CSettingsStore::kSuccess, std::move(hive)};
}

std::mutex& CacheMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unordered_map<std::string, CachedHive>& Cache()
{
    static std::unordered_map<std::string, CachedHive> cache;
    return cache;
}

} // namespace

CHiveFileCache::Result CHiveFileCache::Load(const std::string& fileName)
{
    CFile file;
    CFileException error;
    if (!file.Open(fileName, CFile::modeRead, &error)) {
        if (error.m_lOsError == ENOENT || error.m_lOsError == ENOTDIR)
            return {CSettingsStore::kSuccess, std::make_shared<CSettingsHive>()};
        return {CSettingsStore::kAccessDenied, nullptr};
    }
    struct stat info {};
    if (!file.GetStatus(info))
        return {CSettingsStore::kAccessDenied, nullptr};
    const FileStamp stamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
    {
        const std::lock_guard lock(CacheMutex());
        const auto cached = Cache().find(fileName);
        if (cached != Cache().end() && cached->second.stamp == stamp)
            return cached->second.result;
    }
    std::string text;
    if (!ReadAll(file, text))
        return {CSettingsStore::kAccessDenied, nullptr};
    Result result = Parsed(text);
    const std::lock_guard lock(CacheMutex());
    if (IsSettled(stamp))
        Cache()[fileName] = {stamp, result};
    else
        Cache().erase(fileName);
    return result;
}
