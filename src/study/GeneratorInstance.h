// A generator used as the supply at the head of a study's chain.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CGeneratorInstance : public CObject {
    DECLARE_SERIAL(CGeneratorInstance)
public:
    static constexpr uint32_t kSchema = 2;

    void Serialize(CArchive& ar) override;

    double m_dPscc = 28860.0;  // prospective short-circuit current, A
    double m_dVoltage = 400.0; // V; the chain walk starts from it
    std::string m_strDescription;
    std::string m_strReference = "Generator";
    int32_t m_nConnection = -1; // carried from a Dravelink generator record; -1: none
};
