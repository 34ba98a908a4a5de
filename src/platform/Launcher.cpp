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
    // The opener takes a leading '-' for an option of its own.
    if (address.empty() || address.front() == '-')
        return Result::Refused;
    auto* process = new QProcess;
    process->setProgram(QStringLiteral("xdg-open"));
    process->setArguments({QString::fromStdString(address)});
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
