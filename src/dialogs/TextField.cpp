/*
 * Shows and reads back a text under a length limit, leaving the caller's string untouched when the
 * text is refused.
 */
#include "dialogs/TextField.h"

#include "framework/MessageBox.h"
#include "framework/TextFormat.h"
#include "views/QtText.h"

#include <QLineEdit>

#include <algorithm>

void CTextField::Show(QLineEdit& edit, const std::string& text, int limit)
{
    const QString shown = ToQString(text);
    // Set before the text, which setText would cut: with limit 32, a stored 40-character text
    // raises the maximum to 40.
    edit.setMaxLength(std::max<int>(limit, static_cast<int>(shown.size())));
    edit.setText(shown);
}

bool CTextField::Read(QLineEdit& edit, int limit, std::string& text)
{
    std::string typed = FromQString(edit.text());
    if (typed.size() > static_cast<size_t>(limit)) {
        AfxMessageBox(Format("Please enter no more than %d characters.", limit), MB_ICONEXCLAMATION);
        edit.setFocus();
        edit.selectAll();
        return false;
    }
    text = std::move(typed);
    return true;
}
