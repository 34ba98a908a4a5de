// Dravelink's cable record.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CSelvaneCable : public CObject {
    DECLARE_SERIAL(CSelvaneCable)
public:
    static constexpr uint32_t kSchema = 3;

    void Serialize(CArchive& ar) override;

    std::string m_strName;
    std::string m_strConductor;
    std::string m_strSize; // the cross-section as Dravelink shows it
    double m_dLength = 10.0; // m
    int32_t m_nParallel = 1;
    int32_t m_nPhases = 3;
    double m_dDesignCurrent = 1.0; // A
    std::string m_strArrangement;
};
