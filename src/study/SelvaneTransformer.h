// Dravelink's transformer record. The last two values are Dravelink's own;
// they are carried through unread.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CSelvaneTransformer : public CObject {
    DECLARE_SERIAL(CSelvaneTransformer)
public:
    static constexpr uint32_t kSchema = 1;

    void Serialize(CArchive& ar) override;

    std::string m_strName;
    double m_dSecondaryVoltage = 400.0; // V
    double m_dRating = 1000000.0;       // VA
    int32_t m_nConnection = 0;          // see ConnectionCode.h
    double m_dImpedance = 0.0;          // %
    double m_dFirstValue = 0.0;
    double m_dSecondValue = 0.0;
};
