/*
 * Keeps the list of recent studies in memory and copies it to and from the values File1 to File5
 * of the user's settings. Add and Remove change only the memory; Save must follow for the next run
 * to see it.
 */
#include "app/RecentFileList.h"

#include "platform/SettingsStore.h"

#include <algorithm>

namespace {

constexpr const char* kSection = "Software\\Zelmar\\SELVANE\\Recent File List";

std::string EntryName(size_t index)
{
    return "File" + std::to_string(index + 1);
}

} // namespace

void CRecentFileList::Load(const CSettingsStore& store)
{
    m_entries.clear();
    for (size_t i = 0; i < kSize; ++i) {
        CSettingValue value = CSettingValue::String({});
        // Skipped entries leave no gap: with File1 missing, File2 becomes the newest. Of
        // duplicates the first, and so the newest, is kept.
        if (store.ReadValue(CSettingsStore::Hive::User, kSection, EntryName(i), value) == CSettingsStore::kSuccess &&
            value.IsString() && !value.GetString().empty() &&
            std::find(m_entries.begin(), m_entries.end(), value.GetString()) == m_entries.end())
            m_entries.push_back(value.GetString());
    }
}

bool CRecentFileList::Save(CSettingsStore& store) const
{
    return store.Change(CSettingsStore::Hive::User, [this](CSettingsHive& hive) {
        hive.CreateKey(kSection);
        for (size_t i = 0; i < kSize; ++i) {
            if (i < m_entries.size())
                hive.SetValue(kSection, EntryName(i), CSettingValue::String(m_entries[i]));
            else
                hive.DeleteValue(kSection, EntryName(i));
        }
        return CSettingsStore::kSuccess;
    }) == CSettingsStore::kSuccess;
}

void CRecentFileList::Add(std::string path)
{
    // The old place is erased before the path is moved from, since the comparison needs its text.
    std::erase(m_entries, path);
    m_entries.insert(m_entries.begin(), std::move(path));
    if (m_entries.size() > kSize)
        m_entries.resize(kSize);
}

void CRecentFileList::Remove(size_t index)
{
    if (index < m_entries.size())
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
}
