// A named arithmetic run of permitted keypad settings: start, start + step, ...
// up to end.
#pragma once

#include "framework/Object.h"

#include <string>

class CValueRange : public CObject {
    DECLARE_SERIAL(CValueRange)
public:
    void Serialize(CArchive& ar) override;
    std::string GetName() const { return m_strName; }

    // How many values the range offers. A step that is 0, not finite, or points
    // away from the end offers the start value alone.
    size_t GetValueCount() const;
    // The value at position k (counted from 0).
    double GetValue(size_t k) const;

    std::string m_strName;
    double m_dStart = 0.0;
    double m_dEnd = 0.0;
    double m_dStep = 0.0;
};
