/*
 * Exercises the platform services from two sides: through the scripted doubles a TestServices
 * installs, and through the real Qt dialogs, sound player, document viewer and calendar. A test
 * that needs the doubles builds its TestServices first, since that replaces the global
 * platform::services() and puts Timer in manual mode; its destructor puts both back and fails the
 * test if a scripted answer was left unused. Answers are queued before the call that takes them,
 * and whenDialogShows is called before the modal call it has to end. File tests write into the
 * temporary program and user folders, then ask for those files by Windows-style names.
 */
#include "platform/calendar.h"
#include "platform/documentviewer.h"
#include "platform/qtdialogs.h"
#include "platform/randomclock.h"
#include "platform/rtf.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "support/doubles.h"
#include "support/qtdialogdriver.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace testsupport;

namespace {

// ---- Dialog double --------------------------------------------------------------------

TEST(ScriptedDialogs, AnswersInOrderAndRecordsWhatWasAsked)
{
    TestServices env;
    // The three kinds of answer share one queue, so they have to be queued in the order in which
    // the dialogs will open.
    env.dialogs.answerMsgBox(platform::AnswerYes);
    env.dialogs.answerInputBox(u"42"_s);
    env.dialogs.answerSecretInputBox(u"tulpe"_s);
    platform::Dialogs& dialogs = *platform::services().dialogs;

    EXPECT_EQ(dialogs.msgBox(u"Encore ?"_s, 35, u"Question"_s), platform::AnswerYes);
    EXPECT_EQ(dialogs.inputBox(u"Votre nombre"_s, u"Question"_s, u"1"_s), u"42"_s);
    EXPECT_EQ(dialogs.secretInputBox(u"Code"_s, u"Question"_s), u"tulpe"_s);
    dialogs.beep();

    ASSERT_EQ(env.dialogs.calls().size(), 3u);
    const DialogCall& box = env.dialogs.calls()[0];
    EXPECT_EQ(box.kind, DialogKind::MsgBox);
    EXPECT_EQ(box.style, 35);
    EXPECT_EQ(box.title, u"Question"_s);
    EXPECT_EQ(env.dialogs.calls()[1].defaultText, u"1"_s);
    EXPECT_EQ(env.dialogs.calls()[2].kind, DialogKind::SecretInputBox);
    EXPECT_EQ(env.dialogs.prompts(), (QStringList{u"Encore ?"_s, u"Votre nombre"_s, u"Code"_s}));
    EXPECT_EQ(env.dialogs.beeps(), 1);
    // A count above zero here would also make the destructor of env report an unused answer.
    EXPECT_EQ(env.dialogs.pendingAnswers(), 0);
}

TEST(ScriptedDialogs, RunsTheWhileShownStepBeforeAnswering)
{
    TestServices env;
    // Starts at -1 so that a step that never ran can be told from one that ran before the call was
    // recorded, which would give 0.
    int answerSeen = -1;
    env.dialogs.answerMsgBox(platform::AnswerOk, [&] { answerSeen = static_cast<int>(env.dialogs.calls().size()); });
    platform::services().dialogs->msgBox(u"x"_s, 64, u"Information!"_s);
    EXPECT_EQ(answerSeen, 1);   // the call was already recorded while "shown"
}

TEST(ScriptedDialogs, UnexpectedDialogFailsTheTestAndAnswersCancel)
{
    TestServices env;
    int answer = 0;
    // The macro catches the failure that the double reports and passes only if there is exactly
    // one, non-fatal, containing this text. The statement may assign to a local, so the answer can
    // be checked afterwards.
    EXPECT_NONFATAL_FAILURE(answer = env.dialogs.msgBox(u"Surprise"_s, 33, u"Info!"_s), "unexpected dialog, a message box");
    EXPECT_EQ(answer, platform::AnswerCancel);
    // Starts non-empty, so that the empty text expected below can only come from the refused input
    // box.
    QString text = u"x"_s;
    EXPECT_NONFATAL_FAILURE(text = env.dialogs.inputBox(u"Nombre ?"_s, u"Question"_s), "Nombre ?");
    EXPECT_EQ(text, QString());
    // Dialogs nobody scripted are still recorded, so a test can see what was asked even after the
    // failure.
    EXPECT_EQ(env.dialogs.calls().size(), 2u);
}

TEST(ScriptedDialogs, DialogOfAnotherKindThanScriptedFails)
{
    TestServices env;
    env.dialogs.answerInputBox(u"5"_s);
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = env.dialogs.msgBox(u"Perdu"_s, 64, u"Info!"_s),
                            "expected an input box but got a message box");
    EXPECT_EQ(answer, platform::AnswerCancel);
    // Empties the script, so that the destructor of env has no unused answer to report as a second
    // failure.
    env.dialogs.clear();
}

TEST(ScriptedDialogs, AnswerNeverUsedFailsWhenTheServicesGo)
{
    // The inner block matters: the report comes from the destructor of env, which has to run while
    // the macro is still catching failures.
    EXPECT_NONFATAL_FAILURE(
        {
            TestServices env;
            env.dialogs.answerMsgBox(platform::AnswerOk);
        },
        "never used");
}

// ---- Qt dialogs, driven as a person would --------------------------------------------

QStringList visibleButtonCaptions(QWidget* dialog)
{
    // The search goes through all descendants, because the buttons sit in a button box and not
    // directly under the dialog. Hidden ones are left out, and sorting makes the result
    // independent of the button order of the desktop style.
    QStringList captions;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isVisible())
            captions << button->text();
    captions.sort();
    return captions;
}

// One row of the message box table: a style number, what the box must look like for it, how it is
// dismissed and the answer that must come back.
struct MsgBoxCase {
    int style;
    QStringList captions;   // sorted
    QMessageBox::Icon icon;
    QString press;          // a caption, or "" to close the box from its title bar
    int answer;
};
// GoogleTest finds this overload by argument type and uses it to describe the case in its
// messages, instead of dumping the bytes of the struct.
void PrintTo(const MsgBoxCase& c, std::ostream* out)
{
    *out << "style " << c.style << ", " << (c.press.isEmpty() ? std::string("closed") : c.press.toStdString());
}

class QtMessageBox : public ::testing::TestWithParam<MsgBoxCase> {};

TEST_P(QtMessageBox, ShowsTheStylesButtonsAndAnswersThePressedOne)
{
    const MsgBoxCase& c = GetParam();
    QStringList seenCaptions;
    QString seenTitle, seenText;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    // Registered before msgBox is called, because msgBox returns only when the box has been
    // dismissed. What the box shows is copied into locals here, while it is still open, and
    // compared once the call is over.
    whenDialogShows([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        // A failed ASSERT leaves only this lambda, not the test around it.
        ASSERT_NE(box, nullptr);
        seenCaptions = visibleButtonCaptions(box);
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        if (c.press.isEmpty()) {
            box->close();
        } else if (QPushButton* button = buttonCaptioned(box, c.press)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            ADD_FAILURE() << "no button " << c.press.toStdString();
            // Closing the box lets msgBox return, so a wrong caption gives a failed test and not
            // one that hangs.
            box->close();
        }
    });
    platform::QtDialogs dialogs;
    const int answer = dialogs.msgBox(u"Le texte"_s, c.style, u"Le titre"_s);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(seenCaptions, c.captions);
    EXPECT_EQ(seenIcon, c.icon);
    EXPECT_EQ(seenTitle, u"Le titre"_s);
    EXPECT_EQ(seenText, u"Le texte"_s);
}

// These lists are written in sorted order, since they are compared position by position with the
// sorted captions of the box.
const QStringList okOnly{u"OK"_s};
const QStringList okCancel{u"Annuler"_s, u"OK"_s};
const QStringList yesNoCancel{u"Annuler"_s, u"Non"_s, u"Oui"_s};

// A style is a sum of a button set and an icon: 33 is 32 for the question icon plus 1 for OK and
// Annuler, 35 is 32 plus 3 for Oui, Non and Annuler. Closing from the title bar answers Cancel
// even for style 64, whose only button is OK.
INSTANTIATE_TEST_SUITE_P(Styles, QtMessageBox, ::testing::Values(
    MsgBoxCase{0, okOnly, QMessageBox::NoIcon, u"OK"_s, platform::AnswerOk},
    MsgBoxCase{16, okOnly, QMessageBox::Critical, u"OK"_s, platform::AnswerOk},
    MsgBoxCase{32, okOnly, QMessageBox::Question, u"OK"_s, platform::AnswerOk},
    MsgBoxCase{33, okCancel, QMessageBox::Question, u"OK"_s, platform::AnswerOk},
    MsgBoxCase{33, okCancel, QMessageBox::Question, u"Annuler"_s, platform::AnswerCancel},
    MsgBoxCase{33, okCancel, QMessageBox::Question, u""_s, platform::AnswerCancel},
    MsgBoxCase{35, yesNoCancel, QMessageBox::Question, u"Oui"_s, platform::AnswerYes},
    MsgBoxCase{35, yesNoCancel, QMessageBox::Question, u"Non"_s, platform::AnswerNo},
    MsgBoxCase{35, yesNoCancel, QMessageBox::Question, u"Annuler"_s, platform::AnswerCancel},
    MsgBoxCase{35, yesNoCancel, QMessageBox::Question, u""_s, platform::AnswerCancel},
    MsgBoxCase{64, okOnly, QMessageBox::Information, u"OK"_s, platform::AnswerOk},
    MsgBoxCase{64, okOnly, QMessageBox::Information, u""_s, platform::AnswerCancel}));

TEST(QtInputBox, ReturnsTheTypedTextOrNothingOnCancel)
{
    platform::QtDialogs dialogs;
    QString seenDefault, seenLabel;
    whenDialogShows([&](QWidget* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        ASSERT_NE(input, nullptr);
        seenDefault = input->textValue();
        seenLabel = input->labelText();
        QLineEdit* edit = input->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // The field opens holding the default 50. With that selected, typing 37 replaces it;
        // otherwise the digits would be added to it.
        edit->selectAll();
        QTest::keyClicks(edit, u"37"_s);
        QTest::mouseClick(buttonCaptioned(input, u"OK"_s), Qt::LeftButton);
    });
    EXPECT_EQ(dialogs.inputBox(u"Un nombre de 34 à 100"_s, u"Question"_s, u"50"_s), u"37"_s);
    EXPECT_EQ(seenDefault, u"50"_s);
    EXPECT_EQ(seenLabel, u"Un nombre de 34 à 100"_s);

    whenDialogShows([&](QWidget* dialog) {
        // Something is typed before cancelling, to show that neither the typed text nor the
        // default 7 comes back.
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), u"99"_s);
        QPushButton* cancel = buttonCaptioned(dialog, u"Annuler"_s);
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    // Qt compares a null and an empty QString as equal, so this checks for no text without telling
    // the two apart.
    EXPECT_EQ(dialogs.inputBox(u"Encore"_s, u"Question"_s, u"7"_s), QString());
}

TEST(QtInputBox, SecretVariantMasksTheCharacters)
{
    platform::QtDialogs dialogs;
    // Starts as Normal, so that the Password mode expected below must have been read from the
    // dialog's own field.
    QLineEdit::EchoMode mode = QLineEdit::Normal;
    whenDialogShows([&](QWidget* dialog) {
        QLineEdit* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        mode = edit->echoMode();
        QTest::keyClicks(edit, u"tulpe"_s);
        // Return accepts the dialog from the keyboard, without a click on its OK button.
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.secretInputBox(u"Code"_s, u"Question"_s), u"tulpe"_s);
    EXPECT_EQ(mode, QLineEdit::Password);
}

TEST(QtInputBox, AGivenPlaceIsCountedFromTheScreensCorner)
{
    platform::QtDialogs dialogs;
    QPoint corner;
    whenDialogShows([&](QWidget* dialog) {
        // The frame geometry includes the title bar and borders, so it is the outer corner of the
        // window that must land on the given place.
        corner = dialog->frameGeometry().topLeft();
        QTest::mouseClick(buttonCaptioned(dialog, u"OK"_s), Qt::LeftButton);
    });
    EXPECT_EQ(dialogs.inputBox(u"Position"_s, u"Question"_s, u"1"_s, QPoint(533, 0)), u"1"_s);
    // The screen's own corner is added because the primary screen need not start at (0, 0) on a
    // desktop with several screens.
    EXPECT_EQ(corner, QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(533, 0));
}

// ---- Timers ---------------------------------------------------------------------------

TEST(Timer, ManualTicksComeOnlyWhileEnabled)
{
    TestServices env;
    platform::Timer timer(999);
    int ticks = 0;
    timer.tick = [&] { ++ticks; };
    EXPECT_FALSE(timer.isEnabled());
    // A new timer is disabled, and fire() on a disabled timer must not reach the handler.
    timer.fire();
    EXPECT_EQ(ticks, 0);

    timer.setEnabled(true);
    timer.fire();
    timer.fire();
    EXPECT_EQ(ticks, 2);
    // Changing the interval must leave an enabled timer enabled.
    timer.setInterval(4000);
    EXPECT_EQ(timer.interval(), 4000);
    EXPECT_TRUE(timer.isEnabled());

    timer.setEnabled(false);
    timer.fire();
    EXPECT_EQ(ticks, 2);
}

TEST(Timer, ManualModeRunsNoRealTimer)
{
    TestServices env;
    platform::Timer timer(1);
    int ticks = 0;
    timer.tick = [&] { ++ticks; };
    timer.setEnabled(true);
    // Thirty times the interval of 1 ms, with the event loop running: a real timer would have
    // ticked by now.
    QTest::qWait(30);
    EXPECT_EQ(ticks, 0);
}

TEST(Timer, RealModeTicksOnTheEventLoopAndStopsWhenDisabled)
{
    TestServices env;
    // Comes after env, which has just turned manual mode on. The mode belongs to all timers and
    // not to one, and env puts the earlier value back at the end.
    platform::Timer::setManualMode(false);
    platform::Timer timer(1);
    int ticks = 0;
    timer.tick = [&] {
        // Disabling from inside the handler is the case under test: the third tick has to be the
        // last.
        if (++ticks == 3)
            timer.setEnabled(false);
    };
    timer.setEnabled(true);
    // Waits only until the third tick. The 5 seconds are a ceiling for a busy machine and not the
    // usual duration.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    // Leaves time for a stray fourth tick to show itself before the count is checked.
    QTest::qWait(20);
    EXPECT_EQ(ticks, 3);
}

TEST(Timer, TickMayReplaceItsOwnHandler)
{
    TestServices env;
    platform::Timer timer;
    QStringList seen;
    // The handler replaces the callable that is running at that moment. The tick in progress must
    // still finish, and the new handler is used from the next fire() on, not within the same one.
    timer.tick = [&] {
        seen << u"first"_s;
        timer.tick = [&] { seen << u"second"_s; };
    };
    timer.setEnabled(true);
    timer.fire();
    timer.fire();
    EXPECT_EQ(seen, (QStringList{u"first"_s, u"second"_s}));
}

// ---- Program files and sound ----------------------------------------------------------

enum class Root { none, program, user };
// One name to look up, with the folder and the spelling on disk that must be found for it. With
// Root::none the result must be empty and the last field is not used.
struct ResolveCase {
    const char* asked;
    Root root;           // where it is found
    const char* found;   // relative to that folder
};
void PrintTo(const ResolveCase& c, std::ostream* out) { *out << '"' << c.asked << '"'; }

class ResolveProgramFile : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveProgramFile, MatchesWindowsNamesCaseInsensitivelyAndTheMagiciansFilesFirst)
{
    TestServices env;
    // The names on disk mix cases on purpose. The two voix1 files are separate files only on a
    // case-sensitive file system.
    env.writeProgramFile(u"sound/click.wav"_s, "RIFF");
    env.writeProgramFile(u"sound/dice1.WAV"_s, "RIFF");
    // A sound replaced by one named otherwise only in case, the old one left beside it.
    env.writeProgramFile(u"sound/voix1.Wav"_s, "RIFF");
    env.writeProgramFile(u"sound/voix1.WAV"_s, "RIFF");
    env.writeProgramFile(u"Doc/Intro01.rtf"_s, "{\\rtf1}");
    env.writeProgramFile(u"parametres/tour077.txt"_s, "17");
    env.writeProgramFile(u"parametres/tour001.rtf"_s, "{\\rtf1}");
    // The magician's own folder holds his prediction for N°1, and a document of his that
    // the program has no business reading.
    env.writeUserFile(u"Parametres/Tour001.RTF"_s, "{\\rtf1}");
    // These two have counterparts in the program folder that must still be chosen: the user's
    // folder comes first for names under parametres, but not for doc or sound.
    env.writeUserFile(u"doc/intro01.rtf"_s, "{\\rtf1}");
    env.writeUserFile(u"sound/click.wav"_s, "RIFF");
    const ResolveCase& c = GetParam();
    const QString root = c.root == Root::program ? env.programFolder() : env.userFolder();
    // The expected path uses the spelling found on disk and not the one asked for, so an answer
    // that merely echoes the request fails.
    const QString expected = c.root == Root::none ? QString() : QDir(root).filePath(QString::fromUtf8(c.found));
    EXPECT_EQ(platform::resolveProgramFile(QString::fromUtf8(c.asked)), expected);
}

// Dots and doubled separators are skipped, as in the tour077.txt row, which also falls back to the
// program folder because the user has no such file. A ".." is refused even where it would lead to
// an existing document, and a file cannot serve as a folder, as in click.wav\more.
INSTANTIATE_TEST_SUITE_P(Names, ResolveProgramFile, ::testing::Values(
    ResolveCase{"sound\\click.wav", Root::program, "sound/click.wav"},
    ResolveCase{"SOUND\\CLICK.WAV", Root::program, "sound/click.wav"},
    ResolveCase{"sound\\dice1.wav", Root::program, "sound/dice1.WAV"},
    ResolveCase{"sound/Dice1.Wav", Root::program, "sound/dice1.WAV"},
    // The name exactly as asked wins over one that differs only by case.
    ResolveCase{"sound\\voix1.Wav", Root::program, "sound/voix1.Wav"},
    ResolveCase{"sound\\voix1.WAV", Root::program, "sound/voix1.WAV"},
    ResolveCase{"doc\\intro01.rtf", Root::program, "Doc/Intro01.rtf"},
    ResolveCase{".\\parametres\\\\tour077.txt", Root::program, "parametres/tour077.txt"},
    ResolveCase{"parametres\\tour001.rtf", Root::user, "Parametres/Tour001.RTF"},
    ResolveCase{"PARAMETRES/tour001.rtf", Root::user, "Parametres/Tour001.RTF"},
    ResolveCase{"parametres\\..\\doc\\intro01.rtf", Root::none, ""},
    ResolveCase{"sound\\missing.wav", Root::none, ""},
    ResolveCase{"nosuchfolder\\click.wav", Root::none, ""},
    ResolveCase{"sound\\click.wav\\more", Root::none, ""},
    ResolveCase{"..\\secret.txt", Root::none, ""},
    ResolveCase{"", Root::none, ""}));

TEST(ReportUnreadableFile, NamesAPredictionFileWhereTheMagicianWritesIt)
{
    TestServices env;
    // Two answers, because each of the two reports below opens a box of its own.
    env.dialogs.answerMsgBox(platform::AnswerOk);
    env.dialogs.answerMsgBox(platform::AnswerOk);
    platform::reportUnreadableFile(u"parametres\\tour077.txt"_s);
    platform::reportUnreadableFile(u"doc\\intro01.rtf"_s);
    // Neither file exists here. The parametres name is reported as a full path in the user's
    // folder, while the other name is quoted as it was asked, backslash included.
    EXPECT_EQ(env.dialogs.prompts(),
              (QStringList{u"Le fichier \"%1/parametres/tour077.txt\" est absent ou illisible."_s.arg(env.userFolder()),
                           u"Le fichier \"doc\\intro01.rtf\" est absent ou illisible."_s}));
}

TEST(ResolveProgramFileWithoutFolder, FindsNothing)
{
    TestServices env;
    // Changes the installed services directly; env restores the previous ones, folder included,
    // when it goes.
    platform::services().programFolder.clear();
    EXPECT_EQ(platform::resolveProgramFile(u"sound\\click.wav"_s), QString());
}

// A short silent PCM WAV file.
QByteArray silentWav()
{
    // 800 one-byte samples at 8000 per second last a tenth of a second.
    const quint32 samples = 800, rate = 8000;
    QByteArray data;
    // WAV numbers are little-endian, so the bytes are appended lowest first whatever the order of
    // the machine.
    auto put32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) data.append(char((v >> (8 * i)) & 0xFF)); };
    auto put16 = [&](quint16 v) { data.append(char(v & 0xFF)); data.append(char(v >> 8)); };
    // The RIFF size counts what follows its own field: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36, plus 800 samples gives 836.
    data.append("RIFF"); put32(36 + samples); data.append("WAVEfmt "); put32(16);
    // In order: PCM format, one channel, sample rate, bytes per second, bytes per frame and bits
    // per sample. With one channel of 8 bits a frame is one byte, so both rates are the same
    // number.
    put16(1); put16(1); put32(rate); put32(rate); put16(1); put16(8);
    // PCM samples of 8 bits are unsigned, so silence is the midpoint 0x80 and not zero.
    data.append("data"); put32(samples); data.append(QByteArray(int(samples), char(0x80)));
    return data;
}

TEST(QtSoundPlayer, MissingFilesAndMissingDevicesAreSilence)
{
    TestServices env;
    env.writeProgramFile(u"sound/click.wav"_s, silentWav());
    env.writeProgramFile(u"sound/ring02.wav"_s, silentWav());
    // Read once so that the test holds with and without an audio device: without one, play() must
    // leave currentFile() empty even for a file that exists.
    const bool hasDevice = platform::QtSoundPlayer::audioAvailable();
    {
        platform::QtSoundPlayer player;
        player.play(u"sound\\absent.wav"_s);
        EXPECT_EQ(player.currentFile(), QString());

        player.play(u"SOUND\\Click.wav"_s);
        EXPECT_EQ(player.currentFile(), hasDevice ? env.programFolder() + u"/sound/click.wav"_s : QString());
        // A new sound replaces the one playing.
        player.play(u"sound\\ring02.wav"_s);
        EXPECT_EQ(player.currentFile(), hasDevice ? env.programFolder() + u"/sound/ring02.wav"_s : QString());
        // Lets the event loop run for a moment, well short of the tenth of a second the sound
        // lasts, before it is cut.
        QTest::qWait(10);
        // A missing sound cuts the one playing and stays silent.
        player.play(u"sound\\absent.wav"_s);
        EXPECT_EQ(player.currentFile(), QString());
        player.play(u"sound\\click.wav"_s);
        player.stop();
        EXPECT_EQ(player.currentFile(), QString());
    }
    // A player dropped while playing goes quietly.
    platform::QtSoundPlayer playing;
    // Locals are destroyed in reverse order, so this player goes while the services and the files
    // of env still exist.
    playing.play(u"sound\\click.wav"_s);
}

TEST(RecordingSoundPlayer, LogsWhatEachPlayerWasAsked)
{
    TestServices env;
    // Each call of the factory gives a new player, and the recorder numbers them from 1 in order
    // of creation: first is 1, second is 2.
    auto first = platform::services().newSoundPlayer();
    auto second = platform::services().newSoundPlayer();
    first->play(u"sound\\click.wav"_s);
    second->play(u"sound\\aplaud01.wav"_s);
    first->play(u"sound\\ringin.wav"_s);
    first->stop();
    // paths() keeps the order of the calls across both players, whereas pathsOf() keeps only those
    // of one player.
    EXPECT_EQ(env.sounds->paths(), (QStringList{u"sound\\click.wav"_s, u"sound\\aplaud01.wav"_s, u"sound\\ringin.wav"_s}));
    EXPECT_EQ(env.sounds->pathsOf(1), (QStringList{u"sound\\click.wav"_s, u"sound\\ringin.wav"_s}));
    EXPECT_EQ(env.sounds->pathsOf(2), (QStringList{u"sound\\aplaud01.wav"_s}));
    EXPECT_EQ(env.sounds->stops, 1);
}

// ---- Random numbers and the clock -----------------------------------------------------

std::vector<double> draws(platform::Random& random, int n)
{
    // Calls rnd() one after the other, so the returned order is the order in which the generator
    // gave its values.
    std::vector<double> values;
    for (int i = 0; i < n; ++i)
        values.push_back(random.rnd());
    return values;
}

TEST(MixingRandom, TwoReseedsWithinOneClockTickStillDrawDifferently)
{
    // A clock that never moves: reseeding from the clock alone would repeat the draws.
    platform::MixingRandom random([] { return std::uint64_t{123456789}; });
    // Both reseeds read the same clock value, so something besides the clock has to set them
    // apart. Eight draws are compared because a single one could coincide.
    random.randomize();
    const auto first = draws(random, 8);
    random.randomize();
    const auto second = draws(random, 8);
    EXPECT_NE(first, second);
}

TEST(MixingRandom, DrawsLieInTheHalfOpenUnitInterval)
{
    platform::MixingRandom random;
    random.randomize();
    int faces[6] = {};
    // 60000 draws over 6 faces average 10000 each with a standard deviation of about 91, so the
    // bound of 9000 leaves no practical chance of a random failure.
    for (double value : draws(random, 60000)) {
        ASSERT_GE(value, 0.0);
        // Also protects the next line: a value of 1.0 would give index 6, past the end of faces.
        ASSERT_LT(value, 1.0);
        ++faces[static_cast<int>(6 * value)];
    }
    for (int count : faces)
        EXPECT_GT(count, 9000);   // every face of a die comes up
}

TEST(ScriptedRandom, GivesItsValuesThenTheFallback)
{
    ScriptedRandom random;
    random.push({0.1, 0.9});
    random.setFallback(0.5);
    // Reseeding is counted but must not discard the values already pushed.
    random.randomize();
    EXPECT_EQ(draws(random, 4), (std::vector<double>{0.1, 0.9, 0.5, 0.5}));
    EXPECT_EQ(random.randomizes(), 1);
    // The count includes the two draws answered by the fallback.
    EXPECT_EQ(random.draws(), 4);
}

TEST(ScriptedRandom, RndForLandsOnTheWantedWholeNumber)
{
    // For 4 of 6 the value times 6 must fall in [3, 4), so that truncating and adding 1 gives 4.
    // Going through every k for several n catches quotients that rounding would push just below a
    // whole number.
    for (int n : {2, 6, 13, 52})
        for (int k = 1; k <= n; ++k)
            EXPECT_EQ(static_cast<int>(n * rndFor(k, n)) + 1, k) << k << " of " << n;
}

TEST(RandomDraw, WholeNumbersAndColourComponentsFollowTheDraw)
{
    TestServices env;
    // One value is used per call below, in this order; adding or moving a call shifts all the
    // later ones.
    env.random.push({0.0, 0.999999, rndFor(4, 6), 0.5, 0.0, 0.999999, 0.501});
    EXPECT_EQ(platform::randomWhole(6), 1);
    EXPECT_EQ(platform::randomWhole(6), 6);
    EXPECT_EQ(platform::randomWhole(6), 4);
    // The second argument is the lowest result: 10 * 0.5 is 5, and 1030 + 5 is 1035. Without it
    // the lowest is 1, as the calls above show.
    EXPECT_EQ(platform::randomWhole(10, 1030), 1035);
    EXPECT_EQ(platform::randomColourComponent(), 0);
    // Simply truncating 255 * 0.999999 would give 254, and 255 * 0.501 would give 127, so the
    // expected 255 and 128 rule that formula out.
    EXPECT_EQ(platform::randomColourComponent(), 255);
    EXPECT_EQ(platform::randomColourComponent(), 128);
}

// ---- Documents ------------------------------------------------------------------------

TEST(DocumentViewer, ShowsADocumentFoundByItsWindowsName)
{
    TestServices env;
    // In this RTF \'e0 is the letter à, \par ends the paragraph and becomes the line break, and
    // the bold group leaves only its words in the plain text.
    env.writeProgramFile(u"doc/Intro01.RTF"_s, R"({\rtf1\ansi Bienvenue \'e0 tous\par {\b Amusez-vous}})");
    platform::DocumentViewer viewer;
    EXPECT_TRUE(viewer.isReadOnly());
    ASSERT_TRUE(viewer.loadFile(u"doc\\intro01.rtf"_s));
    EXPECT_EQ(viewer.toPlainText(), u"Bienvenue à tous\nAmusez-vous"_s);
    EXPECT_TRUE(env.dialogs.calls().empty());
}

TEST(DocumentViewer, MissingOrUnreadableFileIsNamedInAnInformationBoxAndTheViewerKeepsItsText)
{
    TestServices env;
    env.writeProgramFile(u"doc/citation.rtf"_s, "{\\rtf1 Conseil}");
    // The length is given explicitly because the data begins with a zero byte, at which a plain C
    // string would end.
    env.writeProgramFile(u"parametres/tour001.rtf"_s, QByteArray("\x00\x01\x02garbage", 10));
    platform::DocumentViewer viewer;
    ASSERT_TRUE(viewer.loadFile(u"doc\\citation.rtf"_s));

    for (const QString& name : {u"doc\\absent.rtf"_s, u"parametres\\tour001.rtf"_s}) {
        // Empties the log and the script of the previous round, so that lastCall() below can only
        // be the box of this one.
        env.dialogs.clear();
        env.dialogs.answerMsgBox(platform::AnswerOk);
        EXPECT_FALSE(viewer.loadFile(name));
        const DialogCall& box = env.dialogs.lastCall();
        EXPECT_EQ(box.kind, DialogKind::MsgBox);
        EXPECT_EQ(box.style, 64);
        EXPECT_EQ(box.title, u"Information!"_s);
        // Only the last part of the name is looked for, because a parametres file is reported by
        // its full path in the user's folder and no longer contains the name as asked.
        EXPECT_TRUE(box.prompt.contains(name.section(u'\\', -1))) << box.prompt.toStdString();
        EXPECT_EQ(viewer.toPlainText(), u"Conseil"_s);
    }
}

// A document sets its tables of figures in a fixed-pitch font, indented, with space after
// each paragraph: the box shows them so, or a calendar's columns wander.
TEST(DocumentViewer, KeepsTheFontIndentAndSpacingOfTheDocument)
{
    TestServices env;
    env.writeProgramFile(u"doc/toura63.rtf"_s, R"({\rtf1\ansi\deff0{\fonttbl{\f0\froman Times New Roman;}{\f1\fmodern Courier New;}}
\pard\sa120\f0\fs24 D\'e9cembre :\par
\pard\li720\sa240\f1\fs20 Di\~\~Lu\~\~Ma\line
\~1\~\~\~2\~\~\~3\line
29\~\~30\~\~31\par
\pard\f0\fs20 Fin.\par
})");
    platform::DocumentViewer viewer;
    viewer.setGeometry(0, 0, 626, 430);
    viewer.show();
    ASSERT_TRUE(viewer.loadFile(u"doc\\toura63.rtf"_s));
    const QTextDocument& document = *viewer.document();
    // A wrong paragraph count would make every block number used below point elsewhere, so the
    // test stops here.
    ASSERT_EQ(document.blockCount(), 4);   // the last paragraph mark opens an empty one
    // Where a person sees the point just before character `at` of a paragraph.
    const auto place = [&](int block, int at) {
        // The position is relative to the start of the paragraph. The rectangles are in viewport
        // coordinates, so the checks compare them with one another and not with fixed places.
        QTextCursor cursor(document.findBlockByNumber(block));
        cursor.setPosition(cursor.position() + at);
        return viewer.cursorRect(cursor);
    };

    // Each cell of two characters ends at the same x on the three rows.
    for (int column : {0, 4, 8}) {
        // Each row has 10 characters and a line break that counts as one, so row r starts at 11 *
        // r. The cell 30 in row 2, column 4 starts at 26, and its right edge is the point before
        // character 28.
        const int right = place(1, column + 2).x();
        for (int row : {1, 2})
            EXPECT_EQ(place(1, 11 * row + column + 2).x(), right) << "column " << column << ", row " << row;
        // Without this, a layout that put every character at the same x would pass the alignment
        // check above.
        EXPECT_GT(place(1, column + 2).x(), place(1, column).x());
    }
    EXPECT_EQ(place(1, 11).y(), place(1, 0).y() + place(1, 0).height()) << "the rows are lines of one paragraph";
    // Indented by 720 twips, half an inch; 240 twips, a sixth of an inch, before the next paragraph.
    EXPECT_EQ(place(1, 0).x() - place(0, 0).x(), 48);
    // Character 22 opens the third row, the last line of the paragraph. The space after it is
    // measured from the bottom of that row: at 96 pixels to the inch and 1440 twips to the inch,
    // 240 twips make 16 pixels.
    const QRect lastRow = place(1, 22);
    EXPECT_EQ(place(2, 0).y() - (lastRow.y() + lastRow.height()), 16);
    // The same measure for the first paragraph, whose space after is 120 twips, or 8 pixels.
    const QRect title = place(0, 0);
    EXPECT_EQ(place(1, 0).y() - (title.y() + title.height()), 8);
}

TEST(DocumentViewer, EmptyNameEmptiesTheViewerSilently)
{
    TestServices env;
    platform::DocumentViewer viewer;
    viewer.setPlainText(u"ancien"_s);
    // Returns false as for a missing file, but with two differences: the old text is dropped and
    // no box is shown.
    EXPECT_FALSE(viewer.loadFile(QString()));
    EXPECT_EQ(viewer.toPlainText(), QString());
    EXPECT_TRUE(env.dialogs.calls().empty());
}

TEST(DocumentViewer, PrintsItsContentsUnderTheJobName)
{
    TestServices env;
    env.writeProgramFile(u"doc/toura52.rtf"_s, "{\\rtf1 Le pouvoir de la pens\\'e9e}");
    platform::DocumentViewer viewer;
    ASSERT_TRUE(viewer.loadFile(u"doc\\toura52.rtf"_s));
    EXPECT_TRUE(viewer.printContents(u"Tour N° 52"_s));
    // The result of the printer is passed back to the caller. The refused job is still recorded,
    // hence two jobs below.
    env.printer.succeed = false;
    EXPECT_FALSE(viewer.printContents(u"Tour N° 52"_s));
    ASSERT_EQ(env.printer.jobs.size(), 2u);
    EXPECT_EQ(env.printer.jobs[0].name, u"Tour N° 52"_s);
    EXPECT_EQ(env.printer.jobs[0].text, u"Le pouvoir de la pensée"_s);
}

TEST(ProgramDocumentText, ReadsPredictionFilesAsTheyAre)
{
    TestServices env;
    // The carriage return and line feed must come back untouched: a text file is returned without
    // trimming or line-end conversion.
    env.writeProgramFile(u"parametres/tour077.txt"_s, "17\r\n");
    // The font table is not part of the text, and \'9c is the ligature œ in the Windows Western
    // code page.
    env.writeProgramFile(u"parametres/tour001.rtf"_s, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Le roi de c\\'9cur}");
    EXPECT_EQ(platform::readProgramDocumentText(u"parametres\\tour077.txt"_s), std::optional<QString>(u"17\r\n"_s));
    EXPECT_EQ(platform::readProgramDocumentText(u"PARAMETRES\\TOUR001.RTF"_s), std::optional<QString>(u"Le roi de cœur"_s));
    EXPECT_EQ(platform::readProgramDocumentText(u"parametres\\absent.txt"_s), std::nullopt);
    EXPECT_EQ(platform::readProgramDocumentText(u"parametres"_s), std::nullopt);   // a folder
    // A file that cannot be read here is told to the caller by nullopt alone; the box belongs to
    // the viewer's loadFile.
    EXPECT_TRUE(env.dialogs.calls().empty());
}

// Whatever a name points to, the program reads only a regular file of sane size, and
// anything else is a file it cannot read: the information box, and no wait.
struct SpecialFileCase {
    const char* name;
    TestServices::SpecialFile kind;
    bool regular;   // a sound may be that large; it is played as it streams
};
void PrintTo(const SpecialFileCase& c, std::ostream* out) { *out << c.name; }

class SpecialProgramFile : public ::testing::TestWithParam<SpecialFileCase> {};

TEST_P(SpecialProgramFile, IsRefusedWithTheInformationBox)
{
    TestServices env;
    // The same kind of file is placed under all three names, so that each way of reading is tried
    // on it.
    env.makeSpecialProgramFile(u"doc/intro01.rtf"_s, GetParam().kind);
    env.makeSpecialProgramFile(u"parametres/tour077.txt"_s, GetParam().kind);
    env.makeSpecialProgramFile(u"sound/click.wav"_s, GetParam().kind);

    EXPECT_EQ(platform::readProgramDocumentText(u"parametres\\tour077.txt"_s), std::nullopt);
    if (!GetParam().regular) {
        EXPECT_EQ(platform::resolveProgramFile(u"sound\\click.wav"_s), QString()) << "a sound that is silence";
    }

    platform::DocumentViewer viewer;
    viewer.setPlainText(u"avant"_s);
    env.dialogs.answerMsgBox(platform::AnswerOk);
    EXPECT_FALSE(viewer.loadFile(u"doc\\intro01.rtf"_s));
    // Exactly one prompt: the earlier read and the sound lookup opened no box of their own.
    EXPECT_EQ(env.dialogs.prompts(), QStringList{u"Le fichier \"doc\\intro01.rtf\" est absent ou illisible."_s});
    EXPECT_EQ(viewer.toPlainText(), u"avant"_s);
}

// The last argument names each test after its row. GoogleTest accepts only letters, digits and
// underscores there, so the name field must hold nothing else.
INSTANTIATE_TEST_SUITE_P(Kinds, SpecialProgramFile, ::testing::Values(
    SpecialFileCase{"NamedPipe", TestServices::SpecialFile::NamedPipe, false},
    SpecialFileCase{"EndlessDevice", TestServices::SpecialFile::EndlessDevice, false},
    SpecialFileCase{"Folder", TestServices::SpecialFile::Folder, false},
    SpecialFileCase{"Huge", TestServices::SpecialFile::Huge, true},
    SpecialFileCase{"JustTooLarge", TestServices::SpecialFile::JustTooLarge, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramFile, ReadsAFileOfTheLargestSizeAndALinkToADocument)
{
    TestServices env;
    // Exactly the limit is still accepted, while the JustTooLarge case above is refused.
    const QString path = env.writeProgramFile(u"doc/grand.txt"_s, QByteArray(platform::largestProgramFile, 'a'));
    // Links are followed: what counts is the file at the other end, here the one of the largest
    // size.
    ASSERT_TRUE(QFile::link(path, QDir(env.programFolder()).filePath(u"doc/lien.txt"_s)));
    for (const QString& name : {u"doc\\grand.txt"_s, u"doc\\lien.txt"_s}) {
        const std::optional<QByteArray> bytes = platform::readProgramFile(name);
        ASSERT_TRUE(bytes.has_value()) << name.toStdString();
        EXPECT_EQ(bytes->size(), platform::largestProgramFile);
    }
}

// ---- Calendar -------------------------------------------------------------------------

TEST(MonthCalendar, OpensOnTodaysMonthInFrenchWithinTheCalendarsYears)
{
    TestServices env;
    // Set before the calendar is built, because the calendar takes its opening date from the clock
    // service and not from the system.
    env.clock.date = QDate(1956, 3, 31);
    platform::MonthCalendar calendar;
    EXPECT_EQ(calendar.selectedDate(), QDate(1956, 3, 31));
    EXPECT_EQ(calendar.yearShown(), 1956);
    EXPECT_EQ(calendar.monthShown(), 3);
    EXPECT_EQ(calendar.minimumDate(), QDate(1900, 1, 1));
    EXPECT_EQ(calendar.maximumDate(), QDate(2059, 12, 31));
    // The month name comes from the locale of the widget itself, so it is French whatever the
    // language of the machine.
    EXPECT_EQ(calendar.locale().standaloneMonthName(3), u"mars"_s);
}

// ---- Installing the services ----------------------------------------------------------

TEST(TestServicesFixture, InstallsTheDoublesAndPutsThePreviousServicesBack)
{
    // A copy and not a reference: the object behind services() is about to be changed, and a
    // reference would compare it with itself.
    const platform::Services before = platform::services();
    const bool manualBefore = platform::Timer::manualMode();
    {
        TestServices env;
        EXPECT_EQ(platform::services().dialogs, &env.dialogs);
        EXPECT_EQ(platform::services().random, &env.random);
        EXPECT_EQ(platform::services().clock, &env.clock);
        EXPECT_EQ(platform::services().urls, &env.urls);
        EXPECT_EQ(platform::services().printer, &env.printer);
        EXPECT_TRUE(platform::Timer::manualMode());
        EXPECT_TRUE(QDir(env.programFolder()).exists());
        // The double only notes the address; nothing is opened on the desktop.
        platform::services().urls->open(QUrl(u"mailto:auteur@example.org"_s));
        EXPECT_EQ(env.urls.opened, (std::vector<QUrl>{QUrl(u"mailto:auteur@example.org"_s)}));
    }
    EXPECT_EQ(platform::services().dialogs, before.dialogs);
    EXPECT_EQ(platform::services().programFolder, before.programFolder);
    EXPECT_EQ(platform::Timer::manualMode(), manualBefore);
}

TEST(InstallQtServices, InstallsARealServiceForEveryRole)
{
    TestServices env;   // puts the doubles' predecessors back afterwards
    // Replaces the doubles just installed and turns manual mode off. The folders are given in the
    // order program, user, module, as the checks below confirm.
    platform::installQtServices({u"/opt/tours"_s, u"/home/magicien/.local/share/tours-de-magie"_s, u"/opt/lib/tours"_s});
    const platform::Services& s = platform::services();
    EXPECT_NE(dynamic_cast<platform::QtDialogs*>(s.dialogs), nullptr);
    EXPECT_NE(dynamic_cast<platform::MixingRandom*>(s.random), nullptr);
    EXPECT_NE(dynamic_cast<platform::SystemClock*>(s.clock), nullptr);
    EXPECT_NE(s.urls, nullptr);
    EXPECT_NE(s.printer, nullptr);
    // Stops here if no factory is set, since calling an empty one on the next line would throw
    // instead of giving a readable failure.
    ASSERT_TRUE(s.newSoundPlayer);
    EXPECT_NE(dynamic_cast<platform::QtSoundPlayer*>(s.newSoundPlayer().get()), nullptr);
    EXPECT_EQ(s.programFolder, u"/opt/tours"_s);
    EXPECT_EQ(s.userFolder, u"/home/magicien/.local/share/tours-de-magie"_s);
    EXPECT_EQ(s.moduleFolder, u"/opt/lib/tours"_s);
    EXPECT_FALSE(platform::Timer::manualMode());
}

} // namespace
