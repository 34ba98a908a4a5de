/*
 * Checks for updates and carries out a postponed installation, with the settings store as the link
 * between program runs. CheckForUpdates decides whether a check is due, fetches the list page,
 * extracts its rows, offers the newer items and then records the time and the dismissed ids.
 * RunDownloadedUpdate acts on the stored "Status": a pending install starts the loader, and the
 * start after that compares the installed level with the wanted one. Each step writes the status
 * that the next program start will act on.
 */
#include "update/UpdateCheck.h"

#include "framework/MessageBox.h"
#include "framework/TextFormat.h"
#include "platform/ProductSettings.h"
#include "update/UpdateConnection.h"
#include "update/UpdateLoader.h"
#include "update/UpdateNotificationSettings.h"
#include "updatelist/UpdateLevel.h"

#include <cstdio>
#include <filesystem>

namespace {

constexpr const char* kUpdates = "Updates";
constexpr const char* kNotification = "UpdateNotification";
constexpr const char* kLastRunFormat = "%d/%m/%Y %H:%M";
// A list page is a few kilobytes; a server sending more is not our server.
constexpr int64_t kMaxListBytes = 1 << 20;
// Rows text this short cannot hold another row.
constexpr size_t kShortestRow = 60;

enum Frequency : uint32_t { kAtStart = 0, kDaily = 1, kWeekly = 2, kMonthly = 3, kManually = 4 };

// Days to wait after the last run. IsDue settles kAtStart and kManually before calling this, so
// the default serves numbers outside the enum: with 9 stored the wait is 0 days and a check is due
// at each start.
double DaysBetweenChecks(uint32_t frequency)
{
    switch (frequency) {
    case kDaily: return 1;
    case kWeekly: return 7;
    case kMonthly: return 28;
    default: return 0;
    }
}

// "LastRun" is read back in the form it is written in, whatever the user's
// way of writing dates, so that a month-first user is not checked months late.
bool ParseLastRun(const std::string& text, COleDateTime& time)
{
    int day = 0, month = 0, year = 0, hour = 0, minute = 0;
    char end = 0;
    // The final %c catches trailing text: a time ending in "14:30" fills five fields, "14:30x"
    // fills six, and a shorter text fills fewer. Only exactly five is accepted.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d%c", &day, &month, &year, &hour, &minute, &end) != 5)
        return false;
    // sscanf looks at digits, not ranges, so month 13 gets this far and is left for the status
    // test to refuse.
    time = COleDateTime(year, month, day, hour, minute, 0);
    return time.GetStatus() == COleDateTime::valid;
}

// New means a higher patch of the same service pack, or a later service pack without a patch. With
// service pack 2 patch 3 installed, 2/4 and 3/0 are offered but 3/1 is not, until service pack 3
// itself is installed.
bool IsNewLevel(const UpdateLevel& item, const UpdateLevel& installed)
{
    return (item.servicePack == installed.servicePack && item.patch > installed.patch) ||
           (item.servicePack > installed.servicePack && item.patch == 0);
}

} // namespace

CUpdateCheck::CUpdateCheck(CUpdateProgram program)
    : m_program(std::move(program)), m_store(CSettingsStore::FromEnvironment())
{
}

std::string CUpdateCheck::ListObjectName(const std::string& productCode, const std::string& version)
{
    return "assets/U" + productCode + std::to_string(LeadingInteger(version)) + ".htm";
}

bool CUpdateCheck::IsDue(bool manual) const
{
    // A manual check comes before the frequency test, so it works even when the frequency is
    // kManually.
    if (manual)
        return true;
    const CUpdateNotificationSettings settings;
    uint32_t frequency = kAtStart;
    settings.GetUpdateSetting(kNotification, "Frequency", frequency, kAtStart);
    if (frequency == kManually)
        return false;
    if (frequency == kAtStart)
        return true;
    COleDateTime lastRun;
    // A missing or unreadable time makes the check due, so a first run or a damaged value cannot
    // block checking.
    if (!ParseLastRun(ReadProductRegistryString(m_store, kNotification, "LastRun", {}), lastRun))
        return true;
    // m_dt counts days with the time of day as the fraction, so daily means 24 hours: after a run
    // at 100.75 the next is due at 101.75, not at midnight.
    return lastRun.m_dt + DaysBetweenChecks(frequency) <= m_program.now().m_dt;
}

bool CUpdateCheck::FetchUpdateList(const std::string& server, const std::string& object, std::string& text) const
{
    text.clear();
    const auto headers = [](const CUpdateConnection::Answer& answer) { return answer.status == 200; };
    // The piece is appended before the size test, so the text can pass the limit by one piece.
    // Returning false then stops the transfer, which leaves complete false and fails the fetch.
    const auto sink = [&text](const char* data, int64_t size) {
        text.append(data, static_cast<size_t>(size));
        return static_cast<int64_t>(text.size()) <= kMaxListBytes;
    };
    const CUpdateConnection::Answer answer =
        CUpdateConnection::Get(CUpdateConnection::ServerUrl(server, object), false, false, headers, sink);
    if (answer.status == 404) {
        text.clear();
        return true;
    }
    // An answer without a usable length carries -1, which no received count equals, so it fails
    // here even if its body ended normally.
    return answer.status == 200 && answer.complete && answer.contentLength == answer.received;
}

int CUpdateCheck::OfferNewItems(const std::string& rows, bool manual, bool& shown, std::string& readList)
{
    UpdateLevel installed;
    ParseUpdateLevel(ReadProductRegistryString(m_store, kUpdates, "LastUpdate2008", {}), installed);
    size_t position = 0;
    // The first test keeps the unsigned subtraction from wrapping if position lies past the end.
    // With 100 bytes of rows the loop goes on at position 39 (61 left) and ends at 40.
    while (rows.size() > position && rows.size() - position > kShortestRow) {
        UpdateItem item;
        // Nothing else in the loop moves position, so progress depends on this call advancing it.
        // One unreadable row fails the whole list, even after earlier items were shown.
        if (!ParseUpdateItem(rows, position, item, m_program.dateOrder))
            return kFailed;
        const bool read = IsMessageRead(item.id, readList);
        // A manual check shows dismissed downloads again, never dismissed notices.
        const bool considered = (manual && IsExecutableLink(item.link)) || !read;
        UpdateLevel level;
        if (!considered || !ParseUpdateLevel(item.name, level) || !IsNewLevel(level, installed))
            continue;
        shown = true;
        // Without a showItem callback the item counts as shown but not as dismissed, so its id is
        // not recorded.
        const int result = m_program.showItem ? m_program.showItem(item) : IDCANCEL;
        if (result == kCloseForUpdate)
            return kCloseForUpdate;
        // Ids are joined with a trailing comma, "17," and "23," giving "17,23,". Testing read
        // keeps an id from being added twice when a manual check shows a dismissed item again.
        if (result == kItemDismissed && !read)
            readList += std::to_string(item.id) + ",";
    }
    return shown ? kShown : kNothingNew;
}

int CUpdateCheck::CheckForUpdates(const std::string& productCode, bool manual)
{
    // Switched-off notification also blocks a manual check; manual overrides the frequency only.
    if (CUpdateNotificationSettings().IsUpdateNotificationDisabled() || !IsDue(manual))
        return kNotChecked;
    std::string page;
    if (!FetchUpdateList(m_program.server, ListObjectName(productCode, m_program.version), page))
        return kFailed;
    std::string rows;
    if (ExtractUpdateListData(page, rows) < 0)
        return kFailed;
    std::string readList = ReadMessagesRead(m_store);
    bool shown = false;
    const int result = OfferNewItems(rows, manual, shown, readList);
    // Both results leave before "LastRun" is written, so the next start finds a check as due as it
    // was now. Dismissals made in this round are not stored either.
    if (result == kFailed || result == kCloseForUpdate)
        return result;
    WriteProductRegistryString(m_store, kNotification, "LastRun", m_program.now().Format(kLastRunFormat));
    WriteMessagesRead(m_store, readList);
    if (manual && !shown)
        MessageBoxWithCaption("No new update is available", "Check for Updates", MB_OK | MB_ICONINFORMATION);
    return result;
}

void CUpdateCheck::SetStatus(uint32_t status)
{
    WriteProductRegistryValue(m_store, kUpdates, "Status", status);
}

bool CUpdateCheck::StartPendingPackage()
{
    const std::string package = ReadProductRegistryString(m_store, kUpdates, "PatchLocation", {});
    std::error_code error;
    // The overload taking an error code reports a path it cannot examine as false instead of
    // throwing.
    if (package.empty() || !std::filesystem::is_regular_file(package, error)) {
        AfxMessageBox("Unable to apply update - Patch file has been deleted");
        // Clearing the status keeps the next start from trying the same package and showing the
        // message again.
        SetStatus(kNothingPending);
        return false;
    }
    const std::string digest = ReadProductRegistryString(m_store, kUpdates, "PatchDigest", {});
    if (!CUpdateLoader::IsPackageUnchanged(package, digest)) {
        AfxMessageBox(CUpdateLoader::kChangedPackageMessage);
        SetStatus(kNothingPending);
        return false;
    }
    const int failure = CUpdateLoader::Start(m_program, package);
    // The status stays kInstallPending here, unlike in the two cases above, so the next start
    // tries again.
    if (failure != 0) {
        AfxMessageBox(Format("Unable to apply update (%d)", failure));
        return false;
    }
    SetStatus(kLoaderStarted);
    return true;
}

// Runs at the first start after the loader was launched. An installed level equal to or above the
// wanted one counts as success and needs no message.
void CUpdateCheck::JudgeLastInstallation()
{
    UpdateLevel installed;
    UpdateLevel wanted;
    const bool known = ParseUpdateLevel(ReadProductRegistryString(m_store, kUpdates, "LastUpdate2008", {}), installed);
    if (!known || !ParseUpdateLevel(ReadProductRegistryString(m_store, kUpdates, "PatchName", {}), wanted)) {
        AfxMessageBox("Unable to determine if update has been successfully applied");
        SetStatus(kNothingPending);
        return;
    }
    if (installed >= wanted) {
        SetStatus(kNothingPending);
        return;
    }
    const int answer = AfxMessageBox(
        "Update has been cancelled or failed to install\r\nDo you want to try again when you next start the program?",
        MB_YESNO);
    // Yes returns to kInstallPending, so the next start goes through StartPendingPackage and its
    // file and digest tests again.
    SetStatus(answer == IDYES ? kInstallPending : kNothingPending);
}

bool CUpdateCheck::RunDownloadedUpdate()
{
    switch (ReadProductRegistryValue(m_store, kUpdates, "Status", kNothingPending)) {
    case kInstallPending: return StartPendingPackage();
    case kLoaderStarted: JudgeLastInstallation(); return false;
    default: return false;
    }
}
