// The data of a trip unit or relay that drives a breaker.
#pragma once

#include "framework/Archive.h"

#include <string>

class CControlDeviceHeader : public CObject {
    DECLARE_SERIAL(CControlDeviceHeader)
public:
    CControlDeviceHeader() = default;
    CControlDeviceHeader(bool separate, double inputCurrent, std::string text, std::string picture)
        : m_bSeparate(separate ? 1 : 0), m_dInputCurrent(inputCurrent), m_strText(std::move(text)),
          m_strPicture(std::move(picture))
    {
    }

    void Serialize(CArchive& ar) override;

    BYTE m_bSeparate = 0; // not part of a breaker
    double m_dInputCurrent = 1.0;
    std::string m_strText;    // carried with the record, never read
    std::string m_strPicture; // in the manufacturer's "Image" folder; empty: none
};
