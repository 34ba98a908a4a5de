/*
 * Writes a shell script named xdg-email, puts its folder at the front of PATH, and later reads
 * back the record the script leaves. The readers parse that file anew on each call, so they
 * describe the latest run, and they give empty results if the tool never ran.
 */
#include "support/FakeMailTool.h"

#include <filesystem>
#include <fstream>
#include <sstream>

FakeMailTool::FakeMailTool()
{
    const std::string tool = Folder() + "/xdg-email";
    std::ofstream script(tool);
    script << "#!/bin/sh\n"
              "printf '%s\\0' \"$@\" > \"" << Record() << "\"\n"
              "exit \"${MAIL_EXIT:-0}\"\n";
    script.close();
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    // Set last, once the script can be run. The header declares m_path after m_folder, so PATH is
    // restored before the folder is deleted.
    m_path = std::make_unique<ScopedVariable>("PATH", Folder() + ":" + qgetenv("PATH").toStdString());
}

bool FakeMailTool::Ran() const
{
    return std::filesystem::exists(Record());
}

std::vector<std::string> FakeMailTool::Arguments() const
{
    std::ifstream in(Record(), std::ios::binary);
    std::vector<std::string> arguments;
    // Splitting at zero bytes keeps line breaks and empty arguments intact.
    for (std::string argument; std::getline(in, argument, '\0');)
        arguments.push_back(argument);
    return arguments;
}

std::vector<std::string> FakeMailTool::Attachments() const
{
    const std::vector<std::string> arguments = Arguments();
    std::vector<std::string> files;
    for (size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "--attach")
            files.push_back(arguments[i + 1]);
    return files;
}

std::string FakeMailTool::ValueOf(const std::string& option) const
{
    const std::vector<std::string> arguments = Arguments();
    for (size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == option)
            return arguments[i + 1];
    return {};
}

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
