// What the program was asked to do when it was started. Arguments arrive one
// by one with the shell's quotes already removed, so a switch is a whole
// argument: a study path such as /srv/modal/x.svs is a file name, never the
// /modal switch.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CCommandLineInfo {
    // FilePrint (/p) prints the named study on the default printer and
    // FilePrintTo (/pt) on the printer named after it; then the program ends.
    enum class ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo };

    ShellCommand shellCommand = ShellCommand::FileNew;
    std::string fileName;
    std::string printerName;  // /pt: the argument after the file name; the driver and port after it mean nothing here
    bool showSplash = true;
    bool importPending = false;  // /cm:"file": a new study imports the file
    std::string importFile;
    bool adjustSettingsMode = false;  // /modal
    std::optional<std::string> libraryFolder;  // --library <folder>
    std::string error;  // not empty: the arguments could not be read

    // arguments without the program's own name.
    static CCommandLineInfo Parse(const std::vector<std::string>& arguments);
};
