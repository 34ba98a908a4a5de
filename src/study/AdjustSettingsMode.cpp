#include "study/AdjustSettingsMode.h"

bool g_bAdjustSettingsMode = false;
