// Dravelink's record of a busway part of kind TO; it becomes the study's busbar item of the same kind.
#pragma once

#include "study/SelvaneNamedRecord.h"

class CSelvaneBuswayTO : public CSelvaneNamedRecord {
    DECLARE_SERIAL(CSelvaneBuswayTO)
};
