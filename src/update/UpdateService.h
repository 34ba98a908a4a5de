// The update service as the application uses it: the start-up calls, and the
// Check for Updates command, with every new item shown in the update item
// dialog. The application fills in what it knows of the program (server,
// version, folders, how to open a web page); the rest is found here.
#pragma once

#include "update/UpdateProgram.h"

#include <QPointer>
#include <QWidget>

#include <string>

class CUpdateService {
public:
    // The two letters that name this program's list on the update server.
    static constexpr const char* kProductCode = "SV";

    // owner: the window the dialogs belong to; null before the main window.
    CUpdateService(CUpdateProgram program, QWidget* owner);

    // The update check's results (CUpdateCheck); 101 asks the program to close.
    int CheckForUpdates(bool manual);
    // True when a downloaded update was started instead of the program.
    bool RunDownloadedUpdate();
    // The Check for Updates command: the settings dialog, and a manual check
    // when the user pressed Check Now; 0 when no check ran.
    int RunCheckForUpdatesCommand();

    // The update server the installation names (machine settings,
    // "Selvane\UpdateNotification", "Server"); empty when none is named, and
    // then no check reaches any server.
    static std::string ConfiguredServer();
    // How the user writes dates, from the system's locale.
    static DateOrder UserDateOrder();

private:
    CUpdateProgram m_program;
    QPointer<QWidget> m_owner;
};
