// The ratings of a fuse or circuit breaker and its breaking capacities by
// voltage. Schema 2 added the first-row flag.
#pragma once

#include "framework/Archive.h"
#include "library/BreakerCapacityEntry.h"

#include <cstdint>
#include <vector>

class CBreakerDeviceHeader : public CObject {
    DECLARE_SERIAL(CBreakerDeviceHeader)
public:
    static constexpr uint32_t kSchema = 2;

    CBreakerDeviceHeader() = default;
    CBreakerDeviceHeader(bool generic, double timeToBreak, double ratedCurrent, double ratedVoltage,
                         int32_t maxPoles, bool isolation, bool firstRow)
        : m_bGeneric(generic ? 1 : 0), m_dTimeToBreak(timeToBreak), m_dRatedCurrent(ratedCurrent),
          m_nMaxPoles(maxPoles), m_dRatedVoltage(ratedVoltage), m_bIsolation(isolation ? 1 : 0),
          m_bFirstRow(firstRow ? 1 : 0)
    {
    }

    void Serialize(CArchive& ar) override;

    CBreakerCapacityEntry& AddCapacity(double voltage, double icu, double ics);

    BYTE m_bGeneric = 0;         // made by the user as a generic breaker
    double m_dTimeToBreak = 0.0; // s
    double m_dRatedCurrent = 0.0;
    int32_t m_nMaxPoles = 3;
    double m_dRatedVoltage = 0.0; // rated operational voltage, V
    BYTE m_bIsolation = 0;
    std::vector<CBreakerCapacityEntry> m_capacities; // voltages never decrease
    // With more than one row, the capacity look-up takes row 0 whatever the voltage.
    BYTE m_bFirstRow = 0;
};
