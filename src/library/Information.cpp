/*
 * Keeps a device's document references in one object array, which it archives whole and reads by
 * index.
 */
#include "library/Information.h"

#include "library/CollectionAccess.h"

IMPLEMENT_SERIAL(CInformation, CObject, 0)

void CInformation::Serialize(CArchive& ar)
{
    m_Documents.Serialize(ar);
}

std::shared_ptr<CDocumentReference> CInformation::AddDocument(std::string title, std::string fileName)
{
    auto document = std::make_shared<CDocumentReference>(std::move(title), std::move(fileName));
    m_Documents.Add(document);
    // The caller shares this object with the array, so later changes to it are stored too.
    return document;
}

std::shared_ptr<CDocumentReference> CInformation::GetDocument(size_t index) const
{
    return ElementOf<CDocumentReference>(m_Documents, index);
}
