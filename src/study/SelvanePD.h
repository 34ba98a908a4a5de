// Dravelink's protective device record: where the device sits in Dravelink's
// single line, which library device it is, and, when Dravelink has one, the
// device itself with its settings.
#pragma once

#include "framework/ObArray.h"

#include <cstdint>
#include <string>

class CSelvanePD : public CObject {
    DECLARE_SERIAL(CSelvanePD)
public:
    static constexpr uint32_t kSchema = 2;

    void Serialize(CArchive& ar) override;

    std::string m_strName;
    std::string m_strManufacturer; // the manufacturer's library folder
    std::string m_strFamily;       // family file below the manufacturer's "Family" folder, without extension
    std::string m_strRating;       // the family entry's name
    double m_dPscc = 1000000.0;    // A
    double m_dIef = 1000000.0;     // A
    int32_t m_nId = -1;            // pairs the record with a study device
    CObArray m_DeviceInstances;    // the device as a CDeviceInstance, when the file carries it
};
