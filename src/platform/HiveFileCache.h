// The hive files as last read, shared by every settings store of the
// process. The command states are refreshed several times a second and ask
// for policy and machine values each time; a file is read and parsed again
// only when it is no longer the file that was read: another file in its
// place, another size, another modification or change time. A file changed
// in the last seconds is read every time, since a second change within the
// clock's granularity would keep its times.
#pragma once

#include "settings/SettingsHive.h"

#include <ctime>
#include <memory>
#include <string>

class CHiveFileCache {
public:
    struct Result {
        int error = 0;  // one of CSettingsStore's results
        std::shared_ptr<const CSettingsHive> hive;  // set when error is kSuccess
    };

    // A file that does not exist is an empty hive.
    static Result Load(const std::string& fileName);

    // The clock that tells a file at rest from one that may still change
    // unseen; returns the one it replaces.
    using Clock = std::time_t (*)();
    static Clock SetClock(Clock clock);
};
