#include "app/AppCommands.h"

#include "framework/Exception.h"
#include "framework/MessageBox.h"
#include "framework/MirrorFile.h"
#include "study/CableMaster.h"
#include "study/DeviceInstance.h"
#include "study/MainDoc.h"
#include "study/SelvanePD.h"
#include "support/SupportAddresses.h"

namespace {

// What the user is told when the manual does not open.
const char* ManualFailureText(CLauncher::Result result)
{
    switch (result) {
    case CLauncher::Result::NotStarted:
    case CLauncher::Result::NoHandler: return "Acrobat Reader not available";
    default: return "Could not open Manual due to unknown error";
    }
}

} // namespace

CAppCommands::CAppCommands(Services services) : m_services(std::move(services)) {}

bool CAppCommands::OnCommand(int id)
{
    if (id >= kFirstHelpId && id <= kLastHelpId) {
        OnHelpTopics();
        return true;
    }
    switch (id) {
    case kFaq: OnHelpTopics(); break;
    case kViewManual: OnViewManual(); break;
    case kTechnicalSupport: OpenWebPage(CSupportAddresses::Read(m_services.settings).page, true); break;
    case kWebSite:
    case kWebSiteButton: OpenWebPage(CSupportAddresses::Read(m_services.settings).site, false); break;
    case kCheckForUpdates: OnCheckForUpdates(); break;
    case kSaveDeviceSettings: OnSaveDeviceSettingsToDravelink(); break;
    case kDiscardDeviceSettings: OnDiscardDeviceSettings(); break;
    default: return false;
    }
    return true;
}

std::optional<CCommandState> CAppCommands::GetCommandState(int id) const
{
    if (id == kCheckForUpdates)
        return CCommandState{!(m_services.isUpdateNotificationDisabled && m_services.isUpdateNotificationDisabled())};
    return std::nullopt;
}

// The questions page is one of the help file's topics: the desktop's help
// viewer opens the file at its contents.
void CAppCommands::OnHelpTopics()
{
    m_services.open(m_services.programFolder + kHelpFile);
}

void CAppCommands::OnViewManual()
{
    const CLauncher::Result result = m_services.open(m_services.programFolder + kManualFile);
    if (result != CLauncher::Result::Opened)
        AfxMessageBox(ManualFailureText(result), MB_OK);
}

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

void CAppCommands::WriteDiscriminationFile(CCableMaster& container) const
{
    CMirrorFile file;
    if (!file.Open(m_services.importFile, CFile::modeCreate | CFile::modeWrite)) {
        AfxMessageBox(kDravelinkFailure, MB_OK);
        return;
    }
    try {
        container.Store(file);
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

void CAppCommands::Call(const std::function<void()>& service) const
{
    if (service)
        service();
}
