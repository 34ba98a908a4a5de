// The application: where every part of the program finds the program-wide
// settings (folders, version texts, the pending Dravelink import) and the one
// way to open a web page. main() makes the single object after the Qt
// application, so programs that never make one (the tests) pay nothing for
// its start-up work.
#pragma once

#include "app/PlatformInfo.h"
#include "study/AdjustSettingsMode.h"

#include <cstdint>
#include <string>

class CSystemInfoSource;

class CSelvaneApp {
public:
    // Takes the snapshot of the computer from source.
    explicit CSelvaneApp(const CSystemInfoSource& source);
    ~CSelvaneApp();
    CSelvaneApp(const CSelvaneApp&) = delete;
    CSelvaneApp& operator=(const CSelvaneApp&) = delete;

    // The object main() made; null before and after it lives.
    static CSelvaneApp* Get();

    // Opens the page in the user's browser; withQuery adds the product and
    // its version. A failure is told in a message box.
    void OpenWebPage(const std::string& address, bool withQuery) const;

    bool m_bImportPending = false;
    std::string m_strImportFile;
    std::string m_strProgramFolder;  // ends in a separator
    std::string m_strDeviceLibraryFolder;
    std::string m_strModulePath;
    uint32_t m_dwHtmlHelpCookie = 0;
    std::string m_strProductName;
    std::string m_strProductVersion;
    int m_nPrivateBuild = 0;
    std::string m_strLegalCopyright;
    uint32_t m_dwMainThreadId = 0;
    CPlatformInfo m_platformInfo;
};
