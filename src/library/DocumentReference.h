// A document about a device: its title in the information list and its file
// in the "Information" folder of the device's library folder.
#pragma once

#include "framework/Object.h"

#include <string>

class CDocumentReference : public CObject {
    DECLARE_SERIAL(CDocumentReference)
public:
    CDocumentReference() = default;
    CDocumentReference(std::string title, std::string fileName)
        : m_strTitle(std::move(title)), m_strFileName(std::move(fileName))
    {
    }

    void Serialize(CArchive& ar) override;

    std::string m_strTitle;
    std::string m_strFileName;
};
