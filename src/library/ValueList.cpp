/*
 * Stores a list as its two texts, a count and the raw doubles; loading sizes the array from the
 * checked count, then reads straight into it.
 */
#include "library/ValueList.h"

#include "framework/Archive.h"

IMPLEMENT_SERIAL(CValueList, CObject, 0)

void CValueList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_strText;
        ar.WriteCount(static_cast<uint32_t>(m_values.size()));
        ar.Write(m_values.data(), m_values.size() * sizeof(double));
        return;
    }
    ar >> m_strName >> m_strText;
    uint32_t count = ar.ReadCount(sizeof(double));
    m_values.assign(count, 0.0);
    ar.ReadExact(m_values.data(), size_t(count) * sizeof(double));
}
