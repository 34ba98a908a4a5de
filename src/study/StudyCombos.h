// The lines of the three combo boxes of the main frame's tool bar: a study's
// devices, the analysis type and the voltage base. Each study keeps its own
// set; the tool bar shows the active study's.
#pragma once

#include "study/ComboModel.h"

struct CStudyCombos {
    CComboModel device;       // one line per device: its name, and its index among the items
    CComboModel analysisType; // "Overcurrent" (1), "Earth Fault" (2)
    CComboModel voltageBase;  // one line per voltage level, "%d"
};
