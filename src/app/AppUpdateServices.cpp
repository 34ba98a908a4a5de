/*
 * Joins the update code to the application by filling the service tables of start-up and of the
 * commands with small functions. Each check or run builds a fresh CUpdateService from the
 * program's current values and main window.
 */
#include "app/AppUpdateServices.h"

#include "app/MainFrame.h"
#include "app/SelvaneApp.h"
#include "app/StartupServices.h"
#include "update/CheckForUpdatesDlg.h"
#include "update/UpdateNotificationSettings.h"
#include "update/UpdateService.h"

namespace {

CUpdateService ServiceOf(CSelvaneApp& app)
{
    return CUpdateService(CAppUpdateServices(app).Program(), app.GetMainFrame());
}

} // namespace

CUpdateProgram CAppUpdateServices::Program() const
{
    CUpdateProgram program;
    program.server = CUpdateService::ConfiguredServer();
    program.version = m_app.m_strProductVersion;
    program.programFolder = m_app.m_strProgramFolder;
    program.modulePath = m_app.m_strModulePath;
    // The function captures the application and not this object, because ServiceOf uses a
    // temporary CAppUpdateServices that is gone before the function can be called.
    const CSelvaneApp& app = m_app;
    program.openWebPage = [&app](const std::string& address, bool withQuery) { app.OpenWebPage(address, withQuery); };
    return program;
}

void CAppUpdateServices::InstallStartupServices(CStartupServices& services) const
{
    CSelvaneApp& app = m_app;
    services.runDownloadedUpdate = [&app] { return ServiceOf(app).RunDownloadedUpdate(); };
    // Start-up passes false here, while the command installed below passes true for a check the
    // user asked for.
    services.checkForUpdates = [&app] { return ServiceOf(app).CheckForUpdates(false); };
}

void CAppUpdateServices::InstallCommandServices(CAppCommands::Services& services) const
{
    CSelvaneApp& app = m_app;
    services.runCheckForUpdatesDialog = [&app] { return CCheckForUpdatesDlg(app.GetMainFrame()).DoModal(); };
    services.checkForUpdates = [&app] { return ServiceOf(app).CheckForUpdates(true); };
    services.isUpdateNotificationDisabled = [] { return CUpdateNotificationSettings().IsUpdateNotificationDisabled(); };
    services.closeForUpdate = [&app] { app.RequestClose(); };
}
