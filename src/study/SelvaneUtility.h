// Dravelink's utility supply record, which only the other standard's version
// of Dravelink writes.
#pragma once

#include "study/SelvaneSupplyRecord.h"

class CSelvaneUtility : public CSelvaneSupplyRecord {
    DECLARE_SERIAL(CSelvaneUtility)
public:
    CSelvaneUtility() : CSelvaneSupplyRecord(10000000.0, -1) {}
};
