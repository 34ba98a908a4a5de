#include "platform/HiveFileCache.h"

#include "platform/SettingsStore.h"
#include "platform/SettingsText.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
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

class OpenFile {
public:
    explicit OpenFile(const std::string& fileName) : m_fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return m_fd; }

private:
    int m_fd;
};

bool ReadAll(int fd, std::string& text)
{
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(count));
    return count == 0;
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
    const OpenFile file(fileName);
    if (file.Descriptor() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {CSettingsStore::kSuccess, std::make_shared<CSettingsHive>()};
        return {CSettingsStore::kAccessDenied, nullptr};
    }
    struct stat info {};
    if (::fstat(file.Descriptor(), &info) != 0)
        return {CSettingsStore::kAccessDenied, nullptr};
    const FileStamp stamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
    {
        const std::lock_guard lock(CacheMutex());
        const auto cached = Cache().find(fileName);
        if (cached != Cache().end() && cached->second.stamp == stamp)
            return cached->second.result;
    }
    std::string text;
    if (!ReadAll(file.Descriptor(), text))
        return {CSettingsStore::kAccessDenied, nullptr};
    Result result = Parsed(text);
    const std::lock_guard lock(CacheMutex());
    if (IsSettled(stamp))
        Cache()[fileName] = {stamp, result};
    else
        Cache().erase(fileName);
    return result;
}
