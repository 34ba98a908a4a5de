// One member of a family: the device's name and the data files of its device,
// control unit and sensor. Device instances keep a copy of the entry they were
// built from.
#pragma once

#include "framework/Object.h"

#include <cstdint>
#include <string>

class CFamilyEntry : public CObject {
    DECLARE_SERIAL(CFamilyEntry)
public:
    // The fewest bytes a stored entry takes: four empty strings and the identifier.
    static constexpr size_t kMinStoredSize = 4 + 4;

    CFamilyEntry() = default;
    CFamilyEntry(std::string name, std::string deviceFile, std::string controlFile, std::string sensorFile,
                 int32_t id)
        : m_strName(std::move(name)), m_strDeviceFile(std::move(deviceFile)),
          m_strControlFile(std::move(controlFile)), m_strSensorFile(std::move(sensorFile)), m_nId(id)
    {
    }
    CFamilyEntry(const CFamilyEntry&) = default;
    CFamilyEntry& operator=(const CFamilyEntry&) = default;

    void Serialize(CArchive& ar) override;

    std::string GetName() const { return m_strName; }
    std::string GetDeviceFile() const { return m_strDeviceFile; }
    std::string GetControlFile() const { return m_strControlFile; }
    std::string GetSensorFile() const { return m_strSensorFile; }

    std::string m_strName;
    // Data file names relative to the library folder, without ".Dev"; empty
    // when the device has no control unit or sensor.
    std::string m_strDeviceFile;
    std::string m_strControlFile; // "Unknown": a device an import could not find
    std::string m_strSensorFile;
    int32_t m_nId = 0; // offered to formulas as "ID"
};
