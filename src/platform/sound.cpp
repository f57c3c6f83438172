#include "platform/sound.h"
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace platform {

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer()
{
    // The player refers to its output: let it go first.
    player_.reset();
    output_.reset();
}

bool QtSoundPlayer::ensurePlayer()
{
    if (player_)
        return true;
    if (noAudioDevice_)
        return false;
    if (QMediaDevices::audioOutputs().isEmpty()) {
        noAudioDevice_ = true;
        return false;
    }
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    return true;
}

void QtSoundPlayer::play(const QString& relativePath)
{
    // A new sound cuts the one playing, even when the new one turns out to be silent.
    stop();
    const QString file = resolveProgramFile(relativePath);
    if (file.isEmpty() || !ensurePlayer())
        return;
    currentFile_ = file;
    player_->setSource(QUrl::fromLocalFile(file));
    player_->play();
}

void QtSoundPlayer::stop()
{
    currentFile_.clear();
    if (player_)
        player_->stop();
}

} // namespace platform
