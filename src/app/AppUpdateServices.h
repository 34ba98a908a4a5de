// The update service with what the application knows of the program, for
// start-up and for the Check for Updates command. The program's values are
// read at each call: start-up asks before the version is known, and the main
// window, which owns the dialogs, comes later still.
#pragma once

#include "app/AppCommands.h"
#include "update/UpdateProgram.h"

class CSelvaneApp;
struct CStartupServices;

class CAppUpdateServices {
public:
    explicit CAppUpdateServices(CSelvaneApp& app) : m_app(app) {}

    CUpdateProgram Program() const;
    void InstallStartupServices(CStartupServices& services) const;
    void InstallCommandServices(CAppCommands::Services& services) const;

private:
    CSelvaneApp& m_app;
};
