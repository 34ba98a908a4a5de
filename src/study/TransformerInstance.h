// A transformer of the chain: where the voltage changes, and the fault
// currents that its secondary side can deliver, expressed at its primary.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CTransformerInstance : public CObject {
    DECLARE_SERIAL(CTransformerInstance)
public:
    // Winding codes the Transformer dialog offers.
    static constexpr int32_t kDeltaStar = 0;
    static constexpr int32_t kStarStar = 1;
    static constexpr int32_t kStarDelta = 2;

    CTransformerInstance();

    void Serialize(CArchive& ar) override;

    // Recomputes the through fault and earth-fault currents from the primary
    // voltage, rating, impedance and winding code. Where these give no
    // positive finite current, both become 0: unknown.
    void CalcFaultCurrents();
    bool HasKnownFaultCurrents() const { return m_dThroughFault > 0.0; }
    // S / (√3 × V1); the value is kept when V1 is zero.
    void CalcRatedPrimary();
    // S × 100 / (√3 × V2 × z%).
    void CalcSecondaryFault();
    // The earth-fault current a winding code gives for a three-phase fault current.
    static double EarthFaultFor(int32_t windingKind, double threePhaseFault);

    double m_dRating = 1000000.0; // S, VA
    double m_dSecondaryFault = 0.0; // A at V2: S × 100 / (√3 × V2 × z%)
    int32_t m_nWinding = 0x40000;   // see ConnectionCode.h
    double m_dImpedance = 5.0;      // z, %
    double m_dPrimaryVoltage = 11000.0;
    double m_dSecondaryVoltage = 400.0;
    std::string m_strReference;
    std::string m_strDescription;
    double m_dThroughFault = 0.0;     // three-phase fault on the secondary side, A at V1
    double m_dDamageTime = 1.0;       // s
    double m_dRatedPrimary = 0.0;     // A
    double m_dInrushMultiplier = 10.0; // × rated primary current
    double m_dEarthFault = 0.0;       // single-phase earth fault on the secondary side, A at V1
};
