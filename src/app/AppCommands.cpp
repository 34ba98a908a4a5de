/*
 * Routes command ids to handlers that reach the rest of the program through the functions in
 * Services. Many of these may be left empty, and the command then does less instead of failing.
 * Help and manual commands share one routine that opens a local file and reports failures. Both
 * ways of ending the adjust-settings mode write a container to the import file first and call
 * endProgram afterwards.
 */
#include "app/AppCommands.h"

#include "framework/Exception.h"
#include "framework/MessageBox.h"
#include "framework/MirrorFile.h"
#include "framework/TextEncoding.h"
#include "platform/InstallLayout.h"
#include "study/CableMaster.h"
#include "study/CommandIds.h"
#include "study/DeviceInstance.h"
#include "study/MainDoc.h"
#include "study/SelvanePD.h"
#include "support/SupportAddresses.h"

#include <filesystem>

namespace {

// What the user is told when one of the program's own files does not open.
struct OpenFailureTexts {
    // Each text is the first line of a message; the path follows on the second.
    const char* missing;
    const char* noViewer;
    const char* unknown;

    // Called only for results other than Opened, so the default stands for failures without a text
    // of their own.
    const char* For(CLauncher::Result result) const
    {
        switch (result) {
        case CLauncher::Result::NotFound: return missing;
        case CLauncher::Result::NotStarted:
        case CLauncher::Result::NoHandler: return noViewer;
        default: return unknown;
        }
    }
};

constexpr OpenFailureTexts kHelpFailures{"The help page does not exist at",
                                         "No Web Browser available to show the help page",
                                         "Could not open the help page due to unknown error"};
constexpr OpenFailureTexts kManualFailures{"The Manual does not exist at", "Acrobat Reader not available",
                                           "Could not open Manual due to unknown error"};

// Opens the file with the desktop's viewer; a file that is missing or does
// not open is told with its path. The file is looked for first: the opener
// reports a missing file only where it runs at all.
void OpenDataFile(const std::function<CLauncher::Result(const std::string&)>& open, const std::string& path,
                  const OpenFailureTexts& texts)
{
    // The error code overload keeps a file system error from throwing; such an error, like a
    // folder at that path, counts as not found.
    std::error_code error;
    const CLauncher::Result result =
        std::filesystem::is_regular_file(path, error) ? open(path) : CLauncher::Result::NotFound;
    // Only the copy shown to the user is converted to Windows-1252; the opener gets the path
    // unchanged.
    if (result != CLauncher::Result::Opened)
        AfxMessageBox(std::string(texts.For(result)) + "\r\n" + Utf8ToWindows1252(path), MB_OK);
}

} // namespace

CAppCommands::CAppCommands(Services services) : m_services(std::move(services)) {}

// The help range is tested before the switch, so an id inside it never reaches a case below. The
// result tells whether the id was handled, not whether the command succeeded.
bool CAppCommands::OnCommand(int id)
{
    if (id >= cmd::kFirstHelp && id <= cmd::kLastHelp) {
        OnHelpTopics();
        return true;
    }
    switch (id) {
    case cmd::kFaq: OnHelpFaq(); break;
    case cmd::kViewManual: OnViewManual(); break;
    // The addresses are read anew for each command instead of being kept from start-up.
    case cmd::kTechnicalSupport: OpenWebPage(CSupportAddresses::Read(m_services.settings).page, true); break;
    case cmd::kWebSite:
    case cmd::kWebSiteButton: OpenWebPage(CSupportAddresses::Read(m_services.settings).site, false); break;
    case cmd::kCheckForUpdates: OnCheckForUpdates(); break;
    case cmd::kSaveDeviceSettings: OnSaveDeviceSettingsToDravelink(); break;
    case cmd::kDiscardDeviceSettings: OnDiscardDeviceSettings(); break;
    default: return false;
    }
    return true;
}

// An empty result means that this class has no say about the id. When the query service is not
// set, the update command counts as not disabled.
std::optional<CCommandState> CAppCommands::GetCommandState(int id) const
{
    if (id == cmd::kCheckForUpdates)
        return CCommandState{!(m_services.isUpdateNotificationDisabled && m_services.isUpdateNotificationDisabled())};
    return std::nullopt;
}

// The help is a set of pages for the desktop's browser; the questions page
// is one of them.
void CAppCommands::OnHelpTopics()
{
    const CInstallLayout files(m_services.dataFolder);
    OpenDataFile(m_services.open, files.HelpPage(CInstallLayout::kFirstHelpPage), kHelpFailures);
}

void CAppCommands::OnHelpFaq()
{
    const CInstallLayout files(m_services.dataFolder);
    OpenDataFile(m_services.open, files.HelpPage(CInstallLayout::kQuestionsPage), kHelpFailures);
}

void CAppCommands::OnViewManual()
{
    OpenDataFile(m_services.open, CInstallLayout(m_services.dataFolder).Manual(), kManualFailures);
}

// Two answers act as gates: the check runs only after the dialog returns 3, and the program is
// asked to close only after the check returns 101. Without a dialog service no check runs, even if
// the check itself is set.
void CAppCommands::OnCheckForUpdates()
{
    if (!m_services.runCheckForUpdatesDialog || m_services.runCheckForUpdatesDialog() != kCheckNow)
        return;
    if (m_services.checkForUpdates && m_services.checkForUpdates() == kCloseForUpdate)
        Call(m_services.closeForUpdate);
}

void CAppCommands::CollectDeviceSettings(const CMainDoc& study, CCableMaster& container)
{
    for (const CObArray::Element& item : study.m_items) {
        // The cast gives null for an item that is not a protective device, so a study of device,
        // other item, device yields two records.
        auto device = std::dynamic_pointer_cast<CDeviceInstance>(item);
        if (!device)
            continue;
        auto record = std::make_shared<CSelvanePD>();
        record->m_nId = device->m_nDravelinkId;
        record->m_DeviceInstances.Add(device);
        container.m_Elements.Add(record);
    }
}

// Without an open study nothing is written; the program ends either way.
void CAppCommands::OnSaveDeviceSettingsToDravelink()
{
    // A service that is not set and a study that is not open are treated alike.
    if (CMainDoc* study = m_services.activeStudy ? m_services.activeStudy() : nullptr) {
        CCableMaster container;
        CollectDeviceSettings(*study, container);
        WriteDiscriminationFile(container);
    }
    Call(m_services.endProgram);
}

// Dravelink learns of a close without saving from an empty container.
void CAppCommands::OnDiscardDeviceSettings()
{
    CCableMaster container;
    WriteDiscriminationFile(container);
    Call(m_services.endProgram);
}

// Open, write and close failures all end in the same message, and nothing is returned, so callers
// carry on either way.
void CAppCommands::WriteDiscriminationFile(CCableMaster& container) const
{
    CMirrorFile file;
    if (!file.Open(m_services.importFile, CFile::modeCreate | CFile::modeWrite)) {
        AfxMessageBox(kDravelinkFailure, MB_OK);
        return;
    }
    try {
        container.Store(file);
        // Closing belongs inside the try block, because a file error can still surface there and
        // must lead to Abort as well.
        file.Close();
    } catch (const CException&) {
        file.Abort();
        AfxMessageBox(kDravelinkFailure, MB_OK);
    }
}

void CAppCommands::OpenWebPage(const std::string& address, bool withQuery) const
{
    if (m_services.openWebPage)
        m_services.openWebPage(address, withQuery);
}

// Calling an empty std::function throws, so the test is what makes a service optional.
void CAppCommands::Call(const std::function<void()>& service) const
{
    if (service)
        service();
}
