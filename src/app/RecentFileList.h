// The studies last opened or saved, newest first, kept in the user's
// profile so the File menu offers them again in the next run.
#pragma once

#include <string>
#include <vector>

class CSettingsStore;

class CRecentFileList {
public:
    static constexpr size_t kSize = 5;

    // Reads the list from the profile; missing or unreadable entries are skipped.
    void Load(const CSettingsStore& store);
    // Writes the whole list; false when the profile could not be written.
    bool Save(CSettingsStore& store) const;

    // Puts the path first, once.
    void Add(std::string path);
    void Remove(size_t index);
    const std::vector<std::string>& GetEntries() const { return m_entries; }

private:
    std::vector<std::string> m_entries;
};
