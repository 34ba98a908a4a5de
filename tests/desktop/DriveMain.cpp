// The program as main() runs it, driven on the real window system. The last
// argument names the study the program opens. Exit code: the program's own,
// or 3 when a step failed, or 4 when the program never ended by itself.
#include "DesktopDrive.h"

#include "app/DesktopProgram.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

// Far more than the steps take; the caller's own time-out is longer still.
constexpr int kDeadlineMs = 40000;

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (application.arguments().size() < 2) {
        std::fprintf(stderr, "usage: %s [program options] STUDY-FILE\n", argv[0]);
        return 2;
    }
    CDesktopDrive drive(application.arguments().back());
    QTimer::singleShot(kDeadlineMs, &application, [] {
        std::fprintf(stderr, "desktop drive: the program did not end after its window was closed\n");
        QCoreApplication::exit(4);
    });
    const int code = CDesktopProgram::Run(application, [&drive](CSelvaneApp& app) { drive.Start(app); });
    if (code == 0 && !drive.Failures().isEmpty())
        return 3;
    return code;
}
