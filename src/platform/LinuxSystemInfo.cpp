/*
 * Read gathers facts from text files under m_root and hands each text to a Parse method, which
 * works on the text alone. A file that cannot be read gives empty text, in which the parsers find
 * no fields. The disk figures, the time stamp counter and the steady clock come from the running
 * system, whatever m_root is.
 */
#include "platform/LinuxSystemInfo.h"

#include "framework/StringUtil.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/statvfs.h>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace {

// The kernel marks a loopback device with this hardware type (ARPHRD_LOOPBACK).
constexpr int kLoopbackType = 772;
constexpr unsigned kInterfaceUp = 0x1;  // IFF_UP

// Reads to the end of the stream rather than by file size, since files under proc report a size of
// 0.
std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Calls visit(name, value) for every "name<separator>value" line, both trimmed.
template <class Visit>
void ForEachField(std::string_view text, char separator, Visit visit)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Only the first separator splits, so "NAME=a=b" gives the value "a=b". Lines without one
        // are skipped.
        size_t split = line.find(separator);
        if (split != std::string_view::npos)
            visit(Trim(line.substr(0, split)), Trim(line.substr(split + 1)));
        start = end + 1;
    }
}

// Leading decimal digits; 0 when there are none or they overflow.
uint64_t LeadingNumber(std::string_view text, size_t* used = nullptr)
{
    uint64_t number = 0;
    size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        // Tested before multiplying, since an unsigned overflow would wrap unnoticed. This return
        // leaves used as the caller set it.
        if (number > (UINT64_MAX - digit) / 10)
            return 0;
        number = number * 10 + digit;
    }
    if (used)
        *used = i;
    return number;
}

// Numbers above a million become 0, so the cast to int cannot overflow.
int SmallNumber(std::string_view text)
{
    uint64_t number = LeadingNumber(text);
    return number > 1000000 ? 0 : static_cast<int>(number);
}

// Compares whole words: "tsc" is not found in "constant_tsc".
bool HasWord(std::string_view text, std::string_view word)
{
    std::istringstream words{std::string(text)};
    std::string each;
    while (words >> each)
        if (each == word)
            return true;
    return false;
}

// "1234 kB" as bytes, saturating rather than wrapping.
uint64_t KilobytesField(std::string_view value)
{
    uint64_t kilobytes = LeadingNumber(value);
    return kilobytes > UINT64_MAX / 1024 ? UINT64_MAX : kilobytes * 1024;
}

// Removes one matching pair of quotes and leaves escapes inside as they are. The size test keeps a
// lone quote from serving as both ends.
std::string Unquote(std::string value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

CLinuxSystemInfo::CLinuxSystemInfo(std::string root) : m_root(std::move(root))
{
}

// The relative path must not begin with a slash, because joining an absolute path would discard
// m_root.
std::string CLinuxSystemInfo::Path(std::string_view relative) const
{
    return (std::filesystem::path(m_root) / relative).string();
}

CSystemInfo CLinuxSystemInfo::Read() const
{
    CSystemInfo info;
    info.processor = ParseCpuInfo(ReadWholeFile(Path("proc/cpuinfo")));
    ParseMemInfo(ReadWholeFile(Path("proc/meminfo")), info);
    ParseKernelRelease(Trim(ReadWholeFile(Path("proc/sys/kernel/osrelease"))), info);
    info.distribution = ParseOsRelease(ReadWholeFile(Path("etc/os-release")));
    // The copy under usr/lib is the standard fallback for the one in etc.
    if (info.distribution.empty())
        info.distribution = ParseOsRelease(ReadWholeFile(Path("usr/lib/os-release")));
    info.networkPresent = IsNetworkPresent();
    ReadDisk(info);
    return info;
}

uint64_t CLinuxSystemInfo::ReadTimeStampCounter() const
{
#if defined(__x86_64__) || defined(__i386__)
    // A raw tick count: it needs a second clock, such as SteadyMicroseconds, to become a rate.
    return __rdtsc();
#else
    return 0;
#endif
}

int64_t CLinuxSystemInfo::SteadyMicroseconds() const
{
    using namespace std::chrono;
    // Counted from an arbitrary start and unaffected by changes to the system time, so only
    // differences mean something.
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

CSystemInfo::Processor CLinuxSystemInfo::ParseCpuInfo(std::string_view text)
{
    // Every processor gets a block of its own; the first one speaks for all.
    size_t blockEnd = text.find("\n\n");
    // Without a blank line blockEnd is npos, and the whole text is the block.
    std::string_view first = text.substr(0, blockEnd);
    CSystemInfo::Processor processor;
    ForEachField(first, ':', [&](const std::string& name, const std::string& value) {
        if (name == "vendor_id")
            processor.vendor = value;
        else if (name == "cpu family")
            processor.family = SmallNumber(value);
        else if (name == "model")
            processor.model = SmallNumber(value);
        else if (name == "stepping")
            processor.stepping = SmallNumber(value);
        else if (name == "model name")
            processor.modelName = value;
        else if (name == "flags")
            processor.hasTimeStampCounter = HasWord(value, "tsc");
    });
    return processor;
}

void CLinuxSystemInfo::ParseMemInfo(std::string_view text, CSystemInfo& info)
{
    uint64_t commitLimit = 0;
    uint64_t committed = 0;
    ForEachField(text, ':', [&](const std::string& name, const std::string& value) {
        if (name == "MemTotal")
            info.physicalMemory = KilobytesField(value);
        else if (name == "CommitLimit")
            commitLimit = KilobytesField(value);
        else if (name == "Committed_AS")
            committed = KilobytesField(value);
    });
    // Commitments can exceed the limit when the kernel overcommits; the unsigned difference would
    // then wrap to a huge number, so it becomes 0.
    info.availableCommit = commitLimit > committed ? commitLimit - committed : 0;
}

// "6.8.0-45-generic" gives 6, 8 and 0. "6.8-rc1" stops at the '-' after 8 and leaves the patch
// number as it was.
void CLinuxSystemInfo::ParseKernelRelease(std::string_view release, CSystemInfo& info)
{
    info.kernelRelease = std::string(release);
    int* parts[] = {&info.kernelMajor, &info.kernelMinor, &info.kernelPatch};
    size_t pos = 0;
    for (int* part : parts) {
        size_t used = 0;
        // After a final '.' pos equals the size, which substr still accepts; the empty rest then
        // ends the loop.
        uint64_t number = LeadingNumber(release.substr(pos), &used);
        if (used == 0)
            return;
        *part = number > 1000000 ? 0 : static_cast<int>(number);
        pos += used;
        if (pos >= release.size() || release[pos] != '.')
            return;
        ++pos;
    }
}

// Both names are collected first, so PRETTY_NAME wins wherever it stands in the file.
std::string CLinuxSystemInfo::ParseOsRelease(std::string_view text)
{
    std::string pretty;
    std::string name;
    ForEachField(text, '=', [&](const std::string& key, const std::string& value) {
        if (key == "PRETTY_NAME")
            pretty = Unquote(value);
        else if (key == "NAME")
            name = Unquote(value);
    });
    return pretty.empty() ? name : pretty;
}

bool CLinuxSystemInfo::IsNetworkPresent() const
{
    std::error_code error;
    // If the folder cannot be opened, the iterator equals the end and the answer is false.
    for (const auto& entry : std::filesystem::directory_iterator(Path("sys/class/net"), error)) {
        std::string folder = entry.path().string();
        if (SmallNumber(Trim(ReadWholeFile(folder + "/type"))) == kLoopbackType)
            continue;
        std::string flags = Trim(ReadWholeFile(folder + "/flags"));
        // The flags are hexadecimal text, and base 16 accepts the "0x" prefix: "0x1003" has the up
        // bit set, "0x1002" does not.
        if (std::strtoul(flags.c_str(), nullptr, 16) & kInterfaceUp)
            return true;
    }
    return false;
}

void CLinuxSystemInfo::ReadDisk(CSystemInfo& info) const
{
    struct statvfs disk {};
    // Describes the file system of the current directory; on failure both disk fields keep their
    // values.
    if (::statvfs(".", &disk) != 0)
        return;
    // f_bavail counts the blocks open to ordinary users, without those reserved for root. The cast
    // makes the product 64-bit.
    info.diskAvailable = static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
    info.diskTotal = static_cast<uint64_t>(disk.f_blocks) * disk.f_frsize;
}
