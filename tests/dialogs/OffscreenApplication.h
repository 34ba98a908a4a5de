// The Qt application the GUI tests share, made before the first test on the
// offscreen platform, and a settings folder of its own for the whole run so
// that no test reads the user's sound scheme.
#pragma once

#include <string>

// Writes the user's sound scheme entry for an event: its default value, or
// no value at all when text is null; false removes the event's key.
void WriteSoundScheme(const std::string& eventName, const char* text, bool keyExists = true);
