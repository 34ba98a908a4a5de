// Where system information comes from. The program reads the running Linux
// system (CLinuxSystemInfo); tests hand in a machine of their own
// (CFixedSystemInfo), including the counters the clock measurement reads.
#pragma once

#include "platform/SystemInfo.h"

#include <cstdint>

class CSystemInfoSource {
public:
    virtual ~CSystemInfoSource() = default;

    virtual CSystemInfo Read() const = 0;
    // The processor's time-stamp counter; 0 where it has none.
    virtual uint64_t ReadTimeStampCounter() const = 0;
    // A clock that never goes back, in microseconds from an arbitrary start.
    virtual int64_t SteadyMicroseconds() const = 0;
};
