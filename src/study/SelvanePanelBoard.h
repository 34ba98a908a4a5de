// Dravelink's record of a panel board of the other standard.
#pragma once

#include "study/SelvaneNamedRecord.h"

class CSelvanePanelBoard : public CSelvaneNamedRecord {
    DECLARE_SERIAL(CSelvanePanelBoard)
};
