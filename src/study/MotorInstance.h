// The motor at the end of a study's chain, with its starting profile.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CMotorInstance : public CObject {
    DECLARE_SERIAL(CMotorInstance)
public:
    static constexpr uint32_t kSchema = 3;
    // Starting methods.
    static constexpr int32_t kDirectOnLine = 0;
    static constexpr int32_t kStarDelta = 1;
    static constexpr int32_t kAssistedStart = 2;
    static constexpr int32_t kSoftStart = 3;

    void Serialize(CArchive& ar) override;

    // Sets the full-load current at volts (a whole number, as the chain walk
    // passes it); keeps it when volts or the power factor × efficiency is 0.
    void CalcFullLoadCurrent(int32_t volts);

    std::string m_strReference;
    double m_dRating = 11000.0; // W
    double m_dPowerFactor = 0.88;
    double m_dEfficiency = 0.912;
    int32_t m_nPhases = 3;
    int32_t m_nStartingMethod = kDirectOnLine;
    double m_dSubtransientTime = 0.01; // s
    // Each stage: subtransient multiplier (× In), transient time (s), transient multiplier (× In).
    double m_dStage1SubMultiplier = 12.0, m_dStage1TransTime = 5.0, m_dStage1TransMultiplier = 6.0;
    double m_dStage2SubMultiplier = 10.0, m_dStage2TransTime = 6.0, m_dStage2TransMultiplier = 3.0;
    double m_dStage3SubMultiplier = 6.0, m_dStage3TransTime = 7.0, m_dStage3TransMultiplier = 2.0;
    double m_dStage4SubMultiplier = 4.0, m_dStage4TransTime = 8.0, m_dStage4TransMultiplier = 1.5;
    double m_dSynchronousTime = 9.0, m_dLockedRotorMultiplier = 6.0, m_dStallTime = 15.0;

    // Full-load current at the motor's voltage, A. Derived by the document's
    // chain walk and never stored.
    double m_dFullLoadCurrent = 0.0;
};
