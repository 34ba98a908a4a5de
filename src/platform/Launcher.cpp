#include "platform/Launcher.h"

#include "platform/DesktopToolRun.h"

#include <QString>
#include <QStringList>

namespace {

// xdg-open's documented exit statuses.
constexpr int kExitFileMissing = 2;
constexpr int kExitNoTool = 3;

CLauncher::Result ResultOf(const CDesktopToolRun& run)
{
    switch (run.outcome) {
    case CDesktopToolRun::Outcome::NotStarted: return CLauncher::Result::NotStarted;
    case CDesktopToolRun::Outcome::StillRunning: return CLauncher::Result::Opened;
    case CDesktopToolRun::Outcome::Crashed: return CLauncher::Result::Failed;
    case CDesktopToolRun::Outcome::Exited: break;
    }
    switch (run.exitCode) {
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
    return ResultOf(CDesktopToolRun::Run(QStringLiteral("xdg-open"), {argument}, waitMilliseconds));
}
