/*
 * Plays sounds through one QSoundEffect per source URL, made on first use and reused afterwards.
 * PlayFile and PlayWaveResource each work out a file path and its URL and pass both to Play, which
 * makes its checks before it touches the map. PlayAlias goes past all this and rings the bell.
 */
#include "platform/MultimediaSoundPlayer.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

bool CanPlay()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && !QMediaDevices::audioOutputs().isEmpty();
}

} // namespace

CMultimediaSoundPlayer::CMultimediaSoundPlayer() = default;
CMultimediaSoundPlayer::~CMultimediaSoundPlayer() = default;

QString CMultimediaSoundPlayer::WaveResourcePath(int id)
{
    return QStringLiteral(":/sounds/%1.wav").arg(id);
}

void CMultimediaSoundPlayer::PlayFile(const std::string& fileName)
{
    QString file = QFileInfo(QString::fromStdString(fileName)).absoluteFilePath();
    Play(file, QUrl::fromLocalFile(file).toString());
}

void CMultimediaSoundPlayer::PlayWaveResource(int id)
{
    QString path = WaveResourcePath(id);
    // Qt's file classes know the resource as ":/sounds/7.wav", while a URL needs
    // "qrc:/sounds/7.wav".
    Play(path, QStringLiteral("qrc") + path);
}

void CMultimediaSoundPlayer::PlayAlias(const std::string&)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

void CMultimediaSoundPlayer::Play(const QString& localFile, const QString& source)
{
    if (!QFileInfo(localFile).isFile() || !CanPlay())
        return;
    QPointer<QSoundEffect>& effect = m_effects[source];
    // Null on first use, and again once the application has deleted the effect, since QPointer
    // then clears itself.
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl(source));
    }
    effect->play();
}
