#include "platform/sound.h"
#include "platform/audio/soundoutput.h"
#include "platform/modules.h"

namespace platform {
namespace {

const QString soundModuleName = QStringLiteral("tours-sound");

NewSoundOutput soundModule()
{
    return reinterpret_cast<NewSoundOutput>(moduleEntry(soundModuleName, newSoundOutputSymbol));
}

} // namespace

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

bool QtSoundPlayer::audioAvailable()
{
    const NewSoundOutput make = soundModule();
    return make && std::unique_ptr<SoundOutput>(make()) != nullptr;
}

bool QtSoundPlayer::moduleLoaded()
{
    return platform::moduleLoaded(soundModuleName);
}

bool QtSoundPlayer::ensureOutput()
{
    if (output_)
        return true;
    if (noAudioDevice_)
        return false;
    const NewSoundOutput make = soundModule();
    output_.reset(make ? make() : nullptr);
    noAudioDevice_ = !output_;
    return output_ != nullptr;
}

void QtSoundPlayer::play(const QString& relativePath)
{
    // A new sound cuts the one playing, even when the new one turns out to be silent.
    stop();
    const QString file = resolveProgramFile(relativePath);
    if (file.isEmpty() || !ensureOutput())
        return;
    currentFile_ = file;
    output_->play(file);
}

void QtSoundPlayer::stop()
{
    currentFile_.clear();
    if (output_)
        output_->stop();
}

} // namespace platform
