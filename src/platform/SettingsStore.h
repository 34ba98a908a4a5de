// The program's settings, kept as the registry keeps them: hives of keys with
// typed values. Each hive is a text file (CSettingsText) that every call
// looks at afresh, so what another process or a test wrote is seen at once;
// it is parsed again only when it changed (CHiveFileCache). A change
// reads, edits and replaces the file under a lock, and a failure leaves the
// old file whole. Results carry the registry's numbers so that callers keep
// their rules about "not found" versus any other failure.
#pragma once

#include "platform/SettingsLocations.h"
#include "settings/SettingValue.h"
#include "settings/SettingsHive.h"

#include <functional>
#include <string>
#include <string_view>

class CSettingsStore {
public:
    enum class Hive { User, Machine, Policy };

    static constexpr int kSuccess = 0;
    static constexpr int kNotFound = 2;       // no such key, or no such value
    static constexpr int kAccessDenied = 5;   // the file cannot be read or written; the policy hive is never written
    static constexpr int kWriteFault = 29;    // writing failed for another reason
    static constexpr int kCorrupt = 1009;     // the file does not read as a hive

    explicit CSettingsStore(CSettingsLocations locations);
    // The folders named by the environment (CSettingsLocations::FromEnvironment).
    static CSettingsStore FromEnvironment();

    // A file that does not exist is an empty hive.
    int Load(Hive hive, CSettingsHive& contents) const;
    int KeyExists(Hive hive, std::string_view path) const;
    int ReadValue(Hive hive, std::string_view path, std::string_view name, CSettingValue& value) const;

    // Reads the hive under its lock and hands it to edit; when edit returns
    // kSuccess the hive is written back, else the file stays as it was and
    // edit's result is returned. A hive file that does not read is never
    // overwritten.
    int Change(Hive hive, const std::function<int(CSettingsHive&)>& edit);
    // Creates every missing key on the way.
    int WriteValue(Hive hive, std::string_view path, std::string_view name, CSettingValue value);
    int DeleteValue(Hive hive, std::string_view path, std::string_view name);

    const CSettingsLocations& GetLocations() const { return m_locations; }

private:
    const std::string& FileOf(Hive hive) const;
    static int Save(const std::string& fileName, const CSettingsHive& contents);

    CSettingsLocations m_locations;
};
