/*
 * Checks which sound PlayAppEventSound requests for each state of an event's entry in the sound
 * scheme. Each row writes the entry, starts a new recorder, plays the event and compares the whole
 * list of requests, so a surplus sound fails too.
 */
#include "platform/AppEventSound.h"

#include "testsupport/SoundRecorder.h"
#include "testsupport/SoundScheme.h"

#include <gtest/gtest.h>

namespace {

using Kind = CSoundRecorder::Kind;
using Request = CSoundRecorder::Request;

TEST(AppEventSound, TheSchemeEntryDecidesWhatPlays)
{
    // For this value the expected list is empty: neither the file nor the fallback may play.
    const std::string tooLong(260, 'x');
    struct Case {
        const char* name;
        bool keyExists;
        const char* value;
        std::vector<Request> expected;
    };
    const Case cases[] = {
        {"no entry: the program's own chime", false, nullptr, {{Kind::WaveResource, "149"}}},
        {"entry without data: the fallback", true, "", {{Kind::Alias, "SystemExclamation"}}},
        {"entry without a value: the fallback", true, nullptr, {{Kind::Alias, "SystemExclamation"}}},
        {"entry naming a file", true, "/usr/share/sounds/alarm.wav", {{Kind::File, "/usr/share/sounds/alarm.wav"}}},
        {"entry too long to read: nothing", true, tooLong.c_str(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSoundScheme("SelvaneError", c.value, c.keyExists);
        CSoundRecorder sounds;
        PlayAppEventSound("SelvaneError", "SystemExclamation");
        EXPECT_EQ(sounds.Requests(), c.expected);
    }
}

} // namespace
