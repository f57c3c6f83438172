// The start prepares nothing the magician may never ask for: the sound module (Qt
// Multimedia, the sound server's libraries, the probing of the audio devices) is loaded
// by the first sound, not by opening a window. Checked in a fresh process, where no
// other test has played a sound yet.
#include "platform/sound.h"
#include "support/windowharness.h"
#include <cstdlib>

namespace {

TEST(LazyStart, AWindowOpensWithoutTheSoundModuleAndTheFirstSoundLoadsIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            testsupport::WindowHarness harness;
            platform::services().newSoundPlayer = [] { return std::make_unique<platform::QtSoundPlayer>(); };
            harness.open(app::WindowId::Form2);
            const bool loadedByTheWindow = platform::QtSoundPlayer::moduleLoaded();
            harness.services.writeProgramFile(QStringLiteral("sound/click.wav"), QByteArrayLiteral("RIFF"));
            platform::QtSoundPlayer player;
            player.play(QStringLiteral("sound\\click.wav"));
            std::_Exit(loadedByTheWindow ? 1 : platform::QtSoundPlayer::moduleLoaded() ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
