// The information documents of a device. A device record holding one makes
// its device instance offer the Device Information commands.
#pragma once

#include "framework/ObArray.h"
#include "library/DocumentReference.h"

#include <memory>

class CInformation : public CObject {
    DECLARE_SERIAL(CInformation)
public:
    void Serialize(CArchive& ar) override;

    std::shared_ptr<CDocumentReference> AddDocument(std::string title, std::string fileName);
    size_t GetCount() const { return m_Documents.GetSize(); }
    // Null when the element is missing or is not a document reference.
    std::shared_ptr<CDocumentReference> GetDocument(size_t index) const;

    CObArray m_Documents;
};
