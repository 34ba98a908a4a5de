// Where the program's own files lie: the help pages, the manual and the demo
// device library, all in one data folder. An installed program finds that
// folder where the installation rules put it relative to the program's own
// folder (bin/../share/selvane); a program run from its build tree finds it
// where the build writes those files. Nothing is configured, so a copy moved
// with its prefix still finds its files.
#pragma once

#include <string>
#include <vector>

class CInstallLayout {
public:
    static constexpr const char* kFirstHelpPage = "index.html";
    static constexpr const char* kQuestionsPage = "faq.html";

    explicit CInstallLayout(std::string dataFolder) : m_strDataFolder(std::move(dataFolder)) {}

    // The first candidate, taken relative to the program's folder, that holds
    // the help's first page; the first candidate when none does, so that what
    // is missing is named where an installed copy would have it.
    static CInstallLayout Locate(const std::string& programFolder, const std::vector<std::string>& candidates);
    // The candidates of this build: the installed data folder, then the build tree.
    static CInstallLayout ForProgram(const std::string& programFolder);

    const std::string& DataFolder() const { return m_strDataFolder; }
    std::string HelpPage(const std::string& page) const;
    std::string Manual() const;
    std::string DeviceLibrary() const;

private:
    std::string m_strDataFolder; // ends in a separator
};
