// The start prepares nothing the magician may never ask for: the sound module (Qt
// Multimedia, the sound server's libraries, the probing of the audio devices) is loaded
// by the first sound, the printing module (Qt Print Support) by the first print, and the
// miscellaneous window's calendar and every window's document viewer are made when first
// shown. Checked in a fresh process, where no other test has played, printed or shown
// anything yet.
#include "misc/form2.h"
#include "platform/modules.h"
#include "platform/programfolders.h"
#include "platform/sound.h"
#include "support/windowharness.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <cstdlib>

namespace {

// Whether a library whose file name holds name is mapped into this process.
bool libraryMapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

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

// The calendar, made by N°130's start, is the one the window laid out: at its place, on
// the clock's month with the clock's day selected, in French, hidden by the next trick.
TEST(LazyStart, TheCalendarIsMadeByTheTrickThatShowsIt)
{
    testsupport::WindowHarness harness;
    auto* fenetre = harness.open<misc::Form2>(app::WindowId::Form2);
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(fenetre->calendrier1.ifMade(), nullptr);
    EXPECT_EQ(fenetre->RichTextBox1.ifMade(), nullptr);
    testsupport::startTrick(*fenetre, 11);
    EXPECT_EQ(fenetre->calendrier1.ifMade(), nullptr) << "another trick's start made it";

    testsupport::startTrick(*fenetre, 130);
    platform::MonthCalendar* calendrier = fenetre->calendrier1.ifMade();
    ASSERT_NE(calendrier, nullptr);
    EXPECT_TRUE(calendrier->isVisible());
    EXPECT_EQ(calendrier->objectName(), QStringLiteral("calendrier1"));
    EXPECT_EQ(calendrier->geometry(), QRect(20, 20, 351, 284));
    EXPECT_EQ(calendrier->parentWidget(), fenetre->page);
    EXPECT_EQ(calendrier->selectedDate(), harness.services.clock.date);
    EXPECT_EQ(calendrier->monthShown(), harness.services.clock.date.month());
    EXPECT_EQ(calendrier->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(calendrier->locale().language(), QLocale::French);
    testsupport::startTrick(*fenetre, 11);
    EXPECT_FALSE(calendrier->isVisible());
}

// Opening a window loads no printing library; the first print loads the module, asks for
// a printer and prints: here to a file, chosen in the printer dialog as a person would.
TEST(LazyStart, AWindowOpensWithoutPrintingAndTheFirstPrintLoadsItAndPrints)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QTemporaryDir folder;
            const QString pdf = QDir(folder.path()).filePath(QStringLiteral("tour.pdf"));
            {
                testsupport::WindowHarness harness;
                harness.open(app::WindowId::Cartes);
                if (libraryMapped("PrintSupport") || platform::moduleLoaded(QStringLiteral("tours-print")))
                    std::_Exit(1);
            }
            platform::ProgramFolders folders;
            folders.program = folders.user = folder.path();
            folders.modules = QStringLiteral(TOURS_PROGRAM_DIR);
            platform::installQtServices(folders);
            QTextDocument document;
            document.setPlainText(QStringLiteral("Le tour imprimé"));
            bool dialogSeen = false;
            QTimer::singleShot(0, [&] {
                // Named, not linked: the test program must not bring Qt Print Support itself.
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                auto* file = dialog && dialog->inherits("QPrintDialog")
                                 ? dialog->findChild<QLineEdit*>(QStringLiteral("filename"))
                                 : nullptr;
                if (!file)
                    std::_Exit(3);
                dialogSeen = dialog->windowTitle() == QStringLiteral("Imprimer");
                file->setText(pdf);
                dialog->accept();
            });
            const bool printed = platform::services().printer->print(document, QStringLiteral("Tour N° 52"));
            QFile out(pdf);
            const bool isPdf = out.open(QIODevice::ReadOnly) && out.read(5) == "%PDF-";
            std::_Exit(!libraryMapped("PrintSupport") ? 2 : !dialogSeen ? 4 : !printed ? 5 : !isPdf ? 6 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
