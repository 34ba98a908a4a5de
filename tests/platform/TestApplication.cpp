/*
 * Makes the one QApplication the tests share, unless an application object exists already.
 */
#include "platform/TestApplication.h"

#include <QApplication>

void EnsureTestApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps referring to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}
