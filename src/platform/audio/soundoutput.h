#pragma once
// What the sound module offers the platform layer: one output per player. The module
// carries Qt Multimedia and, through it, the sound server's libraries; the program loads
// it at its first sound, so a run without sound never pays for them.
#include <QString>

namespace platform {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the file (an absolute path), cutting the sound playing.
    virtual void play(const QString& file) = 0;
    virtual void stop() = 0;
};

// The module's one entry point, looked up by this name; nullptr when the machine has no
// audio device.
using NewSoundOutput = SoundOutput* (*)();
constexpr const char* newSoundOutputSymbol = "tours_new_sound_output";

} // namespace platform
