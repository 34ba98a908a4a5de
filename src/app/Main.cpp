/*
 * Creates the Qt application, which must exist before any widget, and returns
 * CDesktopProgram::Run's result as the exit code.
 */
#include "app/DesktopProgram.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return CDesktopProgram::Run(application);
}
