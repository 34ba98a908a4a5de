/*
 * Stores and loads the name for the derived records. They register with this class's kSchema, so
 * raising it raises the schema of them all.
 */
#include "study/SelvaneNamedRecord.h"

#include "framework/Archive.h"
#include "study/ItemSchema.h"

// Never stored itself: only its derived classes are registered.
const CRuntimeClass CSelvaneNamedRecord::classCSelvaneNamedRecord("CSelvaneNamedRecord", kNotSerialisable, nullptr,
                                                                  RUNTIME_CLASS(CObject));

const CRuntimeClass* CSelvaneNamedRecord::GetRuntimeClass() const
{
    return &classCSelvaneNamedRecord;
}

void CSelvaneNamedRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName;
        return;
    }
    // The result isn't used: the name is read the same way for any schema.
    GetLoadingSchema(ar, kSchema);
    ar >> m_strName;
}
