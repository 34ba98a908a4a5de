// A text typed into a dialog's edit field with a length limit. The limit
// stops typing past it; a longer text that was already stored is shown
// whole and refused on reading with the usual message, so nothing is cut
// off without the user seeing it.
#pragma once

#include <string>

class QLineEdit;

class CTextField {
public:
    static void Show(QLineEdit& edit, const std::string& text, int limit);
    // False, after the message and with the focus on the field, when the text
    // is longer than limit.
    static bool Read(QLineEdit& edit, int limit, std::string& text);
};
