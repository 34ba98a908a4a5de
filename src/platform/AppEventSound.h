// Plays the sound the user's sound scheme gives a program event, such as
// "SelvaneError"; with no scheme entry for the event, the program's own
// chime; with an entry that names no file, the desktop sound fallbackAlias.
#pragma once

#include <string>

void PlayAppEventSound(const std::string& eventName, const std::string& fallbackAlias);
