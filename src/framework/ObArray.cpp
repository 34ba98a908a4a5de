#include "framework/ObArray.h"

#include "framework/Archive.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)

void CObArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<uint32_t>(m_elements.size()));
        for (const Element& element : m_elements)
            ar.WriteObject(element.get());
        return;
    }
    // Each element takes at least its two-byte tag. The array grows as the
    // elements arrive, so a damaged count costs no more memory than the bytes
    // that follow it.
    uint32_t count = ar.ReadCount(2);
    m_elements.clear();
    for (uint32_t i = 0; i < count; ++i)
        m_elements.push_back(ar.ReadObject());
}
