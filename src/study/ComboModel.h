// The lines of a combo box and its selection, without any window: the
// document fills it and the main frame's box mirrors it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CComboModel {
public:
    static constexpr int kNone = -1;

    struct Line {
        std::string text;
        intptr_t data = 0;
        bool operator==(const Line&) const = default;
    };

    void ResetContent();
    // Appends a line and returns its index.
    int AddString(std::string text, intptr_t data = 0);
    int GetCount() const { return static_cast<int>(m_lines.size()); }
    const std::vector<Line>& GetLines() const { return m_lines; }
    // The line's text or data; empty or 0 for an index outside the lines.
    std::string GetLBText(int index) const;
    intptr_t GetItemData(int index) const;
    int GetCurSel() const { return m_current; }
    // Selects the line, or nothing for an index outside the lines.
    void SetCurSel(int index);
    // The text of the selected line; empty when none is.
    std::string GetCurrentText() const { return GetLBText(m_current); }
    // The first line with exactly this text; a line that differs only in the
    // case of its letters counts when no line matches exactly. kNone if none.
    int FindStringExact(std::string_view text) const;

private:
    bool IsLine(int index) const { return index >= 0 && index < GetCount(); }

    std::vector<Line> m_lines;
    int m_current = kNone;
};
