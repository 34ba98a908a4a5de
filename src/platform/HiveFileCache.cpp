/*
 * Load opens the file, takes its stamp and answers from the cache when the stamp matches;
 * otherwise it reads and parses the text and keeps the result. The mutex guards the map but is not
 * held during reading and parsing, so two threads may parse the same file at once, and the later
 * one decides the entry.
 */
#include "platform/HiveFileCache.h"

#include "framework/File.h"
#include "framework/FileException.h"
#include "framework/FileStamp.h"

#include "platform/SettingsStore.h"
#include "settings/SettingsText.h"

#include <cerrno>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>
#include <utility>

namespace {

struct CachedHive {
    CFileStamp stamp;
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

std::time_t SystemTime()
{
    return std::time(nullptr);
}

CHiveFileCache::Clock& CurrentClock()
{
    static CHiveFileCache::Clock clock = SystemTime;
    return clock;
}

// Text that does not parse gives a result too, so a damaged file is cached like a good one.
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

// Returns the previous clock so that the caller can put it back.
CHiveFileCache::Clock CHiveFileCache::SetClock(Clock clock)
{
    return std::exchange(CurrentClock(), clock);
}

CHiveFileCache::Result CHiveFileCache::Load(const std::string& fileName)
{
    CFile file;
    CFileException error;
    if (!file.Open(fileName, CFile::modeRead, &error)) {
        // ENOTDIR means that a parent in the path is no folder, so the file cannot exist either.
        if (error.m_lOsError == ENOENT || error.m_lOsError == ENOTDIR)
            return {CSettingsStore::kSuccess, std::make_shared<CSettingsHive>()};
        return {CSettingsStore::kAccessDenied, nullptr};
    }
    struct stat info {};
    if (!file.GetStatus(info))
        return {CSettingsStore::kAccessDenied, nullptr};
    // Taken before the text is read: a change during the reading leaves an old stamp, which the
    // next Load will not match.
    const CFileStamp stamp = CFileStamp::Of(info);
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
    if (stamp.IsSettled(CurrentClock()()))
        Cache()[fileName] = {stamp, result};
    else
        Cache().erase(fileName);
    return result;
}
