/*
 * Hands out the installed player, or a default one built on first need; Install keeps a bare
 * pointer, so its caller must keep that player alive.
 */
#include "platform/SoundPlayer.h"

#include "platform/MultimediaSoundPlayer.h"

namespace {

CSoundPlayer* g_installed = nullptr;

} // namespace

CSoundPlayer& CSoundPlayer::Current()
{
    if (g_installed)
        return *g_installed;
    static CMultimediaSoundPlayer programPlayer;
    return programPlayer;
}

CSoundPlayer* CSoundPlayer::Install(CSoundPlayer* player)
{
    CSoundPlayer* previous = g_installed;
    g_installed = player;
    return previous;
}
