// Where the main window's commands go once the file commands have had
// theirs: the active study's commands first, then the application's and the
// maker's. It also keeps the menu and tool-bar commands enabled and checked
// as the active study says, as often as idle time would.
#pragma once

#include "app/AppCommands.h"
#include "app/CommandState.h"
#include "app/DocumentCommands.h"
#include "app/StudyPrintCommands.h"
#include "app/SupportCommands.h"

#include <memory>
#include <optional>
#include <string>

struct CCommand;
class CMainDoc;
class CSelvaneApp;
class CSettingsStore;
class QPrinter;

class CCommandRouter {
public:
    CCommandRouter(CSelvaneApp& app, const CSettingsStore& settings);
    ~CCommandRouter();

    // False for a command that nobody here carries out.
    bool OnCommand(int id);
    // None for a command whose state is somebody else's.
    std::optional<CCommandState> GetCommandState(int id) const;
    // Brings every command of the main window up to date.
    void UpdateCommandStates() const;
    // The direct print of a study; false when the printer refused.
    bool PrintStudy(const CMainDoc& study, const std::string& printerName) const;
    // Starts the regular updates.
    void StartUpdates();

private:
    CMainDoc* ActiveStudy() const;
    // The state the command's handler gives it; enabled when it gives none.
    CCommandState HandlersState(const CCommand& command, CMainDoc* study) const;
    CDocumentCommands::Services DocumentServices(CMainDoc& study) const;
    CAppCommands::Services AppServices() const;
    CStudyPrintCommands PrintCommands(const CMainDoc* study) const;

    CSelvaneApp& m_app;
    const CSettingsStore& m_settings;
    CSupportCommands m_support;
    // The program's printer settings, which Print Setup changes for every study.
    std::unique_ptr<QPrinter> m_printer;
};
