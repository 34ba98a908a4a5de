// Dravelink's record of a load.
#pragma once

#include "study/SelvaneNamedRecord.h"

class CSelvaneLoad : public CSelvaneNamedRecord {
    DECLARE_SERIAL(CSelvaneLoad)
};
