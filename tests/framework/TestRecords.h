// Small records for the object protocol, registered under the names that the
// stored-form examples use, so that those bytes can be checked as they are.
#pragma once

#include "framework/Archive.h"
#include "framework/Object.h"

#include <memory>
#include <string>

// Stored as "CVariable": a name and a double.
class CTestVariable : public CObject {
    DECLARE_SERIAL(CTestVariable)
public:
    CTestVariable() = default;
    CTestVariable(std::string name, double value) : m_name(std::move(name)), m_value(value) {}
    void Serialize(CArchive& ar) override;

    std::string m_name;
    double m_value = 0.0;
};

// A kind of CTestVariable, for typed extraction and the kind-of test.
class CTestDerivedVariable : public CTestVariable {
    DECLARE_SERIAL(CTestDerivedVariable)
};

// Stored as "CSourceInstance", versionable with schema 2: the connection
// field arrived with schema 2.
class CTestSource : public CObject {
    DECLARE_SERIAL(CTestSource)
public:
    void Serialize(CArchive& ar) override;

    std::string m_name = "Source";
    std::string m_text;
    double m_voltage = 11000.0;
    double m_power = 250000000.0;
    double m_current = 13120.0;
    int32_t m_connection = 3;
    uint32_t m_schemaSeen = 0;
    uint32_t m_schemaSecondAsk = 0;
};

// Stored as "CTransformerInstance", schema 0 and not versionable; no fields.
class CTestPlain : public CObject {
    DECLARE_SERIAL(CTestPlain)
public:
    void Serialize(CArchive&) override {}
};

// Holds one object pointer, so streams can nest objects or point back.
class CTestNode : public CObject {
    DECLARE_SERIAL(CTestNode)
public:
    void Serialize(CArchive& ar) override;

    std::shared_ptr<CObject> m_child;
    uint32_t m_schemaAfterChild = 0;
};
