/*
 * Takes over as the installed player and puts the previous one back at the end, so nested
 * recorders must end in reverse order of creation.
 */
#include "testsupport/SoundRecorder.h"

CSoundRecorder::CSoundRecorder() : m_previous(CSoundPlayer::Install(this))
{
}

CSoundRecorder::~CSoundRecorder()
{
    CSoundPlayer::Install(m_previous);
}

void CSoundRecorder::PlayFile(const std::string& fileName)
{
    m_requests.push_back({Kind::File, fileName});
}

void CSoundRecorder::PlayWaveResource(int id)
{
    m_requests.push_back({Kind::WaveResource, std::to_string(id)});
}

void CSoundRecorder::PlayAlias(const std::string& alias)
{
    m_requests.push_back({Kind::Alias, alias});
}
