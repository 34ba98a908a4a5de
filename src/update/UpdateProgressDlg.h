// Shows one new item of the update list. A downloadable item can be fetched
// here, with progress and the time left, and then installed now (the program
// closes and the update loader takes over), at the next start, or not at
// all. Nothing downloaded reaches the loader without the user choosing to
// install it, and only when the whole announced package arrived over a
// checked connection.
#pragma once

#include "update/UpdateProgram.h"
#include "updatelist/UpdateLevel.h"

#include <QDialog>

#include <chrono>
#include <cstdint>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

class CUpdateProgressDlg : public QDialog {
public:
    static constexpr int kTemplateId = 427;
    static constexpr int IDC_MESSAGE = 1335;
    static constexpr int IDC_BUTTON1 = 1336;  // left, default
    static constexpr int IDC_BUTTON2 = 1337;
    static constexpr int IDC_BUTTON3 = 1338;
    static constexpr int IDC_PROGRESS = 1340;
    static constexpr int IDC_ANIMATION = 1341;
    static constexpr int IDC_TIME_LEFT = 1342;
    static constexpr int IDC_HEADING = 1343;

    static constexpr int kDismissed = 104;
    static constexpr int kLoaderStarted = 101;

    enum State { kNotShown = 0, kItem = 1, kDownloading = 2, kReadyToInstall = 3, kError = 9 };

    CUpdateProgressDlg(QWidget* parent, CUpdateProgram program);

    // The caller sets m_pItem first.
    int DoModal();
    void OnInitDialog();
    void SetState(int state);
    // Colours the characters first to end (-1: the end of the text).
    void SetTextStyle(int red, int green, int blue, bool bold, int first, int end);
    void OnButton1();
    void OnButton2();
    void OnButton3();
    void reject() override;

    bool DownloadUpdatePackage();
    bool PrepareUpdatesFolder();
    static std::string TimeLeftText(int64_t seconds);
    // The seconds still to wait at the rate so far; 0 before anything arrived.
    static int64_t SecondsLeft(int64_t expected, int64_t received, int64_t elapsedSeconds);

    const UpdateItem* m_pItem = nullptr;
    std::string m_strHeading;
    std::string m_strUpdatesFolder;
    int m_nState = kNotShown;
    bool m_bContinue = true;
    std::string m_strError;
    UpdateLink m_link;

    QLabel* m_staticHeading;
    QTextEdit* m_richMessage;
    QLabel* m_staticTimeLeft;
    QProgressBar* m_progress;
    QProgressBar* m_animation;
    QPushButton* m_button1;
    QPushButton* m_button2;
    QPushButton* m_button3;

private:
    void ShowMessage(const std::string& text);
    void ShowItemMessage();
    void ShowInstallMessage();
    void ShowButtons(const char* first, const char* second, const char* third);
    void ShowDownloadControls(bool shown);
    void StartDownload();
    std::string PackagePath() const;
    // False, after telling the user, when the file is no longer what arrived.
    bool IsPackageAsDownloaded() const;
    void RecordPackage();
    void ShowProgress(int64_t expected, int64_t received, std::chrono::steady_clock::time_point start,
                      int& shownPercent);

    CUpdateProgram m_program;
    // Of the bytes as they arrived, not of the file they were written to.
    std::string m_strPackageDigest;
    int64_t m_nPackageSize = -1;
};
