#include "testsupport/FixedSystemInfo.h"

#include <utility>

CFixedSystemInfo::CFixedSystemInfo(CSystemInfo info) : info(std::move(info))
{
}

uint64_t CFixedSystemInfo::ReadTimeStampCounter() const
{
    m_cycles += cyclesPerReading;
    return m_cycles;
}

int64_t CFixedSystemInfo::SteadyMicroseconds() const
{
    m_microseconds += microsecondsPerReading;
    return m_microseconds;
}
