// Dravelink's record of a motor control centre of the other standard.
#pragma once

#include "study/SelvaneNamedRecord.h"

class CSelvaneMCC : public CSelvaneNamedRecord {
    DECLARE_SERIAL(CSelvaneMCC)
};
