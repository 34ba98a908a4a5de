// Hands a prepared message to the user's mail program by running xdg-email,
// which opens the program's compose window with the message filled in: the
// user checks it and sends it, so this program never sends mail itself.
// Every part of the message is handed over as an argument of its own, so no
// shell reads a subject, a body, an address or a file name.
#pragma once

#include <string>
#include <vector>

class CMailer {
public:
    struct Message {
        std::string subject;                  // UTF-8
        std::string body;                     // UTF-8
        std::vector<std::string> recipients;  // plain mailboxes, "name@host"; none: the user fills one in
        std::vector<std::string> attachments; // paths of files that exist
    };

    enum class Result {
        Handed,       // the mail program has the message, or is still busy taking it
        NoMailSystem, // no mail tool, or the desktop has no mail program for it
        Invalid,      // the mail tool is there but cannot be run
        Failed,       // the tool ran and failed
        Refused,      // a part of the message could not arrive as meant
    };

    // Waits up to waitMilliseconds for the tool to say how it went; a mail
    // program that keeps it waiting has the message, and is left to run.
    static Result Send(const Message& message, int waitMilliseconds = 5000);

    // A mailbox that cannot read as an option or add fields to the mail
    // address the tool builds from it.
    static bool IsPlainMailbox(const std::string& address);
};
