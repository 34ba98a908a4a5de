// Runs one of the desktop's helper programs (xdg-open, xdg-email) with its
// arguments handed over as they are, never through a shell. The helpers may
// keep running while the desktop's program they started works, so a helper
// still running after the wait is left to finish on its own.
#pragma once

#include <QString>
#include <QStringList>

struct CDesktopToolRun {
    enum class Outcome { NotStarted, StillRunning, Crashed, Exited };

    static CDesktopToolRun Run(const QString& program, const QStringList& arguments, int waitMilliseconds);

    Outcome outcome = Outcome::NotStarted;
    int exitCode = 0; // only for Exited
};
