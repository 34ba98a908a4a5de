/*
 * Works out a transformer's rated primary current, its secondary fault current and the through and
 * earth faults seen from the primary, and stores them with the study. The constructor fills all
 * four from the default ratings. After that each Calc method must be called again when one of its
 * inputs changes, since the fields are public and nothing recalculates by itself.
 */
#include "study/TransformerInstance.h"

#include "framework/Archive.h"
#include "study/ConnectionCode.h"

#include <array>
#include <cmath>

IMPLEMENT_SERIAL(CTransformerInstance, CObject, 0)

namespace {

const double kSqrt3 = std::sqrt(3.0);

// Earth-fault current as numerator × I3 / denominator, by winding code; codes
// beyond the table give none.
struct EarthFaultRatio {
    double numerator;
    double denominator;
};
const std::array<EarthFaultRatio, 21> kEarthFaultRatios = {{
    {2.0, 3.0 * kSqrt3}, {2.0, 3.0}, {0.0, 1.0}, {0.0, 1.0}, {2.0, 3.0 * kSqrt3}, {0.0, 1.0},
    {1.0, kSqrt3},       {0.0, 1.0}, {2.0, 3.0}, {0.0, 1.0}, {1.0, 3.0},          {0.0, 1.0},
    {2.0, 3.0},          {0.0, 1.0}, {1.0, 3.0}, {1.0, 1.0}, {1.0, 2.0},          {1.0, 1.0},
    {1.0, 2.0},          {1.0, 1.0}, {1.0, 2.0},
}};

} // namespace

CTransformerInstance::CTransformerInstance()
{
    CalcRatedPrimary();
    CalcSecondaryFault();
    CalcFaultCurrents();
}

void CTransformerInstance::CalcSecondaryFault()
{
    // With the default 1 MVA, 400 V and 5 % this is 1000000 × 100 / (√3 × 400 × 5), about 28868 A.
    m_dSecondaryFault = m_dRating * 100.0 / (kSqrt3 * m_dSecondaryVoltage * m_dImpedance);
}

double CTransformerInstance::EarthFaultFor(int32_t windingKind, double threePhaseFault)
{
    if (windingKind < 0 || windingKind >= static_cast<int32_t>(kEarthFaultRatios.size()))
        return 0.0;
    // Code 0 has the ratio 2 / (3√3), so a three-phase fault of 1050 A gives about 404 A.
    const EarthFaultRatio& ratio = kEarthFaultRatios[static_cast<size_t>(windingKind)];
    return ratio.numerator * threePhaseFault / ratio.denominator;
}

void CTransformerInstance::CalcFaultCurrents()
{
    // Ohms referred to the primary: 11000² × 0.05 / 1000000 = 6.05, which gives a through fault of
    // about 1050 A.
    double impedance = m_dPrimaryVoltage * m_dPrimaryVoltage * (m_dImpedance * 0.01) / m_dRating;
    double throughFault = m_dPrimaryVoltage / (kSqrt3 * impedance);
    // Without an impedance, a rating or a voltage the currents are unknown:
    // 0, never the figures of some earlier transformer.
    if (!(throughFault > 0.0) || !std::isfinite(throughFault))
        throughFault = 0.0;
    m_dThroughFault = throughFault;
    m_dEarthFault = EarthFaultFor(GetConnectionKind(m_nWinding), throughFault);
}

void CTransformerInstance::CalcRatedPrimary()
{
    if (m_dPrimaryVoltage != 0.0)
        m_dRatedPrimary = m_dRating / (kSqrt3 * m_dPrimaryVoltage);
}

void CTransformerInstance::Serialize(CArchive& ar)
{
    // Both branches must name the same fields in the same order, as values are read back by
    // position. The calculated currents are stored too, and reading does not recalculate them.
    if (ar.IsStoring()) {
        ar << m_strReference << m_strDescription << m_dPrimaryVoltage << m_dSecondaryVoltage << m_dRating
           << m_dImpedance << m_dSecondaryFault << m_nWinding << m_dThroughFault << m_dDamageTime
           << m_dRatedPrimary << m_dInrushMultiplier << m_dEarthFault;
    } else {
        ar >> m_strReference >> m_strDescription >> m_dPrimaryVoltage >> m_dSecondaryVoltage >> m_dRating
           >> m_dImpedance >> m_dSecondaryFault >> m_nWinding >> m_dThroughFault >> m_dDamageTime
           >> m_dRatedPrimary >> m_dInrushMultiplier >> m_dEarthFault;
    }
}
