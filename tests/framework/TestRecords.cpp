/*
 * Registers the test records and gives those with fields their Serialize, where one method both
 * writes and reads, so the two branches must keep the same field order.
 */
#include "TestRecords.h"

IMPLEMENT_SERIAL(CTestVariable, CObject, 0, "CVariable")
IMPLEMENT_SERIAL(CTestDerivedVariable, CTestVariable, 0)
IMPLEMENT_SERIAL(CTestSource, CObject, VERSIONABLE_SCHEMA | 2, "CSourceInstance")
IMPLEMENT_SERIAL(CTestPlain, CObject, 0, "CTransformerInstance")
IMPLEMENT_SERIAL(CTestNode, CObject, VERSIONABLE_SCHEMA | 1)

void CTestVariable::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_name << m_value;
    else
        ar >> m_name >> m_value;
}

void CTestSource::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_name << m_text << m_voltage << m_power << m_current << m_connection;
        return;
    }
    // Asked twice and kept both times, so a test can compare the answers.
    m_schemaSeen = ar.GetObjectSchema();
    m_schemaSecondAsk = ar.GetObjectSchema();
    ar >> m_name >> m_text >> m_voltage >> m_power >> m_current;
    // Schema 1 data ends before the connection; -1 differs from the default 3.
    if (m_schemaSeen >= 2)
        ar >> m_connection;
    else
        m_connection = -1;
}

void CTestNode::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteObject(m_child.get());
        return;
    }
    m_child = ar.ReadObject();
    // Asked only after the nested read, which may have involved another object's schema.
    m_schemaAfterChild = ar.GetObjectSchema();
}
