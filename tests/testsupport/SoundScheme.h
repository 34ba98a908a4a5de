// The user's sound scheme in the settings folder of the test run.
#pragma once

#include <string>

// Writes the user's sound scheme entry for an event: its default value, or
// no value at all when text is null; false removes the event's key.
void WriteSoundScheme(const std::string& eventName, const char* text, bool keyExists = true);
