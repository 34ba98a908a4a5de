/*
 * Builds a stamp from the stat data of a path or an open file and compares stamps field by field.
 * Equal stamps speak for an unchanged file only if the stamp was settled when taken.
 */
#include "framework/FileStamp.h"

#include <algorithm>

namespace {

constexpr std::time_t kSettledSeconds = 2;

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

CFileStamp CFileStamp::Of(const struct stat& info)
{
    CFileStamp stamp;
    stamp.m_device = info.st_dev;
    stamp.m_inode = info.st_ino;
    stamp.m_size = info.st_size;
    stamp.m_modified = info.st_mtim;
    stamp.m_changed = info.st_ctim;
    return stamp;
}

std::optional<CFileStamp> CFileStamp::OfPath(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return Of(info);
}

bool CFileStamp::operator==(const CFileStamp& other) const
{
    return m_device == other.m_device && m_inode == other.m_inode && m_size == other.m_size &&
           SameTime(m_modified, other.m_modified) && SameTime(m_changed, other.m_changed);
}

bool CFileStamp::IsSettled(std::time_t now) const
{
    // Counts whole seconds and compares strictly: a last change at 100 is unsettled at 102 and
    // settled at 103. A time in the future is unsettled too.
    return std::max(m_modified.tv_sec, m_changed.tv_sec) + kSettledSeconds < now;
}
