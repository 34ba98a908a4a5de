// Parses every formula a family entry's data files hold (curves, keypad tips
// and dataset selections) against the variables of a device built from the
// entry, so that a formula naming a missing value, or written wrongly, stops
// the build instead of the first study that uses the device.
#pragma once

#include "LibraryContent.h"

#include <vector>

class CFormulaCheck {
public:
    static void CheckEntry(const CFamilyEntry& entry, const std::vector<const CLibraryContent::DeviceFile*>& files);
};
