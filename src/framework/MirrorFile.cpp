#include "framework/MirrorFile.h"

#include "framework/FileException.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

CMirrorFile::~CMirrorFile()
{
    Abort();
}

bool CMirrorFile::Open(const std::string& fileName, unsigned openFlags, CFileException* error)
{
    Abort();
    if (!(openFlags & modeCreate))
        return CFile::Open(fileName, openFlags, error);

    std::string pattern = fileName + ".XXXXXX";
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
