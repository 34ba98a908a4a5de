// Dravelink's record of a main switchboard.
#pragma once

#include "study/SelvaneNamedRecord.h"

class CSelvaneMSB : public CSelvaneNamedRecord {
    DECLARE_SERIAL(CSelvaneMSB)
};
