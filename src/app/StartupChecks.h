// The checks start-up makes before any window opens: a system too old stops
// the program; a slow or old processor, little memory, a small screen or a
// language other than UK/US English is told once, and told again only after
// the condition had cleared. The screen and the languages are handed in, so
// the checks run the same on any display.
#pragma once

#include <cstdint>
#include <string>

class CPlatformInfo;
class CSettingsStore;

struct CScreenInfo {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;  // colour planes times bits per pixel
};

struct CLocaleNames {
    std::string user;      // "en_GB"; "C" is the plain English of the C library
    std::string system;
    std::string keyboard;
};

class CStartupChecks {
public:
    // True: the program must stop (told with a message).
    static bool CheckMinimumSpec(const CPlatformInfo& platform, const CScreenInfo& screen, CSettingsStore& profile);
    static bool IsForeignLocale(const CLocaleNames& locales);
    // Tells a foreign language once, and re-arms once the language is English.
    static void ReportForeignLocale(bool foreign, CSettingsStore& profile);
};
