// A named formula text; its value goes to the device variable of that name.
#pragma once

#include "framework/Archive.h"
#include "framework/Object.h"

#include <string>

class CFormula : public CObject {
    DECLARE_SERIAL(CFormula)
public:
    CFormula() = default;
    CFormula(std::string name, std::string expression, bool perPoint)
        : m_strName(std::move(name)), m_strExpression(std::move(expression)), m_bPerPoint(perPoint ? 1 : 0)
    {
    }
    CFormula(const CFormula&) = default;
    CFormula& operator=(const CFormula&) = default;

    void Serialize(CArchive& ar) override;
    std::string GetName() const { return m_strName; }

    std::string m_strName;
    std::string m_strExpression;
    // TRUE: depends on the current, evaluated again at every point of a curve.
    BYTE m_bPerPoint = 0;
};
