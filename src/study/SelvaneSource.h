// Dravelink's supply source record: the rating is the fault level and the
// current the prospective fault current.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CSelvaneSource : public CObject {
    DECLARE_SERIAL(CSelvaneSource)
public:
    static constexpr uint32_t kSchema = 1;

    CSelvaneSource();

    void Serialize(CArchive& ar) override;

    std::string m_strName;
    double m_dVoltage = 400.0;     // V
    double m_dRating = 1000000.0;  // VA
    double m_dCurrent;             // A
};
