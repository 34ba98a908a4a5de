// The program's single-byte text in and out of Qt's strings.
#pragma once

#include <QString>

#include <string>
#include <string_view>

QString ToQString(std::string_view text);
// Characters the program's code page lacks become '?'.
std::string FromQString(const QString& text);
