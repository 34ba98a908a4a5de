// The program started as main() starts it, on a screen and in a language
// that raise no notices, with its settings in a folder of its own.
#pragma once

#include "app/SelvaneApp.h"
#include "app/SplashWnd.h"
#include "app/StartupServices.h"
#include "framework/MessageBox.h"
#include "platform/SettingsStore.h"
#include "testsupport/FixedSystemInfo.h"
#include "testsupport/MessageBoxRecorder.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app_test {

class StartedApp {
public:
    StartedApp() : settings(CSettingsLocations::InFolder(m_folder.path().toStdString()))
    {
        services.screen = {1280, 1024, 32};
        services.locales = {"en_GB", "C", "en_US"};
    }
    ~StartedApp()
    {
        app.reset();
        if (CSplashWnd* splash = CSplashWnd::Current())
            splash->HideSplashScreen();
        CSplashWnd::EnableSplashScreen(false);
        QCoreApplication::processEvents();
    }
    StartedApp(const StartedApp&) = delete;
    StartedApp& operator=(const StartedApp&) = delete;

    // False when the program does not run; messages: what start-up showed.
    bool Start(std::vector<std::string> arguments = {}, std::vector<std::string>* messages = nullptr)
    {
        app = std::make_unique<CSelvaneApp>(m_machine);
        app->m_platformInfo.m_nPlatformId = CPlatformInfo::kPlatformLinux;
        app->m_platformInfo.m_nProcessorSpeed = 2400;
        app->m_platformInfo.m_dPhysicalMemory = 8192;
        if (wire)
            wire(*app, services);
        arguments.insert(arguments.begin(), {"--library", SELVANE_DEMO_LIBRARY});
        MessageBoxRecorder recorder({IDOK});
        const bool runs = app->InitInstance(arguments, services, settings);
        if (messages)
            *messages = recorder.Texts();
        return runs;
    }

private:
    QTemporaryDir m_folder;
    CFixedSystemInfo m_machine;

public:
    CSettingsStore settings;
    CStartupServices services;
    // Fills in services from the new application, as main() does.
    std::function<void(CSelvaneApp&, CStartupServices&)> wire;
    std::unique_ptr<CSelvaneApp> app;
};

} // namespace app_test
