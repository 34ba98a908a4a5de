/*
 * Reads the arguments once from left to right, then settles the start-up command from what was
 * found. The first error stops the reading, but values taken before it stay in the result.
 */
#include "app/CommandLineInfo.h"

#include <string_view>

namespace {

constexpr std::string_view kImportSwitch = "/cm:";
constexpr std::string_view kLibraryOption = "--library";

// The import file after /cm:. A quoted name needs its closing quote; the
// shell usually took the quotes away already, and then the rest is the name.
std::optional<std::string> ImportFileOf(std::string_view rest)
{
    if (rest.empty())
        return std::nullopt;
    if (rest.front() != '"')
        return std::string(rest);
    // The search starts after the opening quote. For "ab.cm" in quotes the closing one is at 6, so
    // five characters are taken from 1; text after it is dropped.
    const size_t close = rest.find('"', 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    return std::string(rest.substr(1, close - 1));
}

// Accepted without effect, so that they are not taken for a file name.
bool IsIgnoredSwitch(std::string_view argument)
{
    return argument == "/nocalc" || argument == "/nosrc";
}

void TakeImport(CCommandLineInfo& info, std::string_view rest)
{
    if (std::optional<std::string> file = ImportFileOf(rest)) {
        info.importPending = true;
        info.importFile = std::move(*file);
    }
}

} // namespace

CCommandLineInfo CCommandLineInfo::Parse(const std::vector<std::string>& arguments)
{
    CCommandLineInfo info;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument.starts_with(kImportSwitch)) {
            TakeImport(info, argument.substr(kImportSwitch.size()));
        } else if (argument == "/p") {
            info.shellCommand = ShellCommand::FilePrint;
        } else if (argument == "/pt") {
            info.shellCommand = ShellCommand::FilePrintTo;
        } else if (argument == "/modal") {
            info.adjustSettingsMode = true;
        } else if (IsIgnoredSwitch(argument)) {
        } else if (argument == kLibraryOption || argument.starts_with("--library=")) {
            // An empty folder would quietly mean the current one.
            const std::string folder = argument == kLibraryOption
                                           ? (i + 1 < arguments.size() ? arguments[++i] : std::string())
                                           : std::string(argument.substr(kLibraryOption.size() + 1));
            // Reached when --library is the last argument or nothing follows the equals sign.
            if (folder.empty()) {
                info.error = "The option --library needs a folder.";
                break;
            }
            info.libraryFolder = folder;
        } else if (argument.starts_with("--")) {
            info.error = "Unknown option " + std::string(argument) + ".";
            break;
        } else if (info.fileName.empty()) {
            // An unknown argument with a single slash also lands here, since a path may begin with
            // one.
            info.fileName = argument;
        } else if (info.shellCommand == ShellCommand::FilePrintTo && info.printerName.empty()) {
            // The printer name counts only when /pt came earlier: "/pt a.svs Laser" sets both
            // names.
            info.printerName = argument;
        }
    }
    if (info.shellCommand == ShellCommand::FileNew && !info.fileName.empty())
        info.shellCommand = ShellCommand::FileOpen;
    // Applied last, so an import overrides printing and opening.
    if (info.importPending) {
        info.shellCommand = ShellCommand::FileNew;
        info.showSplash = false;
    }
    return info;
}
