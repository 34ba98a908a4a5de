// The three combo boxes of the main frame's tool bar that the active study
// fills: its devices, the analysis type and the voltage base. One set serves
// the whole program, as the tool bar does.
#pragma once

#include "study/ComboModel.h"

struct CStudyCombos {
    CComboModel device;       // one line per device: its name, and its index among the items
    CComboModel analysisType; // "Overcurrent" (1), "Earth Fault" (2)
    CComboModel voltageBase;  // one line per voltage level, "%d"

    // The program's one set.
    static CStudyCombos& Global();
};
