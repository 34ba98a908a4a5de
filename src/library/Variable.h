// A named number: a device constant, a permitted keypad setting, or one of the
// values a device instance feeds to its formulas.
#pragma once

#include "framework/Object.h"

#include <string>

class CVariable : public CObject {
    DECLARE_SERIAL(CVariable)
public:
    CVariable() = default;
    CVariable(std::string name, double value) : m_strName(std::move(name)), m_dValue(value) {}

    void Serialize(CArchive& ar) override;
    std::string GetName() const { return m_strName; }

    std::string m_strName;
    double m_dValue = 0.0;
};
