/*
 * Stores and loads a study's motor and derives its full-load current. One table of profile members
 * drives both the writing and the reading loop, so its order is part of the stored form.
 * CalcFullLoadCurrent works from the rating, efficiency, power factor and phase count, so it has
 * to run again after any of them changes, loading included.
 */
#include "study/MotorInstance.h"

#include "framework/Archive.h"
#include "study/ItemSchema.h"

IMPLEMENT_SERIAL(CMotorInstance, CObject, VERSIONABLE_SCHEMA | CMotorInstance::kSchema)

namespace {

constexpr double kInverseRootThree = 0.5773502691896258; // 1 / √3

// Records older than schema 3 carry no profile; their subtransient time was 20 ms.
constexpr double kOldSubtransientTime = 0.02;

} // namespace

void CMotorInstance::Serialize(CArchive& ar)
{
    double* profile[] = {
        &m_dStage1SubMultiplier, &m_dStage1TransTime, &m_dStage1TransMultiplier,
        &m_dStage2SubMultiplier, &m_dStage2TransTime, &m_dStage2TransMultiplier,
        &m_dStage3SubMultiplier, &m_dStage3TransTime, &m_dStage3TransMultiplier,
        &m_dStage4SubMultiplier, &m_dStage4TransTime, &m_dStage4TransMultiplier,
        &m_dSynchronousTime,     &m_dLockedRotorMultiplier, &m_dStallTime,
    };
    if (ar.IsStoring()) {
        ar << m_strReference << m_dRating << m_dPowerFactor << m_dEfficiency << m_nPhases << m_nStartingMethod
           << m_dSubtransientTime;
        for (double* value : profile)
            ar << *value;
        return;
    }
    uint32_t schema = GetLoadingSchema(ar, kSchema);
    if (schema >= 2)
        ar >> m_strReference;
    // A record below schema 3 ends here, so the rating and the profile keep the values the object
    // already has.
    if (schema < 3) {
        m_dSubtransientTime = kOldSubtransientTime;
        return;
    }
    ar >> m_dRating >> m_dPowerFactor >> m_dEfficiency >> m_nPhases >> m_nStartingMethod >> m_dSubtransientTime;
    for (double* value : profile)
        ar >> *value;
}

void CMotorInstance::CalcFullLoadCurrent(int32_t volts)
{
    const double inputFactor = m_dEfficiency * m_dPowerFactor;
    if (volts == 0 || volts == INT32_MIN || inputFactor == 0.0)
        return;
    // With the default motor at 400 V this is 11000 / 0.80256 / 400, about 34.27 A; three phases
    // bring it down to about 19.78 A. Any phase count other than 3 takes the undivided value.
    const double current = m_dRating / inputFactor / volts;
    m_dFullLoadCurrent = m_nPhases == 3 ? current * kInverseRootThree : current;
}
