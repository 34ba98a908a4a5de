// A keypad caption as its row shows it, with every lowered character written
// "_x" and every raised one "^x": "I&1r" shows as "I_r", "I&02t" as "I^2t".
#pragma once

#include <string>

inline std::string ShownCaption(const std::string& caption)
{
    std::string shown;
    size_t i = 0;
    // An "&" among the last two characters is no escape.
    while (i < caption.size()) {
        if (caption[i] != '&' || i + 2 >= caption.size()) {
            shown += caption[i++];
            continue;
        }
        char code = caption[i + 1], operand = caption[i + 2];
        i += 3;
        if (code == '&') {
            shown += '&';
            continue;
        }
        if (code == '1' || code == '5')
            shown += '_';
        else if (code == '0' || code == '2' || code == '4' || code == '6')
            shown += '^';
        shown += code == '5' ? '(' : operand;
        if (operand == '&')
            ++i; // a formatted "&" is written doubled
    }
    return shown;
}
