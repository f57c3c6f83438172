#pragma once
// The window's sound player. Qt Multimedia, and with it the sound server's libraries and
// the probing of the audio devices, lives in a module of its own (audio/) that the first
// sound of the run loads: a window that never plays costs nothing, and a machine without
// an audio device, or without the module, stays silent.
#include "platform/services.h"
#include <memory>

namespace platform {

class SoundOutput;

class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const QString& relativePath) override;
    void stop() override;

    // The file the last play() resolved to; empty when it was missing or not played.
    QString currentFile() const { return currentFile_; }

    // Whether sounds can be heard on this machine; loads the module to find out.
    static bool audioAvailable();
    // Whether the module is loaded in this process yet.
    static bool moduleLoaded();

private:
    bool ensureOutput();
    std::unique_ptr<SoundOutput> output_;
    QString currentFile_;
    bool noAudioDevice_ = false;
};

} // namespace platform
