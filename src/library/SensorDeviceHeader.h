// The ratings of a current sensor (current transformer, Hall-effect sensor).
#pragma once

#include "framework/Archive.h"

class CSensorDeviceHeader : public CObject {
    DECLARE_SERIAL(CSensorDeviceHeader)
public:
    CSensorDeviceHeader() = default;
    CSensorDeviceHeader(bool separate, double ratedSenseCurrent, double ratedOutputCurrent)
        : m_bSeparate(separate ? 1 : 0), m_dRatedSenseCurrent(ratedSenseCurrent),
          m_dRatedOutputCurrent(ratedOutputCurrent)
    {
    }

    void Serialize(CArchive& ar) override;

    BYTE m_bSeparate = 0; // not part of a breaker
    double m_dRatedSenseCurrent = 1.0;
    double m_dRatedOutputCurrent = 1.0;
};
