// One value of the settings store. Text and 32-bit numbers stay apart as the
// registry keeps them apart: a reader that wants a number and finds text must
// be able to tell, because the policy readers treat that as an error.
#pragma once

#include <cstdint>
#include <string>

class CSettingValue {
public:
    enum class Type { String, Dword };

    static CSettingValue String(std::string text);
    static CSettingValue Dword(uint32_t number);

    Type GetType() const { return m_type; }
    bool IsString() const { return m_type == Type::String; }
    bool IsDword() const { return m_type == Type::Dword; }
    // The text of a string value; empty for a number.
    const std::string& GetString() const { return m_text; }
    // The number of a DWORD value; 0 for text.
    uint32_t GetDword() const { return m_number; }

    bool operator==(const CSettingValue&) const = default;

private:
    CSettingValue(Type type, std::string text, uint32_t number);

    Type m_type;
    std::string m_text;
    uint32_t m_number;
};
