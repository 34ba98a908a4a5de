// Dravelink's record of a busway part of kind CF; it becomes the study's busbar item of the same kind.
#pragma once

#include "study/SelvaneNamedRecord.h"

class CSelvaneBuswayCF : public CSelvaneNamedRecord {
    DECLARE_SERIAL(CSelvaneBuswayCF)
};
