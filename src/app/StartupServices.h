// What start-up needs from outside the program: the screen and languages it
// checks, and the update service, which may start a downloaded update
// instead of the program or ask it to close after it has started.
#pragma once

#include "app/StartupChecks.h"

#include <functional>

struct CStartupServices {
    static constexpr int kCloseForUpdate = 101;

    CScreenInfo screen;
    CLocaleNames locales;
    // True: a downloaded update was started and the program must not run.
    std::function<bool()> runDownloadedUpdate;
    // The start-up check for updates; kCloseForUpdate asks the program to close.
    std::function<int()> checkForUpdates;
    // Application commands the main window does not carry out itself; false
    // for a command it does not know.
    std::function<bool(int id)> appCommands;
};
