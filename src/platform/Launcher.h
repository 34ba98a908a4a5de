// Opens a file or a web page with whatever the desktop chooses for it, by
// running xdg-open. The address is handed over as the program's one argument:
// no shell sees it and nothing re-encodes it, so what the caller composed is
// what the opener gets.
#pragma once

#include <string>

class CLauncher {
public:
    enum class Result {
        Opened,      // the opener took it, or is still busy with it
        NotStarted,  // there is no opener on this system
        NoHandler,   // the opener found nothing on the desktop to open it with
        NotFound,    // the file does not exist
        Failed,      // the opener tried and failed
        Refused,     // the address was empty, would read as an option, or is not UTF-8
    };

    // Waits up to waitMilliseconds for the opener to say how it went; some
    // openers stay until the program they started ends, and those count as
    // opened and are left to run.
    static Result Open(const std::string& address, int waitMilliseconds = 2000);
};
