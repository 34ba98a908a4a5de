#include "platform/Launcher.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace {

// xdg-open's documented exit statuses.
constexpr int kExitFileMissing = 2;
constexpr int kExitNoTool = 3;

CLauncher::Result ResultOfExit(const QProcess& process)
{
    if (process.exitStatus() != QProcess::NormalExit)
        return CLauncher::Result::Failed;
    switch (process.exitCode()) {
    case 0: return CLauncher::Result::Opened;
    case kExitFileMissing: return CLauncher::Result::NotFound;
    case kExitNoTool: return CLauncher::Result::NoHandler;
    default: return CLauncher::Result::Failed;
    }
}

} // namespace

CLauncher::Result CLauncher::Open(const std::string& address, int waitMilliseconds)
{
    // The opener takes a leading '-' for an option of its own. An argument is
    // handed over as UTF-8, so bytes that are not would arrive altered: the
    // opener would be asked for something other than what was meant.
    QString argument = QString::fromStdString(address);
    if (address.empty() || address.front() == '-' || argument.toStdString() != address)
        return Result::Refused;
    auto* process = new QProcess;
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({argument});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return Result::NotStarted;
    }
    if (!process->waitForFinished(waitMilliseconds)) {
        // Deleting a QProcess kills its program: let it finish first.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return Result::Opened;
    }
    Result result = ResultOfExit(*process);
    delete process;
    return result;
}
