// The application: where every part of the program finds the program-wide
// settings (folders, version texts, the pending Dravelink import) and the one
// way to open a web page. main() makes the single object after the Qt
// application, so programs that never make one (the tests) pay nothing for
// its start-up work.
#pragma once

#include "app/PlatformInfo.h"
#include "study/AdjustSettingsMode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCommandRouter;
class CDocManagerEx;
class CMainFrame;
class CSettingsStore;
class CSystemInfoSource;
struct CCommandLineInfo;
struct CStartupServices;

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

    // Checks the system, finds the device library, opens the main window and
    // the first study. False: the program must end (already told).
    bool InitInstance(const std::vector<std::string>& arguments, const CStartupServices& services,
                      CSettingsStore& settings);
    // Closes the program in an orderly way once the event loop runs: changed
    // studies are offered for saving first, and a study left unsaved keeps
    // the program open.
    void RequestClose();
    void OnCloseRequest();
    // Ends the program without asking: the window goes, every study closes,
    // and the process ends with exit code 0.
    void EndProgram();

    CMainFrame* GetMainFrame() const { return m_mainFrame.get(); }
    CDocManagerEx* GetDocManager() const { return m_docManager.get(); }

    bool m_bImportPending = false;
    std::string m_strImportFile;
    std::string m_strProgramFolder;  // ends in a separator
    std::string m_strDataFolder;     // the help, the manual and the demo library; ends in a separator
    std::string m_strDeviceLibraryFolder;
    std::string m_strModulePath;
    uint32_t m_dwHtmlHelpCookie = 0;
    std::string m_strProductName;
    std::string m_strProductVersion;
    int m_nPrivateBuild = 0;
    std::string m_strLegalCopyright;
    uint32_t m_dwMainThreadId = 0;
    CPlatformInfo m_platformInfo;
    // A study printed from the command line, after which the program ends.
    bool m_bPrintedFromCommandLine = false;

private:
    bool CheckSystem(const CStartupServices& services, CSettingsStore& settings);
    // The version record the build wrote.
    void ReadVersionInfo();
    bool FindDeviceLibrary(const CCommandLineInfo& commandLine, const CSettingsStore& settings);
    void TakeSwitches(const CCommandLineInfo& commandLine);
    void CreateMainFrame(const CStartupServices& services, CSettingsStore& settings);
    bool ProcessShellCommand(const CCommandLineInfo& commandLine);
    void PrintFromCommandLine(const CCommandLineInfo& commandLine);
    void ShowMainFrame(const CCommandLineInfo& commandLine);
    bool OnAppCommand(int id);

    std::function<bool(int)> m_appCommands;
    std::unique_ptr<CCommandRouter> m_commandRouter;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::unique_ptr<CDocManagerEx> m_docManager;
};
