/*
 * Fills a CPlatformInfo from a CSystemInfoSource: sizes become megabytes, the processor clock is
 * measured by running the time-stamp counter against the steady clock, and the processor is named
 * from a table of families and models. The clock is measured before the name is built, because the
 * figure is part of the name's text. Measuring busy-waits on the calling thread, so making the
 * object takes a noticeable part of a second where the counter exists.
 */
#include "app/PlatformInfo.h"

#include "framework/Archive.h"
#include "framework/TextFormat.h"
#include "platform/SystemInfoSource.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

IMPLEMENT_SERIAL(CPlatformInfo, CObject, 0)

namespace {

constexpr double kBytesPerMb = 1048576.0;

// A generation's model numbers are scattered, so each name lists its own; a
// name with no models stands for every other model of its family.
struct IntelName {
    int family;
    std::array<int, 8> models;
    const char* name;

    bool Matches(int cpuFamily, int cpuModel) const
    {
        if (cpuFamily != family)
            return false;
        // An all-zero list matches the whole family, so such an entry must stand after the
        // family's listed models: family 5 model 4 is found as Pentium MMX only because that entry
        // comes before plain Pentium.
        if (models == std::array<int, 8>{})
            return true;
        // Model 0 is turned away because it would equal the padding of a short list. Family 6
        // model 0 would otherwise be named Pentium Pro instead of reaching the last entry.
        return cpuModel != 0 && std::find(models.begin(), models.end(), cpuModel) != models.end();
    }
};

// The unused places of a list hold 0, which is no model of any listed name.
constexpr std::array<IntelName, 20> kIntelNames = {{
    {4, {}, "Intel 486"},
    {5, {4, 8}, "Pentium MMX"},
    {5, {}, "Pentium"},
    {6, {1}, "Pentium Pro"},
    {6, {3, 5, 6}, "Pentium II"},
    {6, {7, 8, 10, 11}, "Pentium III"},
    {6, {9, 13}, "Pentium M"},
    {6, {14}, "Core Duo"},
    {6, {15, 22, 23, 29}, "Core 2"},
    {6, {28, 38, 39, 53, 54, 55, 77, 92}, "Atom"},
    {6, {26, 30, 31, 37, 44, 46, 47}, "Core i7 (Nehalem)"},
    {6, {42, 45}, "Core (Sandy Bridge)"},
    {6, {58, 62}, "Core (Ivy Bridge)"},
    {6, {60, 63, 69, 70}, "Core (Haswell)"},
    {6, {61, 71, 79, 86}, "Core (Broadwell)"},
    {6, {78, 85, 94}, "Core (Skylake)"},
    {6, {142, 158, 165, 166}, "Core (Kaby Lake)"},
    {6, {151, 154, 183, 186, 191}, "Core (Alder Lake)"},
    {15, {}, "Pentium 4"},
    {6, {}, "Intel P6 family"},
}};

constexpr int kMinPasses = 3;
constexpr int kMaxPasses = 20;
constexpr int64_t kSettleMicroseconds = 10000;
constexpr int64_t kCountMicroseconds = 60000;
// Compared against three times a pass's MHz, so it allows one MHz of distance from the mean.
constexpr int64_t kAgreement = 3;

const char* IntelName(int family, int model)
{
    for (const auto& entry : kIntelNames) {
        if (entry.Matches(family, model))
            return entry.name;
    }
    return "Unknown Intel";
}

void WaitMicroseconds(const CSystemInfoSource& source, int64_t microseconds)
{
    const int64_t start = source.SteadyMicroseconds();
    while (source.SteadyMicroseconds() - start < microseconds) {
    }
}

struct Pass {
    uint64_t cycles;
    int64_t microseconds;
    int64_t Mhz() const { return microseconds > 0 ? static_cast<int64_t>(cycles / static_cast<uint64_t>(microseconds)) : 0; }
};

Pass MeasurePass(const CSystemInfoSource& source)
{
    WaitMicroseconds(source, kSettleMicroseconds);
    // The clock is read before the counter here and after it in the loop, so the measured time
    // encloses the counted cycles.
    const int64_t start = source.SteadyMicroseconds();
    const uint64_t startCycles = source.ReadTimeStampCounter();
    // Counter and clock are read as a pair, so the last pair closes the pass.
    uint64_t cycles = startCycles;
    int64_t now = start;
    while (now - start < kCountMicroseconds) {
        cycles = source.ReadTimeStampCounter();
        now = source.SteadyMicroseconds();
    }
    return {cycles - startCycles, now - start};
}

// The last three passes agree: each, three times over, is within the
// agreement of the three together.
bool LastThreeAgree(const std::vector<Pass>& passes)
{
    if (passes.size() < kMinPasses)
        return false;
    const int64_t a = passes[passes.size() - 1].Mhz();
    const int64_t b = passes[passes.size() - 2].Mhz();
    const int64_t c = passes[passes.size() - 3].Mhz();
    // Comparing tripled values with the sum avoids a rounded mean. 2999, 3000 and 3001 sum to 9000
    // and lie at most 3 away, so they agree; 3000, 3000 and 3002 sum to 9002, and 9006 is 4 away,
    // so they do not.
    const int64_t sum = a + b + c;
    return std::llabs(3 * a - sum) <= kAgreement && std::llabs(3 * b - sum) <= kAgreement &&
           std::llabs(3 * c - sum) <= kAgreement;
}

} // namespace

CPlatformInfo::CPlatformInfo(const CSystemInfoSource& source)
{
    const CSystemInfo info = source.Read();
    m_dPhysicalMemory = static_cast<double>(info.physicalMemory) / kBytesPerMb;
    m_dAvailablePageFile = static_cast<double>(info.availableCommit) / kBytesPerMb;
    m_dAvailableDisk = static_cast<double>(info.diskAvailable) / kBytesPerMb;
    m_dTotalDisk = static_cast<double>(info.diskTotal) / kBytesPerMb;
    m_nPlatformId = kPlatformLinux;
    m_nMajorVersion = info.kernelMajor;
    m_nMinorVersion = info.kernelMinor;
    m_nBuildNumber = info.kernelPatch & 0xFFFF;
    m_nNetwork = info.networkPresent ? 1 : 0;
    m_nProcessorSpeed = MeasureCpuSpeed(source);
    m_strProcessorName = DescribeCpu(info, m_nProcessorSpeed);
}

void CPlatformInfo::Serialize(CArchive& ar)
{
    // Both branches must name the same fields in the same order. The measured speed is not among
    // them; it travels only as text inside the processor name.
    if (ar.IsStoring()) {
        ar << m_dPhysicalMemory << m_dAvailablePageFile << m_dAvailableDisk << m_dTotalDisk << m_strProcessorName
           << m_nPlatformId << m_nMajorVersion << m_nMinorVersion << m_nBuildNumber << m_nNetwork;
    } else {
        ar >> m_dPhysicalMemory >> m_dAvailablePageFile >> m_dAvailableDisk >> m_dTotalDisk >> m_strProcessorName >>
            m_nPlatformId >> m_nMajorVersion >> m_nMinorVersion >> m_nBuildNumber >> m_nNetwork;
    }
}

std::string CPlatformInfo::DescribeCpu(const CSystemInfo& info, unsigned speedMhz)
{
    const CSystemInfo::Processor& cpu = info.processor;
    // The vendor is tested first because the table's family and model numbers hold for Intel
    // processors only.
    const std::string name = cpu.vendor == "GenuineIntel" ? IntelName(cpu.family, cpu.model) : "Unknown Non-Intel";
    // The stepping is printed in hexadecimal, so stepping 10 shows as (A). A clock that could not
    // be measured shows as 0MHz.
    return name + Format(" (%X)", static_cast<unsigned>(cpu.stepping)) + Format(" %dMHz", static_cast<int>(speedMhz));
}

unsigned CPlatformInfo::MeasureCpuSpeed(const CSystemInfoSource& source)
{
    if (!source.Read().processor.hasTimeStampCounter)
        return 0;
    std::vector<Pass> passes;
    while (passes.size() < kMaxPasses && !LastThreeAgree(passes))
        passes.push_back(MeasurePass(source));
    uint64_t cycles = 0;
    int64_t microseconds = 0;
    for (const Pass& pass : passes) {
        cycles += pass.cycles;
        microseconds += pass.microseconds;
    }
    // Cycles per microsecond are MHz. All passes count, weighted by their length, not just the
    // three that agreed: 540,000,000 cycles over 180,000 microseconds give 3000.
    return microseconds > 0 ? static_cast<unsigned>(std::llround(static_cast<double>(cycles) / microseconds)) : 0;
}
