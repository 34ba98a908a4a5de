// What a keypad setting row tells the form it stands in. The row never
// stores a setting itself; the form does, when told.
#pragma once

#include <string>

class CKeypadRowListener {
public:
    // The notice codes, kept so that logs and reports name them alike.
    static constexpr int KPN_VALUECHANGED = 1124;
    static constexpr int KPN_SETFOCUS = 1125;
    static constexpr int KPN_ERROR = 1126;
    static constexpr int KPN_TAB = 1127;

    virtual ~CKeypadRowListener() = default;

    // A value was chosen. False refuses it; the row keeps its new position.
    virtual bool OnKeypadValueChanged(int id, int newIndex, int previousIndex, double value) = 0;
    virtual void OnKeypadFocus(int id) = 0;
    virtual void OnKeypadError(int id, int code, int first, int second) = 0;
    virtual void OnKeypadTab(int id, bool shift) = 0;
    // The row's tooltip; empty shows none.
    virtual std::string GetKeypadTipText(int id) = 0;
};
