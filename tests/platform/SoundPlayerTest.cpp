/*
 * Checks how the current sound player is chosen and that the real one copes without a device. A
 * CSoundRecorder makes itself the current player for its lifetime and notes each request; the
 * player before it returns when it goes. The real player is then tried with good and bad sounds.
 */
#include "platform/MultimediaSoundPlayer.h"
#include "testsupport/SoundRecorder.h"


#include <QFile>
#include <gtest/gtest.h>

using Kind = CSoundRecorder::Kind;

TEST(SoundPlayer, ARecorderTakesThePlayersPlaceWhileItLives)
{
    {
        CSoundRecorder outer;
        {
            CSoundRecorder inner;
            CSoundPlayer::Current().PlayWaveResource(149);
            CSoundPlayer::Current().PlayAlias("SystemExclamation");
            // Requests are kept in the order made, with a wave's number noted as text.
            EXPECT_EQ(inner.Requests(), (std::vector<CSoundRecorder::Request>{{Kind::WaveResource, "149"},
                                                                               {Kind::Alias, "SystemExclamation"}}));
        }
        // The inner recorder has gone, so requests reach the outer one again, which saw none of
        // the earlier two.
        CSoundPlayer::Current().PlayFile("/usr/share/sounds/x.wav");
        EXPECT_EQ(outer.Requests(), (std::vector<CSoundRecorder::Request>{{Kind::File, "/usr/share/sounds/x.wav"}}));
    }
    EXPECT_NE(dynamic_cast<CMultimediaSoundPlayer*>(&CSoundPlayer::Current()), nullptr);
}

TEST(SoundPlayer, TheProgramsOwnWaveIsCompiledIn)
{
    QFile wave(CMultimediaSoundPlayer::WaveResourcePath(149));
    ASSERT_TRUE(wave.open(QIODevice::ReadOnly));
    // A wave file starts with "RIFF", four bytes of size, then "WAVE", hence the twelve bytes and
    // the offset 8.
    QByteArray header = wave.read(12);
    EXPECT_TRUE(header.startsWith("RIFF"));
    EXPECT_EQ(header.mid(8, 4), "WAVE");
}

// Test machines have no sound card: asking for any sound must simply return.
TEST(SoundPlayer, WithoutAnAudioDeviceNothingPlaysAndNothingFails)
{
    CMultimediaSoundPlayer player;
    player.PlayWaveResource(149);
    player.PlayWaveResource(150);  // no such wave
    player.PlayFile("/no/such/sound.wav");
    player.PlayFile("");
    player.PlayAlias("SystemExclamation");
    // Getting this far without a crash or a hang is the whole check.
    SUCCEED();
}
