/*
 * Stores and loads the one name that the chain's plain items share. The derived classes take over
 * this form, so a change to it changes all their records.
 */
#include "study/NodeInstance.h"

#include "framework/Archive.h"
#include "study/ItemSchema.h"

// Never stored itself: only its derived classes are registered.
const CRuntimeClass CNodeInstance::classCNodeInstance("CNodeInstance", kNotSerialisable, nullptr,
                                                      RUNTIME_CLASS(CObject));

const CRuntimeClass* CNodeInstance::GetRuntimeClass() const
{
    return &classCNodeInstance;
}

void CNodeInstance::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strReference;
        return;
    }
    // A schema 1 record has no name to read.
    if (GetLoadingSchema(ar, kSchema) >= 2)
        ar >> m_strReference;
}
