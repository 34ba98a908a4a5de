/*
 * Wraps one POSIX file descriptor, with m_fd at -1 whenever nothing is open. Open fills m_fd and
 * m_fileName, and the other calls work on the descriptor at the system's own file position. Open
 * reports failure through its result, while the transfer and positioning calls throw through
 * ThrowLastError, which must run while errno still belongs to the failed call. Close reports
 * errors; Abort and the destructor drop them.
 */
#include "framework/File.h"

#include "framework/FileException.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CFile::CFile(const std::string& fileName, unsigned openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    // Virtual dispatch stops at this class in a destructor, so a derived class with its own
    // cleanup must call its Abort from its own destructor.
    Abort();
}

bool CFile::Open(const std::string& fileName, unsigned openFlags, CFileException* error)
{
    Abort();
    m_fileName = fileName;
    // A named pipe or device in place of a file would block the open (and
    // the program) until someone writes to it, so the open never waits and
    // only a regular file is kept.
    int flags = O_CLOEXEC | O_NONBLOCK;
    // The low two bits pick the access mode: modeCreate | modeWrite is 0x1001, and 0x1001 & 3 is
    // 1, modeWrite.
    switch (openFlags & 3u) {
    case modeWrite: flags |= O_WRONLY; break;
    case modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    if (openFlags & modeCreate)
        flags |= O_CREAT | O_TRUNC;
    m_fd = ::open(fileName.c_str(), flags, 0666);
    if (m_fd >= 0) {
        // Zeroed, so that when fstat itself fails S_ISDIR below is false and the error becomes
        // ENXIO.
        struct stat info {};
        if (::fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode))
            return true;
        ::close(m_fd);
        m_fd = -1;
        // Set after close, which may change errno itself; the error built below reads it.
        errno = S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
    }
    if (error)
        *error = CFileException(CFileException::ErrnoToCause(errno), errno, fileName);
    return false;
}

size_t CFile::Read(void* buffer, size_t count)
{
    auto* out = static_cast<unsigned char*>(buffer);
    size_t done = 0;
    // A single read may return less than asked, so the loop goes on until the count is met or read
    // gives 0, the end of the file.
    while (done < count) {
        ssize_t got = ::read(m_fd, out + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowLastError();
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

void CFile::Write(const void* buffer, size_t count)
{
    const auto* in = static_cast<const unsigned char*>(buffer);
    while (count > 0) {
        ssize_t put = ::write(m_fd, in, count);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            ThrowLastError();
        in += put;
        count -= static_cast<size_t>(put);
    }
}

uint64_t CFile::Seek(int64_t offset, SeekPosition from)
{
    // Indexed by SeekPosition, so the order must follow that enum.
    static const int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    off_t position = ::lseek(m_fd, offset, kWhence[from]);
    if (position < 0)
        ThrowLastError();
    return static_cast<uint64_t>(position);
}

uint64_t CFile::GetPosition() const
{
    off_t position = ::lseek(m_fd, 0, SEEK_CUR);
    if (position < 0)
        ThrowLastError();
    return static_cast<uint64_t>(position);
}

bool CFile::GetStatus(struct stat& info) const
{
    return m_fd >= 0 && ::fstat(m_fd, &info) == 0;
}

uint64_t CFile::GetLength() const
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        ThrowLastError();
    return static_cast<uint64_t>(info.st_size);
}

void CFile::Flush()
{
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL)
        ThrowLastError();
}

void CFile::Close()
{
    if (m_fd < 0)
        return;
    int fd = m_fd;
    // Cleared before the close, so that a later Abort or the destructor cannot close the same
    // number again, even when this close throws.
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        CFileException::ThrowOsError(errno, m_fileName);
}

void CFile::Abort()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void CFile::ThrowLastError() const
{
    CFileException::ThrowOsError(errno, m_fileName);
}
