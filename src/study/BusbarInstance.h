// A busbar of the chain. A change to one phase reduces the voltage downstream.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CBusbarInstance : public CObject {
    DECLARE_SERIAL(CBusbarInstance)
public:
    static constexpr uint32_t kSchema = 3;

    void Serialize(CArchive& ar) override;

    std::string m_strReference;
    // Shown as "%s %s %s - %dA" with the rating.
    std::string m_strText1, m_strText2, m_strText3;
    int32_t m_nRating = 0; // A
    int32_t m_nPhases = 3;
};
