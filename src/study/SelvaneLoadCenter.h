// Dravelink's record of a load centre of the other standard.
#pragma once

#include "study/SelvaneNamedRecord.h"

class CSelvaneLoadCenter : public CSelvaneNamedRecord {
    DECLARE_SERIAL(CSelvaneLoadCenter)
};
