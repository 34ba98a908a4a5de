#include "study/ComboModel.h"

#include "framework/StringUtil.h"

void CComboModel::ResetContent()
{
    m_lines.clear();
    m_current = kNone;
}

int CComboModel::AddString(std::string text, intptr_t data)
{
    m_lines.push_back({std::move(text), data});
    return GetCount() - 1;
}

std::string CComboModel::GetLBText(int index) const
{
    return IsLine(index) ? m_lines[static_cast<size_t>(index)].text : std::string();
}

intptr_t CComboModel::GetItemData(int index) const
{
    return IsLine(index) ? m_lines[static_cast<size_t>(index)].data : 0;
}

void CComboModel::SetCurSel(int index)
{
    m_current = IsLine(index) ? index : kNone;
}

int CComboModel::FindStringExact(std::string_view text) const
{
    // Device names are unique only with their case, so an exact match wins
    // over one that differs in case.
    for (int i = 0; i < GetCount(); ++i) {
        if (m_lines[static_cast<size_t>(i)].text == text)
            return i;
    }
    for (int i = 0; i < GetCount(); ++i) {
        if (EqualsNoCase(m_lines[static_cast<size_t>(i)].text, text))
            return i;
    }
    return kNone;
}
