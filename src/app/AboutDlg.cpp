/*
 * Builds a modal box whose texts come from static functions that need only the application's
 * values, the platform information or the settings store, so they work without a window. The
 * constructor lays out empty labels and then calls OnInitDialog, which fills them. Settings are
 * read through one helper that turns a failed read into an empty string, and the callers take
 * empty to mean "none". The system-information tool is looked up once to enable its button and
 * again when the button is clicked.
 */
#include "app/AboutDlg.h"

#include "app/SelvaneApp.h"
#include "dialogs/ControlId.h"
#include "dialogs/DialogRunner.h"
#include "framework/StringUtil.h"
#include "framework/TextFormat.h"
#include "platform/SettingsStore.h"
#include "views/QtText.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyle>


namespace {

constexpr int32_t kPlatformWindows9x = 1;
constexpr int32_t kPlatformWindowsNt = 2;
constexpr uint16_t kSuitePersonal = 0x0200;
constexpr uint16_t kProductServer = 3;
constexpr uint16_t kProductDomainController = 2;
constexpr uint16_t kProductWorkstation = 1;
constexpr size_t kShortestUpdateName = 6;
constexpr double kMegabytesShownAsGigabytes = 1000.0;

std::string DiskText(double megabytes)
{
    return megabytes >= kMegabytesShownAsGigabytes ? Format("%.01lfGB", megabytes * 0.001)
                                                   : Format("%.01lfMB", megabytes);
}

// A product type that is neither server nor domain controller, workstation included, gets the last
// name.
const char* ServerOrDesktop(uint16_t productType, const char* server, const char* controller, const char* other)
{
    if (productType == kProductServer)
        return server;
    return productType == kProductDomainController ? controller : other;
}

// The tests run from the specific to the general. Versions 5.0 and 5.1 must return before the test
// for major version 5 alone, which would otherwise give them the 2003 names.
const char* NtName(const CPlatformInfo& info)
{
    // The mask can hold several bits at once, so the one bit is tested instead of the whole value:
    // 0x0300 counts as personal too.
    const bool personal = (info.m_wSuiteMask & kSuitePersonal) != 0;
    if (info.m_nMajorVersion <= 4)
        return "Windows NT";
    // The workstation is picked out here because ServerOrDesktop has no separate name for it; an
    // unknown product type falls through to plain "Windows 2000".
    if (info.m_nMajorVersion == 5 && info.m_nMinorVersion == 0)
        return info.m_wProductType == kProductWorkstation
                   ? "Windows 2000 Professional"
                   : ServerOrDesktop(info.m_wProductType, "Windows Server 2000", "Windows Server 2000 (DC)",
                                     "Windows 2000");
    if (info.m_nMajorVersion == 5 && info.m_nMinorVersion == 1)
        return personal ? "Windows XP Home" : "Windows XP Professional";
    if (info.m_nMajorVersion == 5)
        return ServerOrDesktop(info.m_wProductType, "Windows Server 2003", "Windows Server 2003 (DC)", "Windows 2003");
    // What remains has a major version above 5.
    if (info.m_wProductType == kProductServer)
        return "Windows Server Vista";
    return personal ? "Windows Vista Home" : "Windows Vista";
}

// Only the minor version decides between the families: 0 gives "95", 10 gives "98" and 90 gives
// "Me". A value from 10 to 89, or above 99, is treated as a 98, where the service pack letter then
// tells the second edition.
std::string Windows9xName(const CPlatformInfo& info)
{
    if (info.m_nMinorVersion < 10)
        return "95";
    if (info.m_nMinorVersion >= 90 && info.m_nMinorVersion <= 99)
        return "Me";
    // Trimming and upper-casing let a stored " b" match "B".
    const std::string servicePack = ToUpperAscii(Trim(info.m_strServicePack));
    return servicePack == "A" || servicePack == "B" ? "98SE" : "98";
}

// Each form ends in a line break, because SystemText appends the network line directly. A platform
// id that is neither of the two Windows values is shown as Linux.
std::string OperatingSystemLines(const CPlatformInfo& info)
{
    switch (info.m_nPlatformId) {
    case kPlatformWindowsNt:
        return Format("%s %s\nVersion %d.%d.%d\n", NtName(info), info.m_strServicePack.c_str(), info.m_nMajorVersion,
                      info.m_nMinorVersion, info.m_nBuildNumber);
    case kPlatformWindows9x:
        return Format("Windows %s\nVersion %d.%d.%d\n", Windows9xName(info).c_str(), info.m_nMajorVersion,
                      info.m_nMinorVersion, info.m_nBuildNumber);
    default:
        return Format("Linux\nVersion %d.%d.%d\n", info.m_nMajorVersion, info.m_nMinorVersion, info.m_nBuildNumber);
    }
}

// A failed read and a value of another type both give an empty string, so callers cannot tell them
// apart and need not try.
std::string ReadMachineString(const CSettingsStore& settings, const char* key, const char* name)
{
    CSettingValue value = CSettingValue::String({});
    return settings.ReadValue(CSettingsStore::Hive::Machine, key, name, value) == CSettingsStore::kSuccess &&
                   value.IsString()
               ? value.GetString()
               : std::string();
}

QLabel* AddText(QGridLayout& grid, int id, int row, int column)
{
    auto* label = CControlId::Set(NewPlainLabel(), id);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid.addWidget(label, row, column, Qt::AlignTop | Qt::AlignLeft);
    return label;
}

} // namespace

// The box keeps references to both arguments, so they must outlive it. The widgets pass to Qt's
// parent ownership through the layout and are deleted with the dialog.
CAboutDlg::CAboutDlg(const CSelvaneApp& app, const CSettingsStore& settings, QWidget* owner)
    : QDialog(owner), m_app(app), m_settings(settings)
{
    auto* grid = new QGridLayout(this);
    m_icon = CControlId::Set(NewPlainLabel(), kIconId);
    grid->addWidget(m_icon, 0, 0, Qt::AlignTop);
    m_versionText = AddText(*grid, kVersionTextId, 0, 1);
    // The four captions are one label with line breaks, so MemoryText must give exactly four lines
    // in the same order or values would stand beside the wrong caption.
    grid->addWidget(NewPlainLabel(QString::fromLatin1(kMemoryLabels)), 1, 0, Qt::AlignTop);
    m_memoryText = AddText(*grid, kMemoryTextId, 1, 1);
    m_systemText = AddText(*grid, kSystemTextId, 2, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    CControlId::Set(buttons->button(QDialogButtonBox::Ok), kOkId);
    // A button with the action role does not emit accepted, so the box stays open when it is
    // clicked.
    m_btnSystemInfo = CControlId::Set(buttons->addButton(QStringLiteral("System Info..."),
                                                         QDialogButtonBox::ActionRole), kSystemInfoId);
    grid->addWidget(buttons, 3, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_btnSystemInfo, &QPushButton::clicked, this, [this] { OnSystemInfo(); });
    // This must come last: it writes to the labels and the button created above.
    OnInitDialog();
}

int CAboutDlg::DoModal()
{
    return RunModalDialog(*this);
}

void CAboutDlg::OnInitDialog()
{
    const QIcon icon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                           : QApplication::windowIcon();
    m_icon->setPixmap(icon.pixmap(32, 32));
    setWindowTitle(ToQString("About " + m_app.m_strProductName));
    m_versionText->setText(ToQString(VersionText(m_app, ReadLastUpdate(m_settings))));
    m_memoryText->setText(ToQString(MemoryText(m_app.m_platformInfo)));
    m_systemText->setText(ToQString(SystemText(m_app.m_platformInfo)));
    m_btnSystemInfo->setEnabled(!FindSystemInfoTool(m_settings).empty());
}

// The tool may have gone since the box opened; then nothing starts.
void CAboutDlg::OnSystemInfo()
{
    const std::string tool = FindSystemInfoTool(m_settings);
    if (!tool.empty())
        QProcess::startDetached(QString::fromStdString(tool), {});
}

// An update name shorter than six characters is treated as none: "KB123" is left out, while
// "KB1234" appears in brackets. With version "5.1" and build 12 the second line begins "Version
// 5.1.12".
std::string CAboutDlg::VersionText(const CSelvaneApp& app, const std::string& lastUpdate)
{
    const char* name = app.m_strProductName.c_str();
    const char* version = app.m_strProductVersion.c_str();
    const auto build = static_cast<unsigned>(app.m_nPrivateBuild);
    if (lastUpdate.size() >= kShortestUpdateName)
        return Format("%s\nVersion %s.%u (%s)\n%s", name, version, build, lastUpdate.c_str(),
                      app.m_strLegalCopyright.c_str());
    return Format("%s\nVersion %s.%u\n%s", name, version, build, app.m_strLegalCopyright.c_str());
}

std::string CAboutDlg::MemoryText(const CPlatformInfo& info)
{
    return Format("%.01lfMB\n%.01lfMB\n%s\n%s", info.m_dPhysicalMemory, info.m_dAvailablePageFile,
                  DiskText(info.m_dTotalDisk).c_str(), DiskText(info.m_dAvailableDisk).c_str());
}

// Only the lowest bit of the network value counts: 1 and 3 read as detected, 0 and 2 as not.
std::string CAboutDlg::SystemText(const CPlatformInfo& info)
{
    return OperatingSystemLines(info) + ((info.m_nNetwork & 1) ? "Network Detected" : "No Network Detected");
}

std::string CAboutDlg::ReadLastUpdate(const CSettingsStore& settings)
{
    return ReadMachineString(settings, "SOFTWARE\\Zelmar\\Selvane\\Updates", "LastUpdate2008");
}

// A path that names a folder or nothing at all gives the same empty result as an unset value.
std::string CAboutDlg::FindSystemInfoTool(const CSettingsStore& settings)
{
    const std::string path = ReadMachineString(settings, kToolKey, kToolValue);
    return !path.empty() && QFileInfo(QString::fromStdString(path)).isFile() ? path : std::string();
}
