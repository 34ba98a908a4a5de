// Sounds through Qt Multimedia. Where there is no audio output, or no
// application object to run the sound on, nothing plays and nothing fails:
// a sound only ever accompanies something the program shows anyway.
#pragma once

#include "platform/SoundPlayer.h"

#include <QPointer>
#include <QString>
#include <map>

class QSoundEffect;

class CMultimediaSoundPlayer : public CSoundPlayer {
public:
    CMultimediaSoundPlayer();
    ~CMultimediaSoundPlayer() override;

    void PlayFile(const std::string& fileName) override;
    void PlayWaveResource(int id) override;
    // The desktop's bell stands in for every named system sound.
    void PlayAlias(const std::string& alias) override;

    // The compiled-in wave of that number.
    static QString WaveResourcePath(int id);

private:
    void Play(const QString& localFile, const QString& source);

    // One effect per sound, kept so that it can play to its end. The
    // application owns them: they must go before the audio system does, and
    // the program's player outlives the application object.
    std::map<QString, QPointer<QSoundEffect>> m_effects;
};
