// Dravelink's record of a busway part of kind EF; it becomes the study's busbar item of the same kind.
#pragma once

#include "study/SelvaneNamedRecord.h"

class CSelvaneBuswayEF : public CSelvaneNamedRecord {
    DECLARE_SERIAL(CSelvaneBuswayEF)
};
