// What a device wizard plug-in exports: "DoWizard", that lets the user pick
// a device and answers with the family entry it chose and the family it came
// from. Only C types cross, so a wizard built with another compiler, or in C,
// still works. Texts are single-byte program text ending in a zero byte; a
// wizard truncates what does not fit. The picture of the button that starts a
// wizard is an image file beside it, "wizard.bmp" (BMP or PNG) beside
// "wizard.so", so the plug-in is loaded only when the user asks for it.
#pragma once

#include <cstdint>

extern "C" {

enum { SELVANE_WIZARD_TEXT_SIZE = 260 };

struct SelvaneWizardEntry {
    char name[SELVANE_WIZARD_TEXT_SIZE];
    char deviceFile[SELVANE_WIZARD_TEXT_SIZE];
    char controlUnitFile[SELVANE_WIZARD_TEXT_SIZE];
    char sensorFile[SELVANE_WIZARD_TEXT_SIZE];
    int32_t identifier;
};

// parentWindow is the main window (a QWidget*) or null. Returns
// kDeviceWizardChosen when the user chose a device; result then holds the
// family's path, whose last part is the family name.
typedef int (*SelvaneDoWizard)(void* parentWindow, int mode, SelvaneWizardEntry* entry, char* result,
                               int resultSize);

}

inline constexpr const char* kDeviceWizardEntryPoint = "DoWizard";
inline constexpr int kDeviceWizardMode = 511;
inline constexpr int kDeviceWizardChosen = 12325;
