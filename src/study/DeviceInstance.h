// A protective device placed in a study. It carries its own copies of the
// library records it was built from, so a saved study opens without the
// library, and the named values its formulas read.
//
// Ownership: records and values are held by shared pointers. A value object
// that sits both in a record's nested array and in m_Variables is one object
// with two holders, exactly as the file stores it (once in full, then as a
// reference), so saving again writes the same bytes and nothing is freed twice.
#pragma once

#include "framework/ObArray.h"
#include "library/FamilyEntry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class CBreakerDeviceHeader;
class CDevice;
class CKeypad;
class CKeypadEntry;
class CVariable;

class CDeviceInstance : public CObject {
    DECLARE_SERIAL(CDeviceInstance)
public:
    // A breaking capacity of this value means that none is known.
    static constexpr double kNoCapacity = 2500000.0;
    // The second data-file name of a device an import could not find in the library.
    static constexpr std::string_view kUnknownDataFile = "Unknown";

    // Warning bits of m_nWarnings.
    static constexpr int32_t kWarnFaultCapacity = 0x01;
    static constexpr int32_t kWarnNoEarthFault = 0x02;
    static constexpr int32_t kWarnVoltage = 0x04;
    static constexpr int32_t kWarnSlashRating = 0x10;

    void Serialize(CArchive& ar) override;

    // Appends a record read from one of the device's data files; the instance
    // becomes its holder.
    void AddDevice(std::shared_ptr<CDevice> device);
    // Fills m_Variables from the records and starts every keypad value at its
    // entry's start position; run once on a newly built instance, whichever
    // way it was built.
    void BuildVariables();
    // Drops every record and value of the instance.
    void ReleaseDeviceData();

    // Index in m_Variables of the first value object with this exact name; -1 if none.
    int FindSettingByName(std::string_view name) const;
    std::shared_ptr<CKeypad> FindKeypad() const;
    std::shared_ptr<CBreakerDeviceHeader> FindBreakerHeader() const;
    // Sets m_dIcu and m_dIcs for m_dVoltage; true when a capacity was found.
    bool LookupBreakingCapacity();
    bool IsUnknown() const;
    bool IsRelay() const;
    // The manufacturer all records share, or empty when they differ.
    std::string GetCommonDeviceName() const;

    // Keypad row i's value and position variables; null when the row has none.
    size_t GetKeypadPairCount() const;
    std::shared_ptr<CVariable> GetKeypadValue(size_t row) const;
    std::shared_ptr<CVariable> GetKeypadPosition(size_t row) const;
    // The record at index when it is a device record, otherwise null.
    std::shared_ptr<CDevice> GetDevice(size_t index) const;

    std::string GetReference() const { return m_strReference; }
    std::string GetFamily() const { return m_strFamily; }
    std::string GetDeviceName() const { return m_strDeviceName; }

    std::string m_strReference; // unique among the study's items
    std::string m_strFamily;    // title of the family file the device came from
    std::string m_strDeviceName;
    CFamilyEntry m_FamilyEntry; // data file names are read from the file as they are
    CObArray m_Devices;         // CDevice records in the order their files were read
    CObArray m_Variables;       // what the formulas and the graph read by name
    int32_t m_nFirstKeypadVariable = 0;
    int32_t m_nEndKeypadVariable = 0;
    int32_t m_bHasInformation = 0;
    int32_t m_bDisableEF = 0;
    int32_t m_bDisableOC = 0;
    double m_dIcu = kNoCapacity; // A
    double m_dIcs = kNoCapacity; // A
    double m_dPscc = 0.0;        // A
    double m_dIef = 0.0;         // A
    double m_dVoltage = 0.0;        // applied voltage, reduced on single-phase circuits, V
    double m_dSystemVoltage = 0.0;  // three-phase line voltage, V
    int32_t m_nPhases = 3;
    int32_t m_nWarnings = 0;
    int32_t m_nDravelinkId = -1;

private:
    void StartKeypadValues();
    size_t StartDataset(const CKeypadEntry& entry) const;
    // Every object of every device record, records in order.
    void ForEachRecordObject(const std::function<void(const CObArray::Element&)>& visit) const;
};
