// The About box: the program's name, version, build and last installed
// update, the computer's memory and disks, its operating system and network,
// and a button that starts the system-information tool when one is set up.
#pragma once

#include <QDialog>

#include <string>

class CPlatformInfo;
class CSelvaneApp;
class CSettingsStore;
class QLabel;
class QPushButton;

class CAboutDlg : public QDialog {
public:
    static constexpr int kTemplateId = 2029;
    static constexpr int kIconId = 1264;
    static constexpr int kVersionTextId = 1033;
    static constexpr int kMemoryTextId = 1034;
    static constexpr int kSystemTextId = 1035;
    static constexpr int kSystemInfoId = 1288;
    static constexpr int kOkId = 1;
    static constexpr const char* kMemoryLabels = "Physical Memory:\nAvailable Pagefile:\nTotal Disk:\nAvailable Disk:";
    // Where an administrator names the system-information tool.
    static constexpr const char* kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSInfo";
    static constexpr const char* kToolValue = "Path";

    CAboutDlg(const CSelvaneApp& app, const CSettingsStore& settings, QWidget* owner = nullptr);

    int DoModal();
    void OnInitDialog();
    void OnSystemInfo();

    // The texts beside the icon and the labels, each as the box shows it.
    static std::string VersionText(const CSelvaneApp& app, const std::string& lastUpdate);
    static std::string MemoryText(const CPlatformInfo& info);
    static std::string SystemText(const CPlatformInfo& info);
    // The installed update's name, empty when none is recorded.
    static std::string ReadLastUpdate(const CSettingsStore& settings);
    // The tool's path when it names an existing file, else empty.
    static std::string FindSystemInfoTool(const CSettingsStore& settings);

private:
    const CSelvaneApp& m_app;
    const CSettingsStore& m_settings;
    QLabel* m_icon;
    QLabel* m_versionText;
    QLabel* m_memoryText;
    QLabel* m_systemText;
    QPushButton* m_btnSystemInfo;
};
