// The commands that need no open study: help, the manual, the maker's web
// pages, the update check, and the two ways the adjust-settings mode ends:
// handing the device settings back to Dravelink, or handing back nothing.
// About and Contact are the support commands'.
#pragma once

#include "app/CommandState.h"
#include "platform/Launcher.h"

#include <functional>
#include <optional>
#include <string>

class CCableMaster;
class CMainDoc;
class CSettingsStore;

class CAppCommands {
public:
    // The answer of the update settings dialog that asks for a check now, and
    // the check's answer that asks the program to close for the update.
    static constexpr int kCheckNow = 3;
    static constexpr int kCloseForUpdate = 101;

    static constexpr const char* kDravelinkFailure = "Unable to open Dravelink Discrimination File";

    struct Services {
        std::string dataFolder; // of the help pages and the manual (CInstallLayout); ends in a separator
        std::string importFile;    // the Dravelink discrimination file of the adjust-settings mode
        std::function<CLauncher::Result(const std::string& path)> open = [](const std::string& path) {
            return CLauncher::Open(path);
        };
        std::function<void(const std::string& address, bool withQuery)> openWebPage;
        // Where the web pages are: the settings the contact dialog reads too.
        const CSettingsStore* settings = nullptr;
        // The update settings dialog's answer.
        std::function<int()> runCheckForUpdatesDialog;
        // A check the user asked for; its answer.
        std::function<int()> checkForUpdates;
        std::function<bool()> isUpdateNotificationDisabled;
        // Offers to save the studies and closes the program for the update.
        std::function<void()> closeForUpdate;
        std::function<CMainDoc*()> activeStudy;
        // Hides the program, closes every study without asking and ends.
        std::function<void()> endProgram;
    };

    explicit CAppCommands(Services services);

    // False for a command that is not the application's.
    bool OnCommand(int id);
    std::optional<CCommandState> GetCommandState(int id) const;

    void OnHelpTopics();
    void OnHelpFaq();
    void OnViewManual();
    void OnCheckForUpdates();
    void OnSaveDeviceSettingsToDravelink();
    void OnDiscardDeviceSettings();

    // The container of the study's protective devices, in study order, each
    // record carrying its Dravelink identifier and the device itself.
    static void CollectDeviceSettings(const CMainDoc& study, CCableMaster& container);

private:
    // Replaces the discrimination file only once the container is written
    // whole; a failure leaves the previous file and is told.
    void WriteDiscriminationFile(CCableMaster& container) const;
    void OpenWebPage(const std::string& address, bool withQuery) const;
    void Call(const std::function<void()>& service) const;

    Services m_services;
};
