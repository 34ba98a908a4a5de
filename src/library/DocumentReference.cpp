/*
 * Stores and loads a document's title and file name, in that order both ways.
 */
#include "library/DocumentReference.h"

#include "framework/Archive.h"

IMPLEMENT_SERIAL(CDocumentReference, CObject, 0)

void CDocumentReference::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strTitle << m_strFileName;
    else
        ar >> m_strTitle >> m_strFileName;
}
