/*
 * Builds both kinds of value through one constructor, giving the unused member a fixed content so
 * that equality depends on type and content alone.
 */
#include "settings/SettingValue.h"

#include <utility>

CSettingValue::CSettingValue(Type type, std::string text, uint32_t number)
    : m_type(type), m_text(std::move(text)), m_number(number)
{
}

CSettingValue CSettingValue::String(std::string text)
{
    return CSettingValue(Type::String, std::move(text), 0);
}

CSettingValue CSettingValue::Dword(uint32_t number)
{
    return CSettingValue(Type::Dword, {}, number);
}
