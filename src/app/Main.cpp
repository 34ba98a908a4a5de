#include "app/AppUpdateServices.h"
#include "app/ErrorReporters.h"
#include "app/PluginDeviceWizard.h"
#include "app/SelvaneApp.h"
#include "app/StartupServices.h"
#include "platform/LinuxSystemInfo.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QInputMethod>
#include <QLocale>
#include <QScreen>

namespace {

CScreenInfo ReadScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->size().width(), screen->size().height(), screen->depth()};
}

// The C library's locale stands for the system's; Qt's for the user's.
CLocaleNames ReadLocales()
{
    const char* system = std::getenv("LANG");
    return {QLocale::system().name().toStdString(), system && *system ? system : "C",
            QGuiApplication::inputMethod()->locale().name().toStdString()};
}

std::vector<std::string> ArgumentsOf(const QApplication& application)
{
    std::vector<std::string> arguments;
    const QStringList all = application.arguments();
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back(all[i].toStdString());
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    InstallErrorReporters();
    SetDeviceWizardLoader(CPluginDeviceWizard::Load);
    CSettingsStore settings = CSettingsStore::FromEnvironment();
    CLinuxSystemInfo system;
    CSelvaneApp app(system);
    CStartupServices services;
    services.screen = ReadScreen();
    services.locales = ReadLocales();
    CAppUpdateServices(app).InstallStartupServices(services);
    if (!app.InitInstance(ArgumentsOf(application), services, settings))
        return app.m_bPrintedFromCommandLine ? 0 : 1;
    return application.exec();
}
