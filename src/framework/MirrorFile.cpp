#include "framework/MirrorFile.h"

#include "framework/FileException.h"
#include "framework/ProcessState.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kTemporaryMark = ".~";
constexpr size_t kRandomCharacters = 6;
constexpr size_t kLongestProcessId = 10;
// Room for the mark, a process id, a dot and the random characters.
constexpr size_t kLongestStem = NAME_MAX - kTemporaryMark.size() - kLongestProcessId - 1 - kRandomCharacters;

// The part of the target's name that starts its temporary files' names: the
// whole name unless that would make them longer than a name may be.
std::string_view TemporaryStem(std::string_view targetName)
{
    return targetName.substr(0, kLongestStem);
}

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiAlphanumeric(char c)
{
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The writer's process id when the name is one of our temporary names for
// the target, else 0.
long long TemporaryWriter(std::string_view name, std::string_view targetName)
{
    targetName = TemporaryStem(targetName);
    if (!name.starts_with(targetName) || !name.substr(targetName.size()).starts_with(kTemporaryMark))
        return 0;
    std::string_view rest = name.substr(targetName.size() + kTemporaryMark.size());
    const size_t dot = rest.find('.');
    const std::string_view digits = rest.substr(0, dot);
    if (dot == std::string_view::npos || digits.empty() || digits.size() > kLongestProcessId || digits.front() == '0' ||
        !std::all_of(digits.begin(), digits.end(), IsAsciiDigit))
        return 0;
    const std::string_view random = rest.substr(dot + 1);
    if (random.size() != kRandomCharacters || !std::all_of(random.begin(), random.end(), IsAsciiAlphanumeric))
        return 0;
    return std::stoll(std::string(digits));
}

// A writer holds its temporary file locked while it writes, so a lock that
// cannot be taken means a writer still runs, wherever it runs. A folder whose
// file system keeps no locks leaves the process id to tell.
bool IsLockedByAWriter(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Opened without following a link or waiting on a pipe; only a plain file of
// this user that no writer holds goes.
void RemoveIfAbandoned(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid() && !IsLockedByAWriter(fd))
        ::unlink(path.c_str());
    ::close(fd);
}

} // namespace

CMirrorFile::~CMirrorFile()
{
    Abort();
}

bool CMirrorFile::Open(const std::string& fileName, unsigned openFlags, CFileException* error)
{
    Abort();
    if (!(openFlags & modeCreate))
        return CFile::Open(fileName, openFlags, error);

    RemoveStaleTemporaries(fileName);
    std::string pattern = TemporaryPattern(fileName, ::getpid());
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = CFileException(CFileException::ErrnoToCause(errno), errno, fileName);
        return false;
    }
    // Keep the permissions the target had, or the ordinary ones for a new file.
    struct stat info {};
    mode_t mode = 0666;
    if (::stat(fileName.c_str(), &info) == 0) {
        mode = info.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(fd, mode);
    ::flock(fd, LOCK_EX | LOCK_NB);  // a new file of our own: nobody else can hold it
    m_fd = fd;
    m_fileName = fileName;
    m_targetName = fileName;
    m_tempName = name.data();
    return true;
}

void CMirrorFile::Close()
{
    if (m_tempName.empty()) {
        CFile::Close();
        return;
    }
    try {
        CFile::Flush();
        CFile::Close();
    } catch (...) {
        Abort();
        throw;
    }
    if (::rename(m_tempName.c_str(), m_targetName.c_str()) != 0) {
        int osError = errno;
        Abort();
        CFileException::ThrowOsError(osError, m_targetName);
    }
    m_tempName.clear();
}

void CMirrorFile::Abort()
{
    CFile::Abort();
    if (!m_tempName.empty()) {
        ::unlink(m_tempName.c_str());
        m_tempName.clear();
    }
}

std::string CMirrorFile::TemporaryPattern(const std::string& fileName, long long processId)
{
    const size_t nameStart = fileName.rfind('/') + 1;  // 0 when there is no folder
    return fileName.substr(0, nameStart) + std::string(TemporaryStem(std::string_view(fileName).substr(nameStart))) +
           std::string(kTemporaryMark) + std::to_string(processId) + "." + std::string(kRandomCharacters, 'X');
}

void CMirrorFile::RemoveStaleTemporaries(const std::string& fileName)
{
    const std::filesystem::path target(fileName);
    const std::string targetName = target.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entries(target.parent_path().empty() ? "." : target.parent_path(), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path& path = entries->path();
        const long long writer = TemporaryWriter(path.filename().string(), targetName);
        if (writer != 0 && !IsProcessRunning(writer))
            RemoveIfAbandoned(path);
    }
}
