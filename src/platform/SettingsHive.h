// The keys of one hive of the settings store, held in memory while one
// operation reads or changes it. A key is a path of names joined by
// backslashes; names of keys and values match without regard to ASCII case
// and keep the case they were first written with, as registry names do.
#pragma once

#include "platform/SettingValue.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CSettingsHive {
public:
    struct NamedValue {
        std::string name;  // empty for the key's default value
        CSettingValue value;
    };
    struct Key {
        std::string path;  // "" is the root
        std::vector<NamedValue> values;
    };

    CSettingsHive();

    // Empty names in a path are dropped, so "A\\B\\" is the key "A\\B".
    // The root always exists.
    bool HasKey(std::string_view path) const;
    const CSettingValue* FindValue(std::string_view path, std::string_view name) const;
    // Creates the key and every key above it that is missing.
    void CreateKey(std::string_view path);
    void SetValue(std::string_view path, std::string_view name, CSettingValue value);
    // False when the key had no such value.
    bool DeleteValue(std::string_view path, std::string_view name);

    // In the order they were made, so a parent comes before its children and a
    // file rewritten after one change differs from the old one only there.
    const std::vector<Key>& GetKeys() const { return m_keys; }

    // The path as the hive stores it: empty names dropped.
    static std::string NormalisePath(std::string_view path);

private:
    Key* FindKey(std::string_view normalisedPath);
    const Key* FindKey(std::string_view normalisedPath) const;
    Key& AddKey(std::string normalisedPath);

    std::vector<Key> m_keys;
    std::unordered_map<std::string, size_t> m_keyIndex;  // lower-cased path to position
};
