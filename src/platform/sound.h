#pragma once
// The window's sound player on Qt Multimedia. The player and its audio output are made
// on the first sound, so a window that never plays costs nothing, and a machine without
// an audio device stays silent.
#include "platform/services.h"
#include <QObject>
#include <memory>

class QMediaPlayer;
class QAudioOutput;

namespace platform {

class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const QString& relativePath) override;
    void stop() override;

    // The file the last play() resolved to; empty when it was missing or not played.
    QString currentFile() const { return currentFile_; }

private:
    bool ensurePlayer();
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    QString currentFile_;
    bool noAudioDevice_ = false;
};

} // namespace platform
