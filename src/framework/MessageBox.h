// The one way every layer shows a message and learns the answer. The GUI
// installs a handler that shows a real message box; tests install a recorder
// that also chooses the answer; the default writes to standard error.
#pragma once

#include <functional>
#include <string>

// Buttons and icons, combined in a message's type.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_ICONSTOP = 0x10;
inline constexpr unsigned MB_ICONERROR = MB_ICONSTOP;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_TYPEMASK = 0xF;
inline constexpr unsigned MB_ICONMASK = 0xF0;

// Answers.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

struct MessageBoxRequest {
    std::string text;  // single-byte program text
    unsigned type = MB_OK;
    unsigned helpId = 0;
    std::string caption;  // empty: the program's title
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

int AfxMessageBox(const std::string& text, unsigned type = MB_OK, unsigned helpId = 0);
// A message under a caption of its own instead of the program's title.
int MessageBoxWithCaption(const std::string& text, const std::string& caption, unsigned type = MB_OK);
// Installs a handler and returns the one it replaces; an empty handler restores the default.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
// The answer a message box gives when nobody is there to choose: OK or Yes.
int DefaultMessageBoxAnswer(unsigned type);
