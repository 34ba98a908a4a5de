/*
 * Keeps settings files in a temporary directory and reads and writes them byte for byte.
 */
#include "testsupport/SettingsFolder.h"

#include <fstream>
#include <sstream>

// m_folder is declared before m_variable, so its path exists here, and the variable is put back
// before the folder goes.
SettingsFolder::SettingsFolder() : m_variable("SELVANE_SETTINGS_DIR", m_folder.path().toStdString())
{
}

std::string SettingsFolder::Path() const
{
    return m_folder.path().toStdString();
}

std::string SettingsFolder::File(const std::string& name) const
{
    return Path() + "/" + name;
}

void SettingsFolder::WriteFile(const std::string& name, const std::string& text) const
{
    std::ofstream(File(name), std::ios::binary) << text;
}

std::string SettingsFolder::ReadFile(const std::string& name) const
{
    std::ifstream in(File(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
