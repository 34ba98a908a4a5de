// Dravelink's motor record.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CSelvaneMotor : public CObject {
    DECLARE_SERIAL(CSelvaneMotor)
public:
    static constexpr uint32_t kSchema = 2;

    void Serialize(CArchive& ar) override;

    std::string m_strName;
    double m_dRating = 11000.0; // W
    double m_dPowerFactor = 0.88;
    double m_dEfficiency = 0.912;
    int32_t m_nPhases = 3;
    int32_t m_nStartingMethod = 0; // as the study's motor counts them
};
