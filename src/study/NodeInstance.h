// The items of the chain that carry only a name: busbar variants, boards and
// loads. They share one stored form; each is told apart by its own class.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CNodeInstance : public CObject {
public:
    static const CRuntimeClass classCNodeInstance;
    static const CRuntimeClass* GetThisClass() { return &classCNodeInstance; }
    static constexpr uint32_t kSchema = 2;

    const CRuntimeClass* GetRuntimeClass() const override;
    void Serialize(CArchive& ar) override;

    std::string m_strReference; // empty for a record older than schema 2

protected:
    CNodeInstance() = default;
};
