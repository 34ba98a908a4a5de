// What tells one state of a file from another without reading it: the file
// that stands in the path's place, its size, and the times of its last
// modification and of its last change. A writer can put the modification
// time back (a copy that keeps times does); the change time only the system
// sets, to the time of any change.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <sys/stat.h>

class CFileStamp {
public:
    static CFileStamp Of(const struct stat& info);
    // Empty when nothing can be learnt of the path.
    static std::optional<CFileStamp> OfPath(const std::string& path);

    bool operator==(const CFileStamp& other) const;

    // Whether any later change must show in the stamp: the last change lies
    // further back than the coarsest time granularity of the file systems a
    // file may lie on, so a second change cannot keep the times of the first.
    bool IsSettled(std::time_t now) const;

private:
    dev_t m_device = 0;
    ino_t m_inode = 0;
    off_t m_size = 0;
    timespec m_modified{};
    timespec m_changed{};
};
