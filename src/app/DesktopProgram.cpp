/*
 * Gathers what start-up needs to know about the machine and user, runs start-up, and enters the Qt
 * event loop only if that succeeded. The QApplication must already exist, since the screen, the
 * input method and the arguments are read through it.
 */
#include "app/DesktopProgram.h"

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

#include <cmath>
#include <cstdlib>

namespace {

// The C library's locale stands for the system's; Qt's for the user's.
CLocaleNames ReadLocales()
{
    const char* system = std::getenv("LANG");
    // An unset and an empty LANG both count as the "C" locale.
    return {QLocale::system().name().toStdString(), system && *system ? system : "C",
            QGuiApplication::inputMethod()->locale().name().toStdString()};
}

std::vector<std::string> ArgumentsOf(const QApplication& application)
{
    std::vector<std::string> arguments;
    const QStringList all = application.arguments();
    // Starts at 1 because Qt lists the program's own name first.
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back(all[i].toStdString());
    return arguments;
}

} // namespace

CScreenInfo CDesktopProgram::ReadScreen(const QScreen* screen)
{
    if (!screen)
        return {};
    const qreal ratio = screen->devicePixelRatio();
    const QSize size = screen->size();
    // A logical 1280 x 720 at a ratio of 1.5 gives 1920 x 1080; rounding absorbs fractional
    // ratios.
    return {static_cast<int>(std::lround(size.width() * ratio)), static_cast<int>(std::lround(size.height() * ratio)),
            screen->depth()};
}

int CDesktopProgram::Run(QApplication& application, const Started& started)
{
    InstallErrorReporters();
    SetDeviceWizardLoader(CPluginDeviceWizard::Load);
    CSettingsStore settings = CSettingsStore::FromEnvironment();
    CLinuxSystemInfo system;
    CSelvaneApp app(system);
    CStartupServices services;
    services.screen = ReadScreen(QGuiApplication::primaryScreen());
    services.locales = ReadLocales();
    CAppUpdateServices(app).InstallStartupServices(services);
    // A false result is not always a failure: after printing from the command line the program
    // ends with 0.
    if (!app.InitInstance(ArgumentsOf(application), services, settings))
        return app.m_bPrintedFromCommandLine ? 0 : 1;
    if (started)
        started(app);
    return application.exec();
}
