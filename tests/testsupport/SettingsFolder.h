// A temporary folder that the settings variable points at while it lives, so
// a test reads and writes its own three hive files and never the user's.
#pragma once

#include "testsupport/ScopedVariable.h"

#include <QTemporaryDir>
#include <string>

class SettingsFolder {
public:
    SettingsFolder();
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    std::string Path() const;
    std::string File(const std::string& name) const;
    void WriteFile(const std::string& name, const std::string& text) const;
    std::string ReadFile(const std::string& name) const;

private:
    QTemporaryDir m_folder;
    ScopedVariable m_variable;
};
