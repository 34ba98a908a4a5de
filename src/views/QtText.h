// The program's single-byte text in and out of Qt's strings.
#pragma once

#include <QString>

class QLabel;
class QWidget;

#include <string>
#include <string_view>

QString ToQString(std::string_view text);
// Characters the program's code page lacks become '?'.
std::string FromQString(const QString& text);

// Texts from files and paths are shown as they are written: Qt would take one
// that starts like markup for rich text, and rich text loads the images it
// names (a pipe or a device among them). Every label is made plain here, and
// every tool tip goes through PlainToolTip.
QLabel* NewPlainLabel(const QString& text = {}, QWidget* parent = nullptr);
QString PlainToolTip(const QString& text);
