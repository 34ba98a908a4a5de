// Dravelink's generator record; the current is the generator's fault current.
#pragma once

#include "study/SelvaneSupplyRecord.h"

class CSelvaneGenerator : public CSelvaneSupplyRecord {
    DECLARE_SERIAL(CSelvaneGenerator)
public:
    CSelvaneGenerator() : CSelvaneSupplyRecord(100000.0, 0) {}
};
