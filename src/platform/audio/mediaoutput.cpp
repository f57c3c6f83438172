// The sound module: the players on Qt Multimedia. Built as a module of its own and
// loaded at the first sound (see sound.h).
#include "platform/audio/soundoutput.h"
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {

class MediaOutput : public platform::SoundOutput {
public:
    MediaOutput() { player_.setAudioOutput(&output_); }
    ~MediaOutput() override { player_.stop(); }

    void play(const QString& file) override
    {
        player_.setSource(QUrl::fromLocalFile(file));
        player_.play();
    }
    void stop() override { player_.stop(); }

private:
    // The player refers to its output: it is declared after, so it goes first.
    QAudioOutput output_;
    QMediaPlayer player_;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::SoundOutput* tours_new_sound_output()
{
    // The devices are asked once: a machine without audio stays silent for the run.
    static const bool hasDevice = !QMediaDevices::audioOutputs().isEmpty();
    return hasDevice ? new MediaOutput : nullptr;
}
