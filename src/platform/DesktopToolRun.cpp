/*
 * Starts the program, waits a limited time and turns what happened into an outcome. The process
 * object is deleted here, except when the program outlasts the wait: then its finished signal
 * deletes it.
 */
#include "platform/DesktopToolRun.h"

#include <QObject>
#include <QProcess>

CDesktopToolRun CDesktopToolRun::Run(const QString& program, const QStringList& arguments, int waitMilliseconds)
{
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    // A helper that reads its input meets the end at once instead of waiting.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return {Outcome::NotStarted};
    }
    if (!process->waitForFinished(waitMilliseconds)) {
        // Deleting a QProcess kills its program: let it finish first.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return {Outcome::StillRunning};
    }
    CDesktopToolRun run{process->exitStatus() == QProcess::NormalExit ? Outcome::Exited : Outcome::Crashed,
                        process->exitCode()};
    delete process;
    return run;
}
