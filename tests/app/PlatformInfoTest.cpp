#include "app/PlatformInfo.h"

#include "framework/Archive.h"
#include "framework/MemFile.h"
#include "testsupport/FixedSystemInfo.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

CFixedSystemInfo Machine()
{
    CSystemInfo info;
    info.physicalMemory = 512ull * 1048576;
    info.availableCommit = 3ull * 1048576 / 2;
    info.diskAvailable = 10ull * 1048576;
    info.diskTotal = 20ull * 1048576;
    info.kernelMajor = 6;
    info.kernelMinor = 1;
    info.kernelPatch = 0x10012;
    info.networkPresent = true;
    info.processor = {"GenuineIntel", 6, 8, 10, "brand", true};
    CFixedSystemInfo machine(info);
    machine.cyclesPerReading = 733;  // with a microsecond a reading: 733 MHz
    return machine;
}

TEST(PlatformInfo, TakesTheMachineAndMeasuresItsClock)
{
    CFixedSystemInfo machine = Machine();
    CPlatformInfo platform(machine);
    EXPECT_EQ(platform.m_dPhysicalMemory, 512.0);
    EXPECT_EQ(platform.m_dAvailablePageFile, 1.5);
    EXPECT_EQ(platform.m_dAvailableDisk, 10.0);
    EXPECT_EQ(platform.m_dTotalDisk, 20.0);
    EXPECT_EQ(platform.m_nPlatformId, CPlatformInfo::kPlatformLinux);
    EXPECT_EQ(platform.m_nMajorVersion, 6);
    EXPECT_EQ(platform.m_nMinorVersion, 1);
    EXPECT_EQ(platform.m_nBuildNumber, 0x12);
    EXPECT_EQ(platform.m_nNetwork, 1);
    EXPECT_EQ(platform.m_nProcessorSpeed, 733u);
    EXPECT_EQ(platform.m_strProcessorName, "Pentium III (A) 733MHz");
}

TEST(PlatformInfo, NamesTheProcessorByVendorFamilyAndModel)
{
    CSystemInfo info;
    info.processor = {"GenuineIntel", 15, 2, 9, "", true};
    EXPECT_EQ(CPlatformInfo::DescribeCpu(info, 2400), "Pentium 4 (9) 2400MHz");
    info.processor = {"GenuineIntel", 7, 1, 0, "", true};
    EXPECT_EQ(CPlatformInfo::DescribeCpu(info, 0), "Unknown Intel (0) 0MHz");
    info.processor = {"AuthenticAMD", 25, 33, 2, "", true};
    EXPECT_EQ(CPlatformInfo::DescribeCpu(info, 3700), "Unknown Non-Intel (2) 3700MHz");
}

TEST(PlatformInfo, EveryIntelGenerationKeepsItsOwnName)
{
    // Generations whose model numbers lie among another's.
    const std::tuple<int, int, const char*> cases[] = {
        {5, 2, "Pentium"},
        {5, 8, "Pentium MMX"},
        {6, 9, "Pentium M"},
        {6, 28, "Atom"},
        {6, 30, "Core i7 (Nehalem)"},
        {6, 42, "Core (Sandy Bridge)"},
        {6, 62, "Core (Ivy Bridge)"},
        {6, 63, "Core (Haswell)"},
        {6, 61, "Core (Broadwell)"},
        {6, 79, "Core (Broadwell)"},
        {6, 85, "Core (Skylake)"},
        {6, 158, "Core (Kaby Lake)"},
        {6, 151, "Core (Alder Lake)"},
        {6, 0, "Intel P6 family"},
        {6, 250, "Intel P6 family"},
    };
    CSystemInfo info;
    for (const auto& [family, model, name] : cases) {
        info.processor = {"GenuineIntel", family, model, 1, "", true};
        EXPECT_EQ(CPlatformInfo::DescribeCpu(info, 1000), std::string(name) + " (1) 1000MHz") << family << "/" << model;
    }
}

TEST(PlatformInfo, WithoutATimeStampCounterTheSpeedIsZero)
{
    CFixedSystemInfo machine = Machine();
    machine.info.processor.hasTimeStampCounter = false;
    EXPECT_EQ(CPlatformInfo::MeasureCpuSpeed(machine), 0u);
}

TEST(PlatformInfo, StoresOnlyItsListedFieldsInOrder)
{
    CFixedSystemInfo machine = Machine();
    CPlatformInfo platform(machine);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        platform.Serialize(ar);
        ar.Close();
    }
    // Four doubles, the name (one length byte and its text), five int32.
    EXPECT_EQ(file.GetLength(), 4u * 8 + 1 + platform.m_strProcessorName.size() + 5u * 4);

    file.SeekToBegin();
    CPlatformInfo read;
    CArchive ar(&file, CArchive::load);
    read.Serialize(ar);
    EXPECT_EQ(read.m_dTotalDisk, 20.0);
    EXPECT_EQ(read.m_strProcessorName, platform.m_strProcessorName);
    EXPECT_EQ(read.m_nBuildNumber, 0x12);
    EXPECT_EQ(read.m_nNetwork, 1);
    EXPECT_EQ(read.m_nProcessorSpeed, 0u);
}

} // namespace
