// Dravelink's record of a distribution board.
#pragma once

#include "study/SelvaneNamedRecord.h"

class CSelvaneDistPanel : public CSelvaneNamedRecord {
    DECLARE_SERIAL(CSelvaneDistPanel)
};
