// Private folders for the files a mail carries. A mail program may read an
// attachment well after it took the message, so a folder lives until the
// program ends unless the mail was never handed over.
#pragma once

#include <string>

class CMailAttachmentFolders {
public:
    // A new folder in the system's temporary folder that only this user may
    // enter, named with the prefix and this process; empty when none can be
    // made.
    static std::string Create(const std::string& prefix);
    // Removes a folder made here, with everything in it.
    static void Remove(const std::string& folder);
    // Removes the folders a run of this program that has ended left behind
    // (after a crash): only this user's private folders named as Create
    // names them, and never those of a run still going.
    static void RemoveStale(const std::string& prefix);
};
