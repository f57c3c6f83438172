#include "platform/sound.h"
#include "platform/audio/soundoutput.h"
#include "platform/services.h"
#include <QDir>
#include <QLibrary>

namespace platform {
namespace {

struct Module {
    bool tried = false;
    NewSoundOutput make = nullptr;
    // Never unloaded: players may live until the end of the run.
    QLibrary library;
};

Module& module()
{
    static Module loaded;
    return loaded;
}

// The module's entry point, loaded once from the folder the services name. Nothing when
// absent.
NewSoundOutput soundModule()
{
    Module& m = module();
    if (m.tried)
        return m.make;
    m.tried = true;
    const QString folder = services().soundModuleFolder;
    if (folder.isEmpty())
        return nullptr;
    m.library.setFileName(QDir(folder).filePath(QStringLiteral("tours-sound")));
    if (m.library.load())
        m.make = reinterpret_cast<NewSoundOutput>(m.library.resolve(newSoundOutputSymbol));
    return m.make;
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
    return module().make != nullptr;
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
