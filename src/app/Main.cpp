#include "app/ErrorReporters.h"
#include "app/PluginDeviceWizard.h"
#include "app/SelvaneApp.h"
#include "platform/LinuxSystemInfo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMainWindow>

namespace {

void TakeProgramSettings(CSelvaneApp& app, const QApplication& application)
{
    QCommandLineParser parser;
    const QCommandLineOption library(QStringLiteral("library"), QStringLiteral("The device library folder."),
                                     QStringLiteral("folder"));
    parser.addOption(library);
    parser.process(application);
    app.m_strModulePath = QCoreApplication::applicationFilePath().toStdString();
    app.m_strProgramFolder = QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString() + "/";
    app.m_strDeviceLibraryFolder = QDir(parser.value(library)).absolutePath().toStdString();
    app.m_strProductName = "Selvane";
    app.m_strProductVersion = SELVANE_VERSION;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    CLinuxSystemInfo system;
    CSelvaneApp app(system);
    TakeProgramSettings(app, application);
    InstallErrorReporters();
    SetDeviceWizardLoader(CPluginDeviceWizard::Load);

    // Stands in for the main frame until it is built.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("SELVANE"));
    window.resize(1024, 768);
    window.show();
    return application.exec();
}
