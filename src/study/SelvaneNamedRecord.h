// The Dravelink element records that carry only a name: boards, loads, busway
// fittings and the other standard's panels. They share one stored form; the
// import tells them apart by their own class.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CSelvaneNamedRecord : public CObject {
public:
    static const CRuntimeClass classCSelvaneNamedRecord;
    // Without its own, a kind-of test against this base would match every object.
    static const CRuntimeClass* GetThisClass() { return &classCSelvaneNamedRecord; }
    static constexpr uint32_t kSchema = 1;

    const CRuntimeClass* GetRuntimeClass() const override;
    void Serialize(CArchive& ar) override;

    std::string m_strName;

protected:
    CSelvaneNamedRecord() = default;
};
