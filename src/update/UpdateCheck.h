// Looks for updates on the update server and offers each new one to the
// user, and at start-up hands a package the user chose to install later to
// the update loader, or finds out whether the last installation worked. All
// state lives in the settings store; nothing is kept between calls.
#pragma once

#include "platform/SettingsStore.h"
#include "update/UpdateProgram.h"

#include <string>

class CUpdateCheck {
public:
    static constexpr int kNotChecked = 0;       // switched off or not due
    static constexpr int kNothingNew = 100;
    static constexpr int kCloseForUpdate = 101; // the loader runs: the program must close
    static constexpr int kShown = 102;
    static constexpr int kFailed = 103;         // the list was not fetched or not readable

    static constexpr uint32_t kNothingPending = 0xFFFFFFFF;  // "Status" -1
    static constexpr uint32_t kInstallPending = 0;
    static constexpr uint32_t kLoaderStarted = 1;

    // Results of the item dialog that the check acts on.
    static constexpr int kItemDismissed = 104;

    explicit CUpdateCheck(CUpdateProgram program);

    // productCode: the two letters naming this program's list on the server.
    int CheckForUpdates(const std::string& productCode, bool manual);
    // True when it started the loader; the program must then not run.
    bool RunDownloadedUpdate();
    // True when the whole announced answer arrived; a missing page counts as
    // found and empty.
    bool FetchUpdateList(const std::string& server, const std::string& object, std::string& text) const;

    // "assets/U<code><leading number of version>.htm"
    static std::string ListObjectName(const std::string& productCode, const std::string& version);

private:
    bool IsDue(bool manual) const;
    // kShown, kNothingNew, kCloseForUpdate or kFailed for the rows of a list.
    int OfferNewItems(const std::string& rows, bool manual, bool& shown, std::string& readList);
    bool StartPendingPackage();
    void JudgeLastInstallation();
    void SetStatus(uint32_t status);

    CUpdateProgram m_program;
    CSettingsStore m_store;
};
