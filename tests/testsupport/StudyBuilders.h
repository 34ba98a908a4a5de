// Small devices and studies built in code for the study tests.
#pragma once

#include "framework/Archive.h"
#include "framework/MemFile.h"
#include "library/BreakerDeviceHeader.h"
#include "library/Device.h"
#include "library/FormulaList.h"
#include "library/Keypad.h"
#include "library/ValueList.h"
#include "library/Variable.h"
#include "study/DeviceInstance.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace study_test {

// One row for AddCapacity, with the members in the order of its arguments.
struct CapacityRow {
    double voltage;
    double icu;
    double ics;
};

// The record has no header or formulas yet; the other builders add them.
inline std::shared_ptr<CDevice> MakeRecord(int32_t kind, std::string manufacturer = "Maker")
{
    auto device = std::make_shared<CDevice>();
    device->m_nKind = kind;
    device->m_strManufacturer = std::move(manufacturer);
    return device;
}

// Adds the rows before the header goes into the device, and returns the header so a test can go on
// working with it. With firstRow false and no rows, the header has its rated voltage alone.
inline std::shared_ptr<CBreakerDeviceHeader> AddBreakerHeader(CDevice& device, double ratedVoltage,
                                                              std::initializer_list<CapacityRow> rows,
                                                              bool firstRow = false)
{
    auto header = std::make_shared<CBreakerDeviceHeader>(false, 0.01, 100.0, ratedVoltage, 3, false, firstRow);
    for (const CapacityRow& row : rows)
        header->AddCapacity(row.voltage, row.icu, row.ics);
    device.AddObject(header);
    return header;
}

// Every formula gets the same text, "1", so only the names differ. All of them go into one list,
// which is added even when no names are given.
inline void AddFormulas(CDevice& device, std::initializer_list<const char*> names)
{
    auto list = std::make_shared<CFormulaList>();
    for (const char* name : names)
        list->m_formulas.emplace_back(name, "1", false);
    device.AddObject(list);
}

// A breaker fed at 400 V: one capacity row of 50 kA up to 415 V.
inline std::shared_ptr<CDeviceInstance> MakeBreakerInstance(const std::string& reference,
                                                            double ratedVoltage = 415.0,
                                                            std::initializer_list<CapacityRow> rows = {
                                                                {415.0, 50000.0, 25000.0}},
                                                            bool firstRow = false)
{
    auto instance = std::make_shared<CDeviceInstance>();
    instance->m_strReference = reference;
    instance->m_strFamily = "Breakers";
    instance->m_FamilyEntry = CFamilyEntry("100", "Breakers\\B100", "", "", 7);
    std::shared_ptr<CDevice> record = MakeRecord(CDevice::kindMccb);
    AddBreakerHeader(*record, ratedVoltage, rows, firstRow);
    AddFormulas(*record, {"T"});
    instance->AddDevice(record);
    // Comes last, so the record with its header and formula is already attached when the variables
    // are built.
    instance->BuildVariables();
    return instance;
}

// Calls Serialize directly, so the bytes carry no class tag. Read them back with LoadInPlace into
// an object of the same class, not with LoadTagged.
inline std::vector<unsigned char> StoreBytes(CObject& object)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    // The archive is closed before the bytes are taken, so nothing it may still hold is left out.
    ar.Close();
    return file.GetBytes();
}

// Writes the object tagged with its class, as an item array holds it.
inline std::vector<unsigned char> StoreTagged(const CObject& object)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(&object);
    ar.Close();
    return file.GetBytes();
}

// Reads what StoreTagged wrote: the tag in the bytes decides the class of the new object, so the
// caller need not know it beforehand.
inline std::shared_ptr<CObject> LoadTagged(std::vector<unsigned char> bytes)
{
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    return ar.ReadObject();
}

// The counterpart of StoreBytes. The caller chooses T, and nothing in the bytes tells whether it
// is the class that wrote them.
template <class T>
void LoadInPlace(T& object, std::vector<unsigned char> bytes)
{
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
}

} // namespace study_test
