// A cable of the chain. A change to one phase reduces the voltage downstream.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CCableInstance : public CObject {
    DECLARE_SERIAL(CCableInstance)
public:
    static constexpr uint32_t kSchema = 4;

    void Serialize(CArchive& ar) override;

    std::string m_strReference;
    std::string m_strCableText; // stored, never shown
    double m_dSize = 1.0;       // mm²
    double m_dLength = 1.0;     // m
    std::string m_strConductor;
    int32_t m_nPhases = 3;
    int32_t m_nParallel = 1;
    std::string m_strSize;         // the size as text
    double m_dDesignCurrent = 0.0; // Ib, A
    std::string m_strArrangement;  // replaces "n x" in the label when at least 5 characters long
};
