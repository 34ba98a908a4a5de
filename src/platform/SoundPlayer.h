// Plays the program's sounds. Every sound goes through the player that is
// current, so tests put a recorder in its place (CSoundRecorder) and see
// which sound was asked for; the program's own player is CMultimediaSoundPlayer.
#pragma once

#include <string>

class CSoundPlayer {
public:
    virtual ~CSoundPlayer() = default;

    // Every call returns at once; the sound plays on by itself.
    virtual void PlayFile(const std::string& fileName) = 0;
    // A wave compiled into the program, found by its number.
    virtual void PlayWaveResource(int id) = 0;
    // A sound the desktop names, such as "SystemExclamation".
    virtual void PlayAlias(const std::string& alias) = 0;

    static CSoundPlayer& Current();
    // Returns the player it replaces; nullptr puts the program's own back.
    static CSoundPlayer* Install(CSoundPlayer* player);
};
