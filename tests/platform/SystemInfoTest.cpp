/*
 * Checks how CLinuxSystemInfo turns the text of Linux's proc, sys and os-release files into a
 * CSystemInfo. The parsers are first given text directly, with missing, odd and oversized values.
 * Then a reader is pointed at a made-up root folder and reads everything through Read, and last at
 * the running machine, where only loose bounds can be checked.
 */
#include "platform/LinuxSystemInfo.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// The two processors differ in vendor and family, so a parser that let later entries overwrite the
// first would be caught.
const char kCpuInfo[] =
    "processor\t: 0\n"
    "vendor_id\t: GenuineIntel\n"
    "cpu family\t: 6\n"
    "model\t\t: 158\n"
    "model name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\n"
    "stepping\t: 10\n"
    "flags\t\t: fpu vme de pse tsc msr pae\n"
    "\n"
    "processor\t: 1\n"
    "vendor_id\t: AuthenticAMD\n"
    "cpu family\t: 23\n";

// A machine laid out below a folder, as the reader finds it below "/".
class FakeRoot {
public:
    // Makes the folders on the way and replaces the file if it exists, so a test can change one
    // detail and read again.
    void Write(const std::string& relative, const std::string& text) const
    {
        std::filesystem::path file = Path() + "/" + relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::string Path() const { return m_folder.path().toStdString(); }

private:
    QTemporaryDir m_folder;
};

} // namespace

TEST(LinuxSystemInfo, TheFirstProcessorSpeaksForAll)
{
    CSystemInfo::Processor processor = CLinuxSystemInfo::ParseCpuInfo(kCpuInfo);
    EXPECT_EQ(processor.vendor, "GenuineIntel");
    EXPECT_EQ(processor.family, 6);
    // "model name" begins with "model" too, so the field name has to match as a whole for 158 to
    // come out.
    EXPECT_EQ(processor.model, 158);
    EXPECT_EQ(processor.stepping, 10);
    EXPECT_EQ(processor.modelName, "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz");
    EXPECT_TRUE(processor.hasTimeStampCounter);
}

TEST(LinuxSystemInfo, AProcessorListedWithoutDetailsGivesZeros)
{
    // Some architectures list neither vendor nor family, and "tsc" must be a whole flag.
    CSystemInfo::Processor processor =
        CLinuxSystemInfo::ParseCpuInfo("processor : 0\nBogoMIPS : 50.00\nflags : fp tscx constant_tsc\nmodel : x\n");
    EXPECT_EQ(processor.vendor, "");
    EXPECT_EQ(processor.family, 0);
    // The line "model : x" is there but holds no number, which reads as 0 like a missing line.
    EXPECT_EQ(processor.model, 0);
    EXPECT_FALSE(processor.hasTimeStampCounter);
}

TEST(LinuxSystemInfo, MemoryInBytesAndWhatMayStillBeCommitted)
{
    CSystemInfo info;
    CLinuxSystemInfo::ParseMemInfo("MemTotal:        2048 kB\nMemFree: 1 kB\nCommitLimit:     3000 kB\n"
                                   "Committed_AS:    1000 kB\n", info);
    // The kernel's kB are units of 1024 bytes.
    EXPECT_EQ(info.physicalMemory, 2048u * 1024);
    // What may still be committed is the limit less what is committed: 3000 - 1000 = 2000 kB.
    EXPECT_EQ(info.availableCommit, 2000u * 1024);

    // Overcommitted: nothing is left, rather than a huge unsigned number.
    CLinuxSystemInfo::ParseMemInfo("CommitLimit: 10 kB\nCommitted_AS: 20 kB\n", info);
    EXPECT_EQ(info.availableCommit, 0u);
    // The number does not fit into 64 bits and reads as 0, not as a wrapped or cut-off amount.
    CLinuxSystemInfo::ParseMemInfo("MemTotal: 99999999999999999999999 kB\n", info);
    EXPECT_EQ(info.physicalMemory, 0u);
}

TEST(LinuxSystemInfo, KernelReleaseNumbers)
{
    struct Case {
        const char* release;
        int major, minor, patch;
    };
    // Parts are read from the front and stop at the first thing that is no number:
    // "6.1.0-18-amd64" gives 6, 1, 0 and ignores the 18. A missing part is 0, as in "5.10".
    const Case cases[] = {
        {"6.1.0-18-amd64", 6, 1, 0}, {"7.3.0-fc-v793", 7, 3, 0}, {"5.10", 5, 10, 0},
        {"4.19.260", 4, 19, 260},    {"", 0, 0, 0},              {"custom", 0, 0, 0},
    };
    for (const Case& c : cases) {
        CSystemInfo info;
        CLinuxSystemInfo::ParseKernelRelease(c.release, info);
        // The text is kept as it was, even when no number could be read from it.
        EXPECT_EQ(info.kernelRelease, c.release);
        EXPECT_EQ(std::tie(info.kernelMajor, info.kernelMinor, info.kernelPatch), std::tie(c.major, c.minor, c.patch))
            << c.release;
    }
}

TEST(LinuxSystemInfo, DistributionNameFromOsRelease)
{
    // PRETTY_NAME wins although NAME comes first in the text.
    EXPECT_EQ(CLinuxSystemInfo::ParseOsRelease("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
              "Debian GNU/Linux 12 (bookworm)");
    // Without PRETTY_NAME the plain NAME serves, and the quotes are optional. ID is never used as
    // a name, as the next check shows.
    EXPECT_EQ(CLinuxSystemInfo::ParseOsRelease("NAME=Alpine\nID=alpine\n"), "Alpine");
    EXPECT_EQ(CLinuxSystemInfo::ParseOsRelease("ID=x\n"), "");
}

TEST(LinuxSystemInfo, ReadsAWholeMachineFromItsFiles)
{
    FakeRoot root;
    root.Write("proc/cpuinfo", kCpuInfo);
    root.Write("proc/meminfo", "MemTotal: 524288 kB\n");
    root.Write("proc/sys/kernel/osrelease", "6.1.0-18-amd64\n");
    // No etc/os-release is written, so the reader has to find this one; single quotes are stripped
    // like double ones.
    root.Write("usr/lib/os-release", "PRETTY_NAME='Debian GNU/Linux 12 (bookworm)'\n");
    root.Write("sys/class/net/lo/type", "772\n");
    root.Write("sys/class/net/lo/flags", "0x9\n");
    root.Write("sys/class/net/eth0/type", "1\n");
    // The lowest bit says that an interface is up. It is clear in 0x1002 and set in the 0x1003
    // written later.
    root.Write("sys/class/net/eth0/flags", "0x1002\n");  // present but down

    CLinuxSystemInfo reader(root.Path());
    CSystemInfo info = reader.Read();
    EXPECT_EQ(info.processor.model, 158);
    // 524288 kB are 512 * 1024 kB, that is 512 MB.
    EXPECT_EQ(info.physicalMemory, 512u * 1024 * 1024);
    EXPECT_EQ(info.kernelMajor, 6);
    // The newline that ends the file is not part of the release.
    EXPECT_EQ(info.kernelRelease, "6.1.0-18-amd64");
    EXPECT_EQ(info.distribution, "Debian GNU/Linux 12 (bookworm)");
    EXPECT_FALSE(info.networkPresent);  // loopback does not count
    // Disk sizes come from the real file system that holds the folder, so only their relation can
    // be checked.
    EXPECT_GT(info.diskTotal, 0u);
    EXPECT_LE(info.diskAvailable, info.diskTotal);

    root.Write("sys/class/net/eth0/flags", "0x1003\n");
    // The same reader sees the new flags, so Read must look at the files anew on each call.
    EXPECT_TRUE(reader.Read().networkPresent);
}

TEST(LinuxSystemInfo, AnEmptyMachineReadsAsZeros)
{
    FakeRoot root;
    // Disk sizes are not checked, as they would still be those of the real disk.
    CSystemInfo info = CLinuxSystemInfo(root.Path()).Read();
    EXPECT_EQ(info.physicalMemory, 0u);
    EXPECT_EQ(info.kernelRelease, "");
    EXPECT_EQ(info.distribution, "");
    EXPECT_FALSE(info.networkPresent);
}

TEST(LinuxSystemInfo, ThisMachine)
{
    CLinuxSystemInfo reader;
    CSystemInfo info = reader.Read();
    EXPECT_GT(info.physicalMemory, 0u);
    EXPECT_GT(info.kernelMajor, 0);
    int64_t before = reader.SteadyMicroseconds();
    // Equal is allowed, since both calls can fall within one microsecond.
    EXPECT_GE(reader.SteadyMicroseconds(), before);
    // The counter can be relied on only where the processor lists the flag.
    if (info.processor.hasTimeStampCounter) {
        EXPECT_NE(reader.ReadTimeStampCounter(), 0u);
    }
}
