// The keys of one hive of the settings store, held in memory while one
// operation reads or changes it. A key is a path of names joined by
// backslashes; names of keys and values match without regard to ASCII case
// and keep the case they were first written with, as registry names do.
//
// Keys are held as a tree of names, so that making or finding a key costs
// the length of its path, however deep it lies: a hand-written file is read
// in time linear in its size.
#pragma once

#include "settings/SettingValue.h"

#include <cstddef>
#include <optional>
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
    using KeyId = size_t;

    CSettingsHive();

    // Empty names in a path are dropped, so "A\\B\\" is the key "A\\B".
    // The root always exists.
    bool HasKey(std::string_view path) const;
    const CSettingValue* FindValue(std::string_view path, std::string_view name) const;
    // Creates the key and every key above it that is missing. A key that
    // exists keeps its spelling; a new one is spelled as written here.
    KeyId CreateKey(std::string_view path);
    void SetValue(std::string_view path, std::string_view name, CSettingValue value);
    void SetValue(KeyId key, std::string_view name, CSettingValue value);
    // False when the key had no such value.
    bool DeleteValue(std::string_view path, std::string_view name);

    // The keys a text form has to name for the hive to read back the same:
    // each key that holds values or has no subkeys. Any other key is implied
    // by the path of a key below it. In the order they were made, so a parent
    // comes before its children and a file rewritten after one change
    // differs from the old one only there.
    std::vector<Key> GetNamedKeys() const;

private:
    struct Node {
        std::string name;
        KeyId parent = 0;
        std::unordered_map<std::string, KeyId> children;  // by lower-cased name
        // In the order they were made; a deleted value leaves an empty place,
        // so deleting costs the same however many values the key holds.
        std::vector<std::optional<NamedValue>> values;
        std::unordered_map<std::string, size_t> valueIndex;  // lower-cased name to position in values
    };

    std::optional<KeyId> FindKey(std::string_view path) const;
    std::string PathOf(KeyId key) const;
    static std::vector<NamedValue> ValuesOf(const Node& node);

    std::vector<Node> m_nodes;
};
