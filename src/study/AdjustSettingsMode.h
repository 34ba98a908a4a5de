// Set at start-up when the program runs only to adjust the settings of an
// imported study; new studies are then titled for that.
#pragma once

extern bool g_bAdjustSettingsMode;
