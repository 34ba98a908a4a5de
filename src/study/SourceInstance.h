// The utility supply at the head of a study's chain.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CSourceInstance : public CObject {
    DECLARE_SERIAL(CSourceInstance)
public:
    static constexpr uint32_t kSchema = 2;

    void Serialize(CArchive& ar) override;

    double m_dFaultLevel = 250000000.0; // three-phase fault level, VA
    double m_dPscc = 13120.0;           // prospective short-circuit current, A
    double m_dVoltage = 11000.0;        // V; the chain walk starts from it
    std::string m_strReference = "Source";
    std::string m_strDescription;
    int32_t m_nConnection = 3; // see ConnectionCode.h; -1 for a record older than schema 2
};
