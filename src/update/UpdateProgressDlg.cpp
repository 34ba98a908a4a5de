#include "update/UpdateProgressDlg.h"

#include "dialogs/DialogRunner.h"
#include "framework/MessageBox.h"
#include "framework/StringUtil.h"
#include "framework/TextFormat.h"
#include "platform/ProductSettings.h"
#include "platform/SettingsStore.h"
#include "update/UpdateCheck.h"
#include "update/UpdateConnection.h"
#include "update/UpdateLoader.h"
#include "views/QtText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace {

constexpr const char* kProduct = "Selvane";
constexpr const char* kRelease = "2008";
constexpr const char* kAdvice = " You can change when %s checks for updates or do a check by selecting the "
                                "'Check for Updates...' option on the Support menu.";

template <class T>
T* WithId(T* control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}

// The rich edit counts a line break as one character, as Qt's document does.
std::string WithQtBreaks(const std::string& text)
{
    return ReplaceAll(text, "\r\n", "\n");
}

int Length(const std::string& text)
{
    return static_cast<int>(WithQtBreaks(text).size());
}

// A name the server chose for a file in our folder: nothing that could name
// another folder, a hidden file or an option.
bool IsPlainFileName(const std::string& name)
{
    if (name.empty() || name.front() == '.' || name.front() == '-')
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
            return false;
    return true;
}

// An open file, closed when it goes; it is never a link followed elsewhere.
class PackageFile {
public:
    explicit PackageFile(const std::string& path)
        : m_descriptor(open(path.c_str(), O_CREAT | O_TRUNC | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0644))
    {
    }
    ~PackageFile()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }
    PackageFile(const PackageFile&) = delete;
    PackageFile& operator=(const PackageFile&) = delete;

    bool IsOpen() const { return m_descriptor >= 0; }
    bool Write(const char* data, int64_t size)
    {
        while (size > 0) {
            const ssize_t written = write(m_descriptor, data, static_cast<size_t>(size));
            if (written <= 0)
                return false;
            data += written;
            size -= written;
        }
        return true;
    }
    bool Close()
    {
        const int result = close(std::exchange(m_descriptor, -1));
        return result == 0;
    }

private:
    int m_descriptor;
};

} // namespace

CUpdateProgressDlg::CUpdateProgressDlg(QWidget* parent, CUpdateProgram program)
    : QDialog(parent), m_staticHeading(WithId(NewPlainLabel(), IDC_HEADING)),
      m_richMessage(WithId(new QTextEdit, IDC_MESSAGE)), m_staticTimeLeft(WithId(NewPlainLabel(), IDC_TIME_LEFT)),
      m_progress(WithId(new QProgressBar, IDC_PROGRESS)), m_animation(WithId(new QProgressBar, IDC_ANIMATION)),
      m_button1(WithId(new QPushButton, IDC_BUTTON1)), m_button2(WithId(new QPushButton, IDC_BUTTON2)),
      m_button3(WithId(new QPushButton, IDC_BUTTON3)), m_program(std::move(program))
{
    m_richMessage->setReadOnly(true);
    m_richMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_progress->setRange(0, 100);
    m_animation->setRange(0, 0);  // a busy bar moves without end
    m_animation->setTextVisible(false);
    m_button1->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_animation);
    layout->addWidget(m_staticHeading);
    layout->addWidget(m_progress);
    layout->addWidget(m_richMessage);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_staticTimeLeft);
    buttons->addWidget(m_button1);
    buttons->addStretch();
    buttons->addWidget(m_button2);
    buttons->addWidget(m_button3);
    layout->addLayout(buttons);
    for (QWidget* control : std::initializer_list<QWidget*>{m_animation, m_staticHeading, m_progress, m_staticTimeLeft})
        control->hide();
    resize(480, 300);
    connect(m_button1, &QPushButton::clicked, this, [this] { OnButton1(); });
    connect(m_button2, &QPushButton::clicked, this, [this] { OnButton2(); });
    connect(m_button3, &QPushButton::clicked, this, [this] { OnButton3(); });
}

int CUpdateProgressDlg::DoModal()
{
    OnInitDialog();
    return RunModalDialog(*this);
}

void CUpdateProgressDlg::OnInitDialog()
{
    m_strHeading = Format("%s for %s %s", m_pItem->name.c_str(), kProduct, kRelease);
    SplitUpdateLink(m_pItem->link, m_link);
    SetState(kItem);
}

void CUpdateProgressDlg::ShowButtons(const char* first, const char* second, const char* third)
{
    const std::pair<QPushButton*, const char*> buttons[] = {{m_button1, first}, {m_button2, second}, {m_button3, third}};
    for (const auto& [button, caption] : buttons) {
        button->setVisible(caption != nullptr);
        if (caption)
            button->setText(caption);
    }
}

void CUpdateProgressDlg::ShowDownloadControls(bool shown)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_animation, m_staticHeading, m_progress, m_staticTimeLeft})
        control->setVisible(shown);
    m_richMessage->setVisible(!shown);
}

void CUpdateProgressDlg::SetState(int state)
{
    if (state == m_nState)
        return;
    const bool executable = IsExecutableLink(m_pItem->link);
    switch (state) {
    case kItem:
        setWindowTitle(ToQString(Format(executable ? "Update is available for %s %s" : "Information for %s %s",
                                        kProduct, kRelease)));
        ShowDownloadControls(false);
        ShowItemMessage();
        ShowButtons("Dismiss", "Remind me later",
                    m_pItem->link.size() < 4 ? nullptr : executable ? "Download Now" : "More Info");
        break;
    case kDownloading:
        setWindowTitle("Download in progress...");
        ShowDownloadControls(true);
        m_staticHeading->setText(ToQString(m_strHeading));
        m_progress->setValue(0);
        m_staticTimeLeft->clear();
        ShowButtons(nullptr, nullptr, "Cancel");
        break;
    case kReadyToInstall:
        setWindowTitle("Ready to install update");
        ShowDownloadControls(false);
        ShowInstallMessage();
        ShowButtons("Cancel", "Install Later", "Install Now");
        break;
    case kError:
        setWindowTitle("Error");
        ShowDownloadControls(false);
        ShowMessage(m_strError);
        SetTextStyle(255, 0, 0, true, 0, -1);
        ShowButtons(nullptr, nullptr, "OK");
        break;
    default: return;
    }
    QCoreApplication::processEvents();
    m_nState = state;
}

void CUpdateProgressDlg::ShowMessage(const std::string& text)
{
    m_richMessage->setPlainText(ToQString(WithQtBreaks(text)));
}

void CUpdateProgressDlg::ShowItemMessage()
{
    const std::string firstLine = m_strHeading + " (" + m_pItem->date.Format("%d/%m/%y") + ")";
    ShowMessage(firstLine + "\r\n" + m_pItem->text);
    SetTextStyle(255, 0, 0, true, 0, Length(firstLine));
    const size_t textBreak = m_pItem->text.find("\r\n");
    const int blueEnd = textBreak == std::string::npos ? -1 : Length(firstLine) + 1 + static_cast<int>(textBreak);
    SetTextStyle(0, 0, 255, false, Length(firstLine), blueEnd);
}

void CUpdateProgressDlg::ShowInstallMessage()
{
    const std::string downloaded = Format("%s has been successfully downloaded to \r\n%s/%s", m_strHeading.c_str(),
                                          m_strUpdatesFolder.c_str(), m_link.file.c_str());
    const std::string message = Format(
        "%s\r\n\r\nIf you Cancel, the downloaded update will be deleted\r\n\r\nIf you Install Later, the update will "
        "be installed next time you start %s\r\n\r\nIf you Install Now, you will be asked to save any changes to "
        "open projects, %s will close and the update will be installed",
        downloaded.c_str(), kProduct, kProduct);
    ShowMessage(message);
    SetTextStyle(255, 0, 0, true, 0, Length(m_strHeading));
    SetTextStyle(0, 0, 255, false, Length(m_strHeading), Length(downloaded));
    SetTextStyle(0, 0, 0, false, Length(downloaded), -1);
    const std::string shown = WithQtBreaks(message);
    for (const char* word : {"Cancel", "Install Later", "Install Now"}) {
        const size_t at = shown.find(word);
        if (at != std::string::npos)
            SetTextStyle(0, 0, 0, true, static_cast<int>(at), static_cast<int>(at + std::strlen(word)));
    }
}

void CUpdateProgressDlg::SetTextStyle(int red, int green, int blue, bool bold, int first, int end)
{
    QTextCharFormat format;
    format.setForeground(QColor(red, green, blue));
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    QTextCursor cursor(m_richMessage->document());
    const int last = m_richMessage->document()->characterCount() - 1;
    cursor.setPosition(std::clamp(first, 0, last));
    cursor.setPosition(end < 0 ? last : std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
}

std::string CUpdateProgressDlg::PackagePath() const
{
    return m_strUpdatesFolder + "/" + m_link.file;
}

void CUpdateProgressDlg::RecordPackage()
{
    CSettingsStore store = CSettingsStore::FromEnvironment();
    WriteProductRegistryString(store, "Updates", "PatchLocation", PackagePath());
    WriteProductRegistryString(store, "Updates", "PatchName", m_pItem->name);
    WriteProductRegistryString(store, "Updates", "PatchDigest", m_strPackageDigest);
}

bool CUpdateProgressDlg::IsPackageAsDownloaded() const
{
    if (CUpdateLoader::IsPackageUnchanged(PackagePath(), m_strPackageDigest, m_nPackageSize))
        return true;
    AfxMessageBox(CUpdateLoader::kChangedPackageMessage);
    return false;
}

void CUpdateProgressDlg::OnButton1()
{
    if (m_nState == kItem) {
        done(kDismissed);
    } else if (m_nState == kReadyToInstall) {
        if (AfxMessageBox("Are you sure that you want to delete the downloaded update?", MB_YESNO | MB_ICONQUESTION) !=
            IDYES)
            return;
        std::error_code error;
        std::filesystem::remove(PackagePath(), error);
        done(Rejected);
    }
}

void CUpdateProgressDlg::OnButton2()
{
    if (m_nState == kItem) {
        done(Rejected);
    } else if (m_nState == kReadyToInstall) {
        if (!IsPackageAsDownloaded()) {
            done(Rejected);
            return;
        }
        RecordPackage();
        CSettingsStore store = CSettingsStore::FromEnvironment();
        WriteProductRegistryValue(store, "Updates", "Status", CUpdateCheck::kInstallPending);
        done(Rejected);
    }
}

void CUpdateProgressDlg::OnButton3()
{
    switch (m_nState) {
    case kItem:
        if (!IsExecutableLink(m_pItem->link)) {
            // Only a web page is opened from a server's link, never a local file or program.
            if (m_program.openWebPage && CUpdateConnection::SafeLinkUrl(m_pItem->link).isValid())
                m_program.openWebPage(m_pItem->link, true);
            return;
        }
        StartDownload();
        return;
    case kDownloading: m_bContinue = false; return;
    case kReadyToInstall: {
        if (!IsPackageAsDownloaded()) {
            done(Rejected);
            return;
        }
        RecordPackage();
        const int failure = CUpdateLoader::Start(m_program, PackagePath());
        if (failure != 0) {
            AfxMessageBox(Format("Unable to apply update (%d)", failure));
            done(Rejected);
            return;
        }
        CSettingsStore store = CSettingsStore::FromEnvironment();
        WriteProductRegistryValue(store, "Updates", "Status", CUpdateCheck::kLoaderStarted);
        done(kLoaderStarted);
        return;
    }
    case kError: done(Rejected); return;
    default: return;
    }
}

void CUpdateProgressDlg::StartDownload()
{
    if (!PrepareUpdatesFolder()) {
        m_strError = Format(("An error occurred whilst attempting to download %s.\r\n\r\nPlease ensure that you have "
                             "permission to download to folder %s before checking for updates again." +
                             std::string(kAdvice))
                                .c_str(),
                            m_strHeading.c_str(), m_strUpdatesFolder.c_str(), kProduct);
        SetState(kError);
        return;
    }
    SetState(kDownloading);
    if (DownloadUpdatePackage()) {
        SetState(kReadyToInstall);
        return;
    }
    if (!m_bContinue) {
        done(Rejected);
        return;
    }
    m_strError = Format(("An error occurred whilst attempting to download %s.\r\n\r\nPlease ensure that you have a "
                         "connection to internet before checking for updates again." +
                         std::string(kAdvice))
                            .c_str(),
                        m_strHeading.c_str(), kProduct);
    SetState(kError);
}

void CUpdateProgressDlg::reject()
{
    // The download runs inside a button's handler: closing now would leave
    // it running behind a closed dialog, so it is cancelled like the button.
    if (m_nState == kDownloading) {
        m_bContinue = false;
        return;
    }
    QDialog::reject();
}

bool CUpdateProgressDlg::PrepareUpdatesFolder()
{
    m_strUpdatesFolder = CUpdateLoader::UpdatesFolder(m_program.programFolder);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(m_strUpdatesFolder, error)) &&
        !std::filesystem::create_directory(m_strUpdatesFolder, error))
        return false;
    // A plain folder of ours that we may write in; a link could lead anywhere.
    return std::filesystem::is_directory(std::filesystem::symlink_status(m_strUpdatesFolder, error)) &&
           access(m_strUpdatesFolder.c_str(), W_OK | X_OK) == 0;
}

int64_t CUpdateProgressDlg::SecondsLeft(int64_t expected, int64_t received, int64_t elapsedSeconds)
{
    if (received <= 0)
        return 0;
    // In 128 bits, so a large package cannot overflow the product.
    return static_cast<int64_t>(static_cast<__int128>(expected - received) * elapsedSeconds / received);
}

std::string CUpdateProgressDlg::TimeLeftText(int64_t seconds)
{
    if (seconds < 60)
        return Format("%lld seconds remaining", static_cast<long long>(seconds));
    if (seconds < 3600)
        return Format("%lld minutes remaining", static_cast<long long>(seconds / 60));
    return Format("%lld hours, %lld minutes remaining", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds % 3600 / 60));
}

void CUpdateProgressDlg::ShowProgress(int64_t expected, int64_t received, std::chrono::steady_clock::time_point start,
                                      int& shownPercent)
{
    const int percent = expected > 0 ? static_cast<int>(received * 100 / expected) : 100;
    if (percent == shownPercent)
        return;
    shownPercent = percent;
    m_progress->setValue(percent);
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    m_staticTimeLeft->setText(ToQString(TimeLeftText(SecondsLeft(expected, received, elapsed.count()))));
}

bool CUpdateProgressDlg::DownloadUpdatePackage()
{
    const QUrl url = CUpdateConnection::SafeLinkUrl(m_pItem->link);
    if (!url.isValid() || !IsPlainFileName(m_link.file))
        return false;
    const std::string path = PackagePath();
    bool written = false;
    bool announced = false;
    CUpdateConnection::Answer answer;
    {
        PackageFile file(path);
        if (!file.IsOpen())
            return false;
        const auto start = std::chrono::steady_clock::now();
        int shownPercent = -1;
        int64_t expected = -1;
        int64_t received = 0;
        QCryptographicHash digest(QCryptographicHash::Sha256);
        bool writeFailed = false;
        const auto headers = [&](const CUpdateConnection::Answer& head) {
            announced = head.status == 200 && head.contentType == "application/octet-stream" && head.contentLength >= 0;
            expected = head.contentLength;
            return announced && m_bContinue;
        };
        const auto sink = [&](const char* data, int64_t size) {
            received += size;
            // More than announced is not the package that was announced.
            if (!m_bContinue || received > expected || !file.Write(data, size)) {
                writeFailed = m_bContinue;
                return false;
            }
            digest.addData(QByteArrayView(data, static_cast<qsizetype>(size)));
            ShowProgress(expected, received, start, shownPercent);
            return true;
        };
        answer = CUpdateConnection::Get(url, true, true, headers, sink);
        written = file.Close() && !writeFailed;
        m_strPackageDigest = digest.result().toHex().toStdString();
        m_nPackageSize = received;
    }
    if (written && announced && answer.complete && answer.received == answer.contentLength)
        return true;
    std::error_code error;
    std::filesystem::remove(path, error);
    return false;
}
