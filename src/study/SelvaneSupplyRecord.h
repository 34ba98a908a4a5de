// The stored form that Dravelink's utility and generator records share: a
// supply with its voltage, rating, connection code and rated current.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CSelvaneSupplyRecord : public CObject {
public:
    static const CRuntimeClass classCSelvaneSupplyRecord;
    // Without its own, a kind-of test against this base would match every object.
    static const CRuntimeClass* GetThisClass() { return &classCSelvaneSupplyRecord; }
    static constexpr uint32_t kSchema = 2;

    const CRuntimeClass* GetRuntimeClass() const override;
    void Serialize(CArchive& ar) override;

    std::string m_strName;
    double m_dVoltage; // V
    double m_dRating;  // VA
    int32_t m_nConnection;
    double m_dCurrent; // A

protected:
    // The current starts as the rated current of a three-phase supply.
    CSelvaneSupplyRecord(double rating, int32_t connection);
};
