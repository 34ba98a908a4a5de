/*
 * Starts the program, holds its main objects and ends it. InitInstance runs the steps in a fixed
 * order, and a step that fails or finishes the work returns false, which stops the start. Later
 * steps read members that earlier ones set, such as the folders, the product name and the
 * switches. Once the window exists, commands go from the frame to the document manager, then to
 * the start-up services' handler and last to the command router. Closing on request passes through
 * the event loop and the saving of changed studies before EndProgram.
 */
#include "app/SelvaneApp.h"

#include "app/CommandLineInfo.h"
#include "app/CommandRouter.h"
#include "app/DocManagerEx.h"
#include "app/MainFrame.h"
#include "app/SplashWnd.h"
#include "app/StartupChecks.h"
#include "app/StartupServices.h"
#include "app/UrlEncode.h"
#include "app/VersionInfo.h"
#include "framework/MessageBox.h"
#include "platform/InstallLayout.h"
#include "platform/Launcher.h"
#include "platform/RegistrySettings.h"
#include "platform/SettingsStore.h"
#include "study/DravelinkImport.h"
#include "support/MailAttachmentFolders.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QThread>
#include <QTimer>

#include <filesystem>
#include <thread>

namespace {

CSelvaneApp* g_application = nullptr;

const char* OpenFailureText(CLauncher::Result result)
{
    switch (result) {
    case CLauncher::Result::NotStarted:
    case CLauncher::Result::NoHandler: return "No Web Browser available";
    default: return "Could not Access website due to unknown error";
    }
}

constexpr int32_t kPlatformWin32s = 0;

} // namespace

CSelvaneApp::CSelvaneApp(const CSystemInfoSource& source) : m_platformInfo(source)
{
    // From here Get() finds the object, but the folders, version texts and windows are filled in
    // only by InitInstance.
    g_application = this;
}

CSelvaneApp::~CSelvaneApp()
{
    // The order is explicit because the members' own destruction would take the router last. The
    // router goes while the document manager and frame still live, and the document manager goes
    // before the frame it was built on.
    m_commandRouter.reset();
    m_docManager.reset();
    m_mainFrame.reset();
    // Only the registered object clears the pointer, so destroying another one leaves the current
    // one reachable.
    if (g_application == this)
        g_application = nullptr;
}

CSelvaneApp* CSelvaneApp::Get()
{
    return g_application;
}

void CSelvaneApp::OpenWebPage(const std::string& address, bool withQuery) const
{
    // The address must not carry a query of its own, as the product is added with a question mark.
    // Both texts are encoded so that a space or an ampersand in them cannot break the query.
    const std::string page = withQuery ? address + "?product=" + UrlEncode(m_strProductName) +
                                             "&version=" + UrlEncode(m_strProductVersion)
                                       : address;
    const CLauncher::Result result = CLauncher::Open(page);
    if (result != CLauncher::Result::Opened)
        AfxMessageBox(OpenFailureText(result), MB_OK);
}

bool CSelvaneApp::InitInstance(const std::vector<std::string>& arguments, const CStartupServices& services,
                               CSettingsStore& settings)
{
    const CCommandLineInfo commandLine = CCommandLineInfo::Parse(arguments);
    if (!commandLine.error.empty()) {
        AfxMessageBox(commandLine.error, MB_OK | MB_ICONSTOP);
        return false;
    }
    if (!CheckSystem(services, settings))
        return false;
    m_strModulePath = QCoreApplication::applicationFilePath().toStdString();
    m_strProgramFolder = QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString() + "/";
    // Needs the program folder set just above, and FindDeviceLibrary in turn builds its default
    // from the data folder.
    m_strDataFolder = CInstallLayout::ForProgram(m_strProgramFolder).DataFolder();
    // The service is optional; when it answers true the start ends here, before any window is
    // made.
    if (services.runDownloadedUpdate && services.runDownloadedUpdate())
        return false;
    if (!FindDeviceLibrary(commandLine, settings))
        return false;
    // Must come before the stale mail folders are removed, which are looked up by the product
    // name.
    ReadVersionInfo();
    // A run that crashed left the folders of the mails it sent behind.
    CMailAttachmentFolders::RemoveStale(m_strProductName);
    // Must come before CreateMainFrame, which builds the frame and its menu according to the
    // adjust-settings switch.
    TakeSwitches(commandLine);
    CreateMainFrame(services, settings);
    // Runs while the main window is still hidden, so a command-line print ends the program without
    // showing it.
    if (!ProcessShellCommand(commandLine))
        return false;
    ShowMainFrame(commandLine);
    // The close is only queued, so the start still succeeds and the caller has to run the event
    // loop for it to happen.
    if (services.checkForUpdates && services.checkForUpdates() == CStartupServices::kCloseForUpdate)
        RequestClose();
    return true;
}

void CSelvaneApp::ReadVersionInfo()
{
    m_strProductName = CVersionInfo::kProductName;
    m_strProductVersion = CVersionInfo::kProductVersion;
    m_nPrivateBuild = CVersionInfo::kPrivateBuild;
    m_strLegalCopyright = CVersionInfo::kLegalCopyright;
}

bool CSelvaneApp::CheckSystem(const CStartupServices& services, CSettingsStore& settings)
{
    if (m_platformInfo.m_nPlatformId == kPlatformWin32s) {
        AfxMessageBox("This Product will not run on Windows 3.xx, with (or without) Win32s", MB_OK | MB_ICONSTOP);
        return false;
    }
    // True from this check means stop, the opposite of what CheckSystem itself returns.
    if (CStartupChecks::CheckMinimumSpec(m_platformInfo, services.screen, settings))
        return false;
    CStartupChecks::ReportForeignLocale(CStartupChecks::IsForeignLocale(services.locales), settings);
    return true;
}

// A folder named on the command line comes before the installation's, and
// without either the program takes the demo library it ships.
bool CSelvaneApp::FindDeviceLibrary(const CCommandLineInfo& commandLine, const CSettingsStore& settings)
{
    // A relative folder is resolved against the current folder now, so a later change of that
    // folder does not move the library.
    if (commandLine.libraryFolder)
        m_strDeviceLibraryFolder = QDir(QString::fromStdString(*commandLine.libraryFolder)).absolutePath().toStdString();
    else
        ReadPolicyRegistryString(settings, "Selvane", "SelvaneDevicesLocation", m_strDeviceLibraryFolder,
                                 CInstallLayout(m_strDataFolder).DeviceLibrary());
    std::error_code error;
    // With the error code the test does not throw; a path that cannot be examined counts as
    // missing and is reported the same way.
    if (m_strDeviceLibraryFolder.empty() || !std::filesystem::exists(m_strDeviceLibraryFolder, error)) {
        AfxMessageBox("The Protective Device Library does not Exist at\r\n" + m_strDeviceLibraryFolder,
                      MB_OK | MB_ICONSTOP);
        return false;
    }
    return true;
}

void CSelvaneApp::TakeSwitches(const CCommandLineInfo& commandLine)
{
    m_bImportPending = commandLine.importPending;
    m_strImportFile = commandLine.importFile;
    g_bAdjustSettingsMode = commandLine.adjustSettingsMode;
}

void CSelvaneApp::CreateMainFrame(const CStartupServices& services, CSettingsStore& settings)
{
    m_appCommands = services.appCommands;
    // Every window of the program, the study windows and About included, shows the program's icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/128.svg")));
    m_mainFrame = std::make_unique<CMainFrame>(g_bAdjustSettingsMode);
    m_docManager = std::make_unique<CDocManagerEx>(*m_mainFrame, &settings);
    // A hash cut to 32 bits, not the system's thread number, so it can be compared only with a
    // value made the same way.
    m_dwMainThreadId = static_cast<uint32_t>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    // The document manager is asked first, and a command it handles goes no further. The pointer
    // is read when a command arrives, so the manager must exist by then.
    m_mainFrame->SetCommandHandler([this](int id) { return m_docManager->OnCommand(id) || OnAppCommand(id); });
    m_mainFrame->SetCloseQuery([this] { return m_docManager->SaveAllModified(); });
    m_commandRouter = std::make_unique<CCommandRouter>(*this, settings);
    m_commandRouter->StartUpdates();
    // The first new study takes a pending Dravelink import.
    m_docManager->SetNewStudyStep([this](CMainDoc& doc) {
        // The import members are read each time the step runs, not when it is installed, so later
        // changes to them take effect.
        return CDravelinkImport::NewStudy(doc, m_bImportPending, m_strImportFile, m_strDeviceLibraryFolder);
    });
    if (g_bAdjustSettingsMode)
        m_mainFrame->DeleteMainMenu(0);
}

// The program runs only with a study open: the new one, or the one named.
// A study named to be printed is printed and the program ends.
bool CSelvaneApp::ProcessShellCommand(const CCommandLineInfo& commandLine)
{
    using Shell = CCommandLineInfo::ShellCommand;
    if (commandLine.shellCommand == Shell::FilePrint || commandLine.shellCommand == Shell::FilePrintTo) {
        PrintFromCommandLine(commandLine);
        return false;
    }
    // Every shell command other than opening and the two printing ones starts a new study.
    const bool opened = commandLine.shellCommand == Shell::FileOpen
                            ? m_docManager->OpenDocumentFile(commandLine.fileName) != nullptr
                            : m_docManager->OnFileNew() != nullptr;
    // A step that succeeds but leaves no study open also counts as failure.
    return opened && !m_docManager->GetDocuments().empty();
}

void CSelvaneApp::PrintFromCommandLine(const CCommandLineInfo& commandLine)
{
    const CMainDoc* study = m_docManager->OpenDocumentFile(commandLine.fileName);
    // Stays false when the study does not open or does not print, so the caller can tell a
    // finished print from a failed start.
    m_bPrintedFromCommandLine = study && m_commandRouter->PrintStudy(*study, commandLine.printerName);
}

void CSelvaneApp::ShowMainFrame(const CCommandLineInfo& commandLine)
{
    // The window has to be visible before the splash is made, because the splash centres itself
    // over a visible main window and otherwise over the screen.
    if (g_bAdjustSettingsMode)
        m_mainFrame->show();
    else
        m_mainFrame->showMaximized();
    if (commandLine.showSplash) {
        CSplashWnd::EnableSplashScreen(true);
        CSplashWnd::ShowSplashScreen(m_mainFrame.get());
    }
}

bool CSelvaneApp::OnAppCommand(int id)
{
    if (m_appCommands && m_appCommands(id))
        return true;
    // The router can be null: the frame's handler is installed before the router is made, and the
    // destructor removes the router first.
    return m_commandRouter && m_commandRouter->OnCommand(id);
}

void CSelvaneApp::RequestClose()
{
    // The frame is the timer's context, so Qt drops the queued call if the frame is destroyed
    // first. Before a frame exists the request does nothing.
    if (m_mainFrame)
        QTimer::singleShot(0, m_mainFrame.get(), [this] { OnCloseRequest(); });
}

void CSelvaneApp::OnCloseRequest()
{
    if (m_mainFrame && m_docManager->SaveAllModified())
        EndProgram();
}

// The window is hidden first, and closing a hidden window does not end Qt's
// event loop, so the loop is ended here as the user's close ends it. With no
// loop running (start-up driven without one) there is none to end, and an
// exit then would make Qt refuse every later loop.
void CSelvaneApp::EndProgram()
{
    // CreateMainFrame makes the frame and the document manager together, so this one test stands
    // for both.
    if (!m_mainFrame)
        return;
    m_mainFrame->hide();
    m_docManager->CloseAllDocuments();
    m_mainFrame->CloseFrame();
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}
