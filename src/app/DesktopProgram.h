// The program's road from main(): the Qt application's screen and locales
// read into the start-up services, the start-up itself, then the event loop.
// main() runs it as it is; the desktop check runs the same road and drives
// the started program from inside its event loop.
#pragma once

#include "app/StartupChecks.h"

#include <functional>

class CSelvaneApp;
class QApplication;
class QScreen;

class CDesktopProgram {
public:
    // Called once start-up has shown the main window, before the event loop.
    using Started = std::function<void(CSelvaneApp&)>;

    // The program's exit code.
    static int Run(QApplication& application, const Started& started = {});

    // The screen in device pixels: a scaled desktop shows fewer logical
    // pixels than its monitor has, and the check is about the monitor.
    static CScreenInfo ReadScreen(const QScreen* screen);
};
