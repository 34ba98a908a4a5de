// A snapshot of the computer the program runs on: memory, disk, operating
// system, processor and its measured clock, network. Taken once when the
// application object is made; the start-up checks and the About box read it.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CSystemInfoSource;
struct CSystemInfo;

class CPlatformInfo : public CObject {
    DECLARE_SERIAL(CPlatformInfo)
public:
    // The platform id of Linux: none of the Windows families the start-up
    // checks refuse or warn about.
    static constexpr int32_t kPlatformLinux = 100;

    CPlatformInfo() = default;
    // Reads the system and measures the processor clock.
    explicit CPlatformInfo(const CSystemInfoSource& source);

    void Serialize(CArchive& ar) override;

    // The processor's name from its vendor, family and model, with its
    // stepping and clock: "Pentium III (3) 733MHz".
    static std::string DescribeCpu(const CSystemInfo& info, unsigned speedMhz);
    // MHz counted on the time-stamp counter; 0 without one.
    static unsigned MeasureCpuSpeed(const CSystemInfoSource& source);

    double m_dPhysicalMemory = 0.0;    // MB
    double m_dAvailablePageFile = 0.0; // MB
    double m_dAvailableDisk = 0.0;     // MB, of the current folder's disk
    double m_dTotalDisk = 0.0;         // MB
    int32_t m_nPlatformId = 0;
    int32_t m_nMajorVersion = 0;
    int32_t m_nMinorVersion = 0;
    int32_t m_nBuildNumber = 0;
    uint16_t m_wSuiteMask = 0;
    uint16_t m_wProductType = 0;
    int32_t m_nNetwork = 0;            // bit 0: a network is present
    std::string m_strServicePack;
    std::string m_strProcessorName;
    unsigned m_nProcessorSpeed = 0;    // MHz
};
