// System information read from the running Linux system: /proc for the
// processor, memory and kernel, os-release for the distribution, /sys for
// the network interfaces and statvfs for the disk.
#pragma once

#include "platform/SystemInfoSource.h"

#include <string>
#include <string_view>

class CLinuxSystemInfo : public CSystemInfoSource {
public:
    // The system's files are looked for below root, so a test can lay out a
    // machine of its own; the disk is always the current folder's.
    explicit CLinuxSystemInfo(std::string root = "/");

    CSystemInfo Read() const override;
    uint64_t ReadTimeStampCounter() const override;
    int64_t SteadyMicroseconds() const override;

    // The readers of each file's text. A missing or unreadable field leaves
    // what it would fill at its zero value: no reading ever fails.
    static CSystemInfo::Processor ParseCpuInfo(std::string_view text);
    static void ParseMemInfo(std::string_view text, CSystemInfo& info);
    static void ParseKernelRelease(std::string_view release, CSystemInfo& info);
    static std::string ParseOsRelease(std::string_view text);

private:
    std::string Path(std::string_view relative) const;
    bool IsNetworkPresent() const;
    void ReadDisk(CSystemInfo& info) const;

    std::string m_root;
};
