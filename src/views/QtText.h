// The program's single-byte text in and out of Qt's strings.
#pragma once

#include <QString>

class QLabel;
class QWidget;

#include <cstddef>
#include <string>
#include <string_view>

// No line, box or tip the program shows holds more characters than this.
// Texts from files come in any length, and laying one out costs its whole
// length, so the rest of a longer text is neither measured nor shown.
constexpr size_t kLongestShownText = 16384;

QString ToQString(std::string_view text);
// Characters the program's code page lacks become '?'.
std::string FromQString(const QString& text);

// Texts from files and paths are shown as they are written: Qt would take one
// that starts like markup for rich text, and rich text loads the images it
// names (a pipe or a device among them). Every label is made plain here, and
// every tool tip goes through PlainToolTip.
QLabel* NewPlainLabel(const QString& text = {}, QWidget* parent = nullptr);
QString PlainToolTip(const QString& text);

// The text as a box or tip shows it: a text longer than kLongestShownText
// keeps its start and its end, with "..." between.
QString ShownText(const QString& text);
