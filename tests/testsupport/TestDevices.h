// Devices built in code for the curve and margin tests: a record of a kind, with a
// breaker header where one is asked for and one formula list.
#pragma once

#include "library/BreakerDeviceHeader.h"
#include "library/Device.h"
#include "library/FormulaList.h"
#include "library/Keypad.h"
#include "study/DeviceInstance.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace test_devices {

struct FormulaSpec {
    const char* name;
    const char* text;
    bool perPoint;
};

inline std::shared_ptr<CDeviceInstance> MakeDevice(const std::string& reference, int32_t kind, bool breakerHeader,
                                                   std::initializer_list<FormulaSpec> formulas)
{
    auto record = std::make_shared<CDevice>();
    record->m_nKind = kind;
    record->m_strManufacturer = "Maker";
    if (breakerHeader)
        record->AddObject(std::make_shared<CBreakerDeviceHeader>(false, 0.01, 100.0, 415.0, 3, false, false));
    auto list = std::make_shared<CFormulaList>();
    for (const FormulaSpec& f : formulas)
        list->m_formulas.emplace_back(f.name, f.text, f.perPoint);
    record->AddObject(list);
    auto device = std::make_shared<CDeviceInstance>();
    device->m_strReference = reference;
    device->m_strFamily = "Family";
    device->AddDevice(record);
    device->BuildVariables();
    device->m_dVoltage = 400.0;
    device->m_dSystemVoltage = 400.0;
    return device;
}

// A keypad of overcurrent settings; each flag tells whether the entry ends a
// line of the printed table.
inline void AddKeypad(CDeviceInstance& device, const std::vector<bool>& lineEnds)
{
    auto keypad = std::make_shared<CKeypad>();
    int n = 0;
    for (bool ends : lineEnds) {
        CKeypadEntry entry("Setting", "S" + std::to_string(n), "P" + std::to_string(n));
        entry.m_nMask = 0x101;
        entry.m_bTallRow = ends ? 1 : 0;
        keypad->m_entries.push_back(entry);
        ++n;
    }
    device.GetDevice(0)->AddObject(keypad);
}

} // namespace test_devices
