// A machine written down by a test. The counters step on by a fixed amount
// at every reading, so a clock measurement that waits on them ends, and ends
// with a speed the test knows beforehand.
#pragma once

#include "platform/SystemInfoSource.h"

class CFixedSystemInfo : public CSystemInfoSource {
public:
    explicit CFixedSystemInfo(CSystemInfo info = {});

    CSystemInfo Read() const override { return info; }
    uint64_t ReadTimeStampCounter() const override;
    int64_t SteadyMicroseconds() const override;

    CSystemInfo info;
    // Added to the counter at every reading of it, and to the clock at every
    // reading of the clock. A counter step of 0 stands for no counter.
    uint64_t cyclesPerReading = 0;
    int64_t microsecondsPerReading = 1;

private:
    mutable uint64_t m_cycles = 0;
    mutable int64_t m_microseconds = 0;
};
