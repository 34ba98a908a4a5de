// One value of a device-library description with the path that leads to it
// ("objects[2].formulas[0].name"). Every accessor checks the value's type and
// range and reports a fault with the file, the device and that path.
#pragma once

#include "DescriptionError.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where in the description the reader is: the source file and the device
// being read (empty outside a device).
struct DescriptionContext {
    std::string file;
    std::string device;
};

class CDescriptionField {
public:
    CDescriptionField(const nlohmann::json& value, std::string path, const DescriptionContext& context)
        : m_value(value), m_path(std::move(path)), m_context(context)
    {
    }

    const std::string& GetPath() const { return m_path; }
    const nlohmann::json& Json() const { return m_value; }
    const DescriptionContext& Context() const { return m_context; }
    [[noreturn]] void Fail(const std::string& problem) const;

    // Refuses keys that are not in the list: a misspelt key would otherwise
    // silently leave its field at the default.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;
    void RequireObject() const;
    bool Has(std::string_view key) const;
    CDescriptionField Member(std::string_view key) const; // required
    std::optional<CDescriptionField> OptionalMember(std::string_view key) const;
    std::vector<CDescriptionField> Elements() const; // of an array

    // Texts are single-byte in the library files, so only ASCII is taken.
    std::string String() const;
    double Number() const;
    int32_t Int() const;
    bool Bool() const;

    // An optional member with a default.
    std::string String(std::string_view key, std::string fallback) const;
    double Number(std::string_view key, double fallback) const;
    int32_t Int(std::string_view key, int32_t fallback) const;
    bool Bool(std::string_view key, bool fallback) const;

    // One name of a folder or file inside the library: no separators, no "."
    // or "..", nothing a file system could take for something else.
    std::string PathComponent() const;
    // A file name relative to the library folder: path components joined by "/".
    std::string RelativePath() const;

private:
    void Expect(bool ok, const char* what) const;

    const nlohmann::json& m_value;
    std::string m_path;
    const DescriptionContext& m_context;
};
