// One row of a breaker's capacity table: the breaking capacities at a voltage.
#pragma once

#include "framework/Object.h"

class CBreakerCapacityEntry : public CObject {
    DECLARE_SERIAL(CBreakerCapacityEntry)
public:
    static constexpr size_t kStoredSize = 3 * 8;

    CBreakerCapacityEntry() = default;
    CBreakerCapacityEntry(double voltage, double icu, double ics) : m_dVoltage(voltage), m_dIcu(icu), m_dIcs(ics) {}
    CBreakerCapacityEntry(const CBreakerCapacityEntry&) = default;
    CBreakerCapacityEntry& operator=(const CBreakerCapacityEntry&) = default;

    void Serialize(CArchive& ar) override;

    double m_dVoltage = 0.0; // V
    double m_dIcu = 0.0;     // ultimate breaking capacity, A
    double m_dIcs = 0.0;     // service breaking capacity, A
};
