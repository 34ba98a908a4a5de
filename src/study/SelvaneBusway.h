// Dravelink's busway record.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CSelvaneBusway : public CObject {
    DECLARE_SERIAL(CSelvaneBusway)
public:
    // Raise it with each change of the stored fields, and give Serialize a branch for the older
    // form; schema 1 lacks m_nPhases.
    static constexpr uint32_t kSchema = 2;

    void Serialize(CArchive& ar) override;

    std::string m_strName;
    std::string m_strText1, m_strText2, m_strText3;
    double m_dRating = 100.0; // A
    int32_t m_nPhases = 3;
};
