// A spectator, then the magician, let loose on the program: clicks (left, right, double),
// drags, pointer moves, the whole keyboard, menu commands, full screen and back, closed
// windows, over every window and trick, with the program's real documents and prediction
// files in its folder (now and then a broken one in their place). Time passes between
// actions: every running timer of every open window ticks as often as its interval fits.
// The magician locks the secret pages and types the code word to open them again, and
// works through them and their reactions. Boxes are answered at random (empty, letters,
// huge, negative, decimal comma, 500 characters...): most at once, some are real boxes of
// the platform's dialog layer that stay open for a few actions while ticks, clicks and
// window switches arrive. The files break the ways a folder really breaks, the magician's
// own prediction files and his folder of them too. Nothing may crash, trip a sanitizer or
// hang; after every action no secret page shows while the lock is on, every window shows
// the trick its caption names, no sound file is called unreadable and the magician's own
// prediction, there but unreadable, is never replaced by the program's.
//
// The generator is seeded and time is counted, not measured, so a run replays: a failure
// prints the seed and the step.
//   TOURS_MONKEY_ACTIONS=100000 [TOURS_MONKEY_SEED=n] [TOURS_MONKEY_TRACE=1]
//   build-tests/tests/test_monkey --gtest_filter=Monkey.LongRun
// runs the long monkey (seed from the clock when none is given) and prints what it
// reached; TOURS_MONKEY_TRACE prints every action, to see the way to a failure. Run it in
// the suite's environment (./test.sh, README): with leak detection on, Qt's calendar leaks
// when destroyed with a typed date pending, and the report fails a clean run.
#include "support/codeword.h"
#include "support/permissions.h"
#include "support/windowharness.h"
#include "app/lock.h"
#include "cards/tricktable.h"
#include "dice/tricktable.h"
#include "misc/tricktable.h"
#include "numbers/tricktable.h"
#include "platform/rtf.h"
#include "platform/modalscope.h"
#include "platform/qtdialogs.h"
#include "platform/timer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sys/stat.h>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define TOURS_HAS_SANITIZER 1
#endif

namespace {

using app::FenetreTour;
using app::WindowId;

// Where the run stands, for the messages written when it dies.
struct Whereabouts {
    std::uint64_t seed = 0;
    std::atomic<long> step{0};
    std::atomic<long> progress{0};   // steps that did something: an action, a box answered
    char action[512] = "";
};
Whereabouts whereabouts;

void printWhereabouts()
{
    std::fprintf(stderr, "\nmonkey: seed %llu, step %ld, action: %s\n",
                 static_cast<unsigned long long>(whereabouts.seed), whereabouts.step.load(),
                 whereabouts.action);
    std::fflush(stderr);
}

void onFatalSignal(int signal)
{
    printWhereabouts();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Says where the run stands when it dies, whichever way.
void installDeathReports()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
#ifdef TOURS_HAS_SANITIZER
    __sanitizer_set_death_callback(printWhereabouts);
#endif
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, onFatalSignal);
    std::set_terminate([] {
        printWhereabouts();
        std::abort();
    });
}

// Aborts the run when one action takes longer than any action may (a hang), saying where.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              long seen = -1;
              while (!done_) {
                  if (wake_.wait_for(lock, limit, [this] { return done_; }))
                      return;
                  const long now = whereabouts.progress.load();
                  if (now == seen) {
                      std::fprintf(stderr, "\nmonkey: no progress for %lld s, a hang\n",
                                   static_cast<long long>(limit.count()));
                      printWhereabouts();
                      std::abort();
                  }
                  seen = now;
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// What the run reached, printed at its end.
struct Reach {
    std::set<WindowId> windows;
    std::set<int> tricks;
    long unlocks = 0;
    long secretPageActions = 0;              // actions on a secret page after an unlock
    std::set<QString> secretPages;           // their captions
    std::set<std::pair<int, int>> secretPagesByNumber;   // (trick, page) of those captions
    std::map<int, long> secretReactions;     // gestures on the pages that react, by trick
    long realBoxes = 0;                      // boxes of the dialog layer shown
    long boxesUnderEvents = 0;               // of them, those that stayed open for actions
    long ticksUnderBox = 0, clicksUnderBox = 0, keysUnderBox = 0, switchesUnderBox = 0;
    long ownTicks = 0, handTicks = 0;
    long documentsShown = 0;                 // the document box opened on a readable file
    long soundReads = 0;                     // a document or prediction shown from a sound file
    long brokenReadsRefused = 0;             // a broken file read and named in the box
    long brokenReadsShown = 0;               // a broken file read and shown as it stands
    long filesBroken = 0;
    std::map<QString, long> breakages;       // files broken, by the way they broke
    long drags = 0;
    std::set<int> keys;
    std::size_t keyboardSize = 0;
    long fullScreens = 0, normalScreens = 0;

    void print(long actions) const
    {
        std::printf("monkey reached, in %ld actions:\n", actions);
        const app::TrickTable* const tables[] = {&misc::trickTable(), &cards::trickTable(), &numbers::trickTable(),
                                                 &dice::trickTable()};
        std::size_t trickCount = 0;
        for (const app::TrickTable* table : tables)
            trickCount += table->size();
        std::printf("  windows %zu of 5, tricks %zu of %zu\n", windows.size(), tricks.size(), trickCount);
        std::printf("  unlocks %ld; after an unlock %ld actions on %zu secret pages\n", unlocks,
                    secretPageActions, secretPages.size());
        QStringList missed;
        int secretPageCount = 0;
        for (const app::TrickTable* table : tables)
            for (const app::TrickInfo& trick : *table)
                for (int k = 1; k <= trick.secretPages; ++k, ++secretPageCount)
                    if (!secretPagesByNumber.count({trick.number, k}))
                        missed << QStringLiteral("N°%1 page %2").arg(trick.number).arg(k);
        // Named when they are few enough to look at: a long run's gaps.
        std::printf("  secret pages not reached: %lld of %d%s%s\n", static_cast<long long>(missed.size()),
                    secretPageCount, missed.size() <= 40 && !missed.isEmpty() ? ": " : "",
                    missed.size() <= 40 ? qPrintable(missed.join(QStringLiteral(", "))) : "");
        std::printf("  secret-page reactions:");
        for (const auto& [trick, count] : secretReactions)
            std::printf(" N°%d %ld", trick, count);
        std::printf("\n  boxes of the dialog layer %ld, %ld of them open under other events: "
                    "%ld ticks, %ld clicks, %ld keys, %ld window switches\n",
                    realBoxes, boxesUnderEvents, ticksUnderBox, clicksUnderBox, keysUnderBox, switchesUnderBox);
        std::printf("  timer ticks on their own %ld, by hand %ld\n", ownTicks, handTicks);
        std::printf("  documents shown %ld; reads of a sound file shown %ld; reads of a broken file %ld "
                    "(%ld named in the unreadable-file box, %ld shown as they stand); files broken %ld:",
                    documentsShown, soundReads, brokenReadsRefused + brokenReadsShown, brokenReadsRefused,
                    brokenReadsShown, filesBroken);
        for (const auto& [how, count] : breakages)
            std::printf(" %s %ld", qPrintable(how), count);
        std::printf("\n");
        std::printf("  drags %ld, keys %zu of %zu, full screen %ld and back %ld\n", drags, keys.size(), keyboardSize,
                    fullScreens, normalScreens);
        std::fflush(stdout);
    }
};

class Monkey;

// The platform's own boxes: most answered at once as a spectator might (any button the box
// has, any text), some shown for real and left open for a few actions.
class MonkeyDialogs : public platform::QtDialogs {
public:
    explicit MonkeyDialogs(Monkey& monkey) : monkey_(monkey) {}
    void beep() override {}

protected:
    int showMsgBox(const QString& prompt, int style, const QString& title, std::optional<QPoint> at) override;
    QString showInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                         std::optional<QPoint> at) override;
    QString showSecretInputBox(const QString& prompt, const QString& title) override;

private:
    Monkey& monkey_;
};

// Draws in [0, 1) from the monkey's generator, so the tricks' own draws replay too.
class SeededRandom : public platform::Random {
public:
    explicit SeededRandom(std::mt19937_64& generator) : generator_(generator) {}
    double rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }
    void randomize() override {}

private:
    std::mt19937_64& generator_;
};

// The secret pages that react to the pointer or the timer, and how to reach them.
struct ReactingPage {
    WindowId window;
    int trick;
    int secretPage;
};
const ReactingPage kReactingPages[] = {
    {WindowId::Form2, 1, 1},   {WindowId::Form2, 8, 1},    {WindowId::Form2, 40, 2},
    {WindowId::Form2, 49, 3},  {WindowId::Form2, 108, 4},  {WindowId::Form2, 120, 1},
    {WindowId::Cartes, 43, 2}, {WindowId::Cartes, 77, 2},
};

// The files the program reads while it runs, as the program folder holds them.
const char* const kReadFiles[] = {
    "doc/intro01.rtf", "doc/citation.rtf", "parametres/tour001.rtf", "parametres/tour077.txt",
    "doc/toura1.rtf",  "doc/biblio01.rtf",
};
const QString kPrediction1 = QStringLiteral("parametres/tour001.rtf");
const QString kPrediction77 = QStringLiteral("parametres/tour077.txt");
const QString kOwnFolder = QStringLiteral("parametres");
// The magician's own predictions, in his folder: not the program's, so that either shows
// which was read.
const std::pair<QString, QByteArray> kOwnPredictions[] = {
    {kPrediction1, QByteArrayLiteral("{\\rtf1\\ansi Ma pr\\'e9diction : le valet de tr\\'e8fle.}")},
    {kPrediction77, QByteArrayLiteral("28")},
};

// What stands where a file is looked for, as far as reading it goes.
enum class Held {
    Sound,      // the file as it should be
    Garbled,    // a file, broken inside: read as it stands or refused
    Absent,     // nothing: a prediction of the magician's gives way to the program's
    Unusable,   // something no file can be read through: refused
};

// The plain text a document shows.
QString shownText(const QByteArray& bytes)
{
    QTextDocument document;
    return platform::fillDocument(bytes, document) ? document.toPlainText() : QString();
}

class Monkey {
public:
    Monkey(std::uint64_t seed, bool trace)
        : generator_(seed), trace_(trace), dialogs_(*this), random_(generator_)
    {
        whereabouts.seed = seed;
        whereabouts.step = 0;
        harness_.services.dialogs.cancelUnscripted();
        platform::services().dialogs = &dialogs_;
        platform::services().random = &random_;
        copyProgramFiles();
        putBackOwnFolder();
    }

    void run(long actions)
    {
        // The magician types the word the program was built with.
        ASSERT_TRUE(app::codeWordAccepted(testsupport::defaultCodeWord()));
        actions_ = actions;
        // A popup menu (the calendar's month list) waits in a loop of its own until it is
        // closed: the spectator closes it, as he would pick from it or press Escape.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        closer.start(20);
        harness_.open(kFirst[pick(4)]);
        QEventLoop loop;
        loop_ = &loop;
        scheduleStep();
        {
            // A file without permission is unreadable to the program, as to the magician.
            const testsupport::PermissionsObeyed asTheMagician;
            loop.exec();
        }
        loop_ = nullptr;
        putBackEverything();
        reach_.print(std::min(step_, actions_));
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(generator_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(generator_); }

    int answerButton(int style)
    {
        // Closing a box answers Cancel whatever its buttons.
        if (style == 35) {
            const int answers[] = {platform::AnswerYes, platform::AnswerNo, platform::AnswerCancel};
            return answers[pick(3)];
        }
        return chance(0.8) ? platform::AnswerOk : platform::AnswerCancel;
    }

    QString answerText()
    {
        switch (pick(12)) {
        case 0: return {};
        case 1: return QString::number(pick(10));
        case 2: return QString::number(pick(100));
        case 3: return QString::number(1 + pick(52));
        case 4: return QStringLiteral("-%1").arg(pick(1000));
        case 5: return QStringLiteral("%1,%2").arg(pick(100)).arg(pick(100));
        case 6: return QStringLiteral("99999999999999999999999999999999");
        case 7: return QStringLiteral("1e308");
        case 8: return letters(1 + pick(12));
        case 9: return letters(500);
        case 10: {
            const char* odd[] = {" 12 ", "0", "-0", "2147483648", "-2147483649", "3.5", "NaN", "inf",
                                 "%s%n", "'", "\"", "\\", "12abc", "é", "ÀÉœ…", "\t", "0x10", "+7",
                                 "22/07/1960", "22/07/1960 ", "29/02/2000\n", "01/01/19600", "31/12/0001"};
            return QString::fromUtf8(odd[pick(int(std::size(odd)))]);
        }
        default: return QString::number(pick(20000));
        }
    }

    // The magician's answer to the code-word box: the word half the time, in either case.
    QString codeWordAnswer()
    {
        if (chance(0.5))
            return chance(0.5) ? testsupport::defaultCodeWord() : testsupport::defaultCodeWord().toUpper();
        return answerText();
    }

    // Whether the box about to be shown is a real one left open for a few actions.
    bool showRealBox(const QString& prompt)
    {
        if (prompt.contains(QStringLiteral("absent ou illisible")))
            unreadableReport(prompt);
        if (!chance(0.25))
            return false;
        ++reach_.realBoxes;
        holdNext_ = pick(6);
        return true;
    }

    void note(const QString& action)
    {
        const QByteArray text = action.toUtf8();
        std::snprintf(whereabouts.action, sizeof whereabouts.action, "%s", text.constData());
        if (trace_) {
            std::fprintf(stderr, "monkey %ld: %s\n", whereabouts.step.load(), text.constData());
            std::fflush(stderr);
        }
    }

private:
    static constexpr WindowId kFirst[] = {WindowId::Form2, WindowId::Cartes, WindowId::Chiffres, WindowId::Deajouer};

    QString letters(int n)
    {
        static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ éèàçœ");
        QString text;
        for (int i = 0; i < n; ++i)
            text += alphabet[pick(int(alphabet.size()))];
        return text;
    }

    // --- The folders: the real files, and broken ones in their place now and then ---------

    void copyProgramFiles()
    {
        const QString folder = harness_.services.programFolder();
        auto copyTree = [&folder](const QString& from, const QString& under) {
            QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString source = files.next();
                const QString target = folder + QLatin1Char('/') + under + QLatin1Char('/') + QDir(from).relativeFilePath(source);
                QDir().mkpath(QFileInfo(target).path());
                QFile::remove(target);
                QFile::copy(source, target);
            }
        };
        copyTree(testsupport::builtProgramFolder() + QStringLiteral("/doc"), QStringLiteral("doc"));
        copyTree(QStringLiteral(TOURS_RESOURCES_DIR "/doc"), QStringLiteral("doc"));
        copyTree(QStringLiteral(TOURS_RESOURCES_DIR "/parametres"), QStringLiteral("parametres"));
        for (const char* name : kReadFiles) {
            QFile file(folder + QLatin1Char('/') + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            originals_[QLatin1String(name)] = file.readAll();
            soundTexts_.insert(shownText(originals_[QLatin1String(name)]));
        }
        for (const auto& [name, bytes] : kOwnPredictions)
            soundTexts_.insert(shownText(bytes));
    }

    // A place is "program/<name>", "user/<name>" or "user/parametres", the magician's folder.
    QString pathOf(const QString& place) const
    {
        const bool own = place.startsWith(QLatin1String("user/"));
        return (own ? harness_.services.userFolder() : harness_.services.programFolder()) + QLatin1Char('/')
               + place.section(QLatin1Char('/'), 1);
    }
    Held held(const QString& place) const
    {
        const auto it = damaged_.find(place);
        return it == damaged_.end() ? Held::Sound : it->second;
    }
    static bool isPrediction(const QString& name) { return name == kPrediction1 || name == kPrediction77; }

    // What the program finds for one of the files it reads: the magician's own prediction
    // when it is there at all, else the program's.
    Held effective(const QString& name) const
    {
        if (isPrediction(name) && ownThere(name)) {
            const Held folder = held(QStringLiteral("user/") + kOwnFolder);
            return folder == Held::Sound ? held(QStringLiteral("user/") + name) : folder;
        }
        const Held shipped = held(QStringLiteral("program/") + name);
        return shipped == Held::Absent ? Held::Unusable : shipped;
    }
    bool ownThere(const QString& name) const
    {
        const Held folder = held(QStringLiteral("user/") + kOwnFolder);
        return folder != Held::Absent && (folder != Held::Sound || held(QStringLiteral("user/") + name) != Held::Absent);
    }

    // Whatever stands at the path goes, folders without permission included.
    static void erase(const QString& path)
    {
        const QFileInfo info(path);
        if (!info.isSymLink() && info.isDir()) {
            ::chmod(QFile::encodeName(path).constData(), 0700);
            for (QDirIterator inside(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
                 inside.hasNext();)
                erase(inside.next());
            QDir().rmdir(path);
        } else {
            QFile::remove(path);
        }
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    void putBackOwnFolder()
    {
        const QString folder = pathOf(QStringLiteral("user/") + kOwnFolder);
        erase(folder);
        QDir().mkpath(folder);
        for (const auto& [name, bytes] : kOwnPredictions) {
            write(pathOf(QStringLiteral("user/") + name), bytes);
            damaged_.erase(QStringLiteral("user/") + name);
        }
        damaged_.erase(QStringLiteral("user/") + kOwnFolder);
    }

    void putBack(const QString& place)
    {
        if (place == QStringLiteral("user/") + kOwnFolder || (place.startsWith(QLatin1String("user/"))
                                                             && held(QStringLiteral("user/") + kOwnFolder) != Held::Sound))
            return putBackOwnFolder();
        const QString path = pathOf(place);
        erase(path);
        write(path, originalAt(place));
        damaged_.erase(place);
    }

    // What the file at the place holds when it is sound.
    QByteArray originalAt(const QString& place)
    {
        const QString name = place.section(QLatin1Char('/'), 1);
        if (!place.startsWith(QLatin1String("user/")))
            return originals_[name];
        for (const auto& [own, bytes] : kOwnPredictions)
            if (own == name)
                return bytes;
        return {};
    }

    void putBackEverything()
    {
        std::vector<QString> places;
        for (const auto& [place, state] : damaged_)
            places.push_back(place);
        for (const QString& place : places)
            putBack(place);
    }

    void broke(const QString& place, const QString& how, Held state)
    {
        note(QStringLiteral("%1 %2").arg(place, how));
        damaged_[place] = state;
        ++reach_.filesBroken;
        ++reach_.breakages[how];
    }

    // A file breaks: in the program folder, the magician's own prediction, or his folder of
    // them; the ways a folder really breaks, and broken contents.
    void files()
    {
        if (!damaged_.empty() && chance(0.5)) {
            note(QStringLiteral("the magician puts his files back"));
            return putBackEverything();
        }
        using Special = testsupport::TestServices::SpecialFile;
        const int where = pick(8);
        if (where == 0) {
            const QString place = QStringLiteral("user/") + kOwnFolder;
            putBack(place);
            const QString path = pathOf(place);
            const int how = pick(4);
            if (how == 0) {
                erase(path);
                return broke(place, QStringLiteral("missing"), Held::Absent);
            }
            const Special kinds[] = {Special::File, Special::NoPermission, Special::LinkLoop};
            const char* names[] = {"a file", "without permission", "a link loop"};
            if (how != 2)
                erase(path);
            testsupport::TestServices::makeSpecialFile(path, kinds[how - 1]);
            return broke(place, QString::fromLatin1(names[how - 1]), Held::Unusable);
        }
        const QString name = where < 3 ? (chance(0.5) ? kPrediction1 : kPrediction77)
                                       : QLatin1String(kReadFiles[pick(int(std::size(kReadFiles)))]);
        const QString place = (where < 3 ? QStringLiteral("user/") : QStringLiteral("program/")) + name;
        putBack(place);
        const QString path = pathOf(place);
        const QByteArray original = originalAt(place);
        erase(path);
        const int how = pick(11);
        QByteArray bytes;
        switch (how) {
        case 0:
            write(path, {});
            return broke(place, QStringLiteral("emptied"), Held::Unusable);
        case 1:
            bytes = original.left(pick(int(original.size())));
            write(path, bytes);
            return broke(place, QStringLiteral("cut short"), bytes.isEmpty() ? Held::Unusable : Held::Garbled);
        case 2:
            for (int i = 1 + pick(2000); i > 0; --i)
                bytes += char(pick(256));
            write(path, bytes);
            return broke(place, QStringLiteral("random bytes"), Held::Garbled);
        case 3:
            write(path, QByteArrayLiteral("{\\rtf1{{{{{{\\b\\fs99999999 ") + original.right(200));
            return broke(place, QStringLiteral("unbalanced"), Held::Garbled);
        case 4:
            return broke(place, QStringLiteral("missing"), Held::Absent);
        default: {
            const Special kinds[] = {Special::Folder, Special::NamedPipe, Special::NoPermission, Special::LinkLoop,
                                     Special::JustTooLarge, Special::EndlessDevice};
            const char* names[] = {"a folder", "a named pipe", "without permission", "a link loop", "over 1 MB",
                                   "a link to a device"};
            testsupport::TestServices::makeSpecialFile(path, kinds[how - 5]);
            return broke(place, QString::fromLatin1(names[how - 5]), Held::Unusable);
        }
        }
    }

    // The box that names a file the program could not read: a broken one, never a sound one.
    void unreadableReport(const QString& prompt)
    {
        for (const char* file : kReadFiles) {
            const QString name = QLatin1String(file);
            if (!prompt.contains(QFileInfo(name).fileName()))
                continue;
            if (effective(name) == Held::Sound)
                return failure(QStringLiteral("a sound file named unreadable: ") + prompt);
            ++reach_.brokenReadsRefused;
            return;
        }
    }

    // A check failed: the run stops there and says where.
    void failure(const QString& what)
    {
        ADD_FAILURE() << "monkey seed " << whereabouts.seed << ", step " << whereabouts.step.load() << ", after "
                      << whereabouts.action << ": " << what.toStdString();
        failed_ = true;
    }

    // A prediction just shown, with the text it shows: the magician's own one that is there,
    // even broken, is never replaced by the program's.
    void predictionShown(const QString& name, const QString& text, const QString& shippedText)
    {
        if (text == shippedText && ownThere(name))
            return failure(QStringLiteral("the program's prediction shown in place of the magician's own, which is ")
                           + QLatin1String(effective(name) == Held::Unusable ? "unreadable" : "broken"));
        ++(soundTexts_.count(text) ? reach_.soundReads : reach_.brokenReadsShown);
    }

    // --- The run: one action a step, from the event loop, so that a box opened by an action
    // waits in its own loop while the next actions come ---------------------------------

    void scheduleStep() { QTimer::singleShot(0, &context_, [this] { step(); }); }

    void step()
    {
        // Inside an action, only a box it opened lets the next action come (its event loop
        // runs them); any other event loop (a test click's own) just lets it wait. Waiting
        // is no progress: a loop that never returns shows as a hang.
        if (!acting_.empty() && platform::ModalScope::depth() <= acting_.back()) {
            scheduleStep();
            return;
        }
        QWidget* box = QApplication::activeModalWidget();
        if (step_ >= actions_ || failed_ || ::testing::Test::HasFatalFailure()) {
            // The end: the boxes still open are answered, then the run stops.
            if (box) {
                whereabouts.progress++;
                answerBox(box);
                scheduleStep();
            } else if (acting_.empty()) {
                loop_->quit();
            } else {
                scheduleStep();
            }
            return;
        }
        whereabouts.progress++;
        whereabouts.step = ++step_;
        scheduleStep();
        acting_.push_back(platform::ModalScope::depth());
        passTime(pick(300));
        if (app::WindowStack::instance().empty()) {
            // The last window was closed: the magician starts the program again.
            note(QStringLiteral("program started again"));
            app::WindowStack::instance().push(kFirst[pick(4)]);
        } else if (box) {
            boxOpen(box);
        } else {
            act();
        }
        acting_.pop_back();
        observe();
    }

    // Between two actions time passes: every running timer of every open window ticks as
    // often as its interval fits, the earliest due first.
    void passTime(int ms)
    {
        if (passingTime_)
            return;
        passingTime_ = true;
        const long from = now_;
        now_ += ms;
        for (auto it = timers_.begin(); it != timers_.end();)
            it = it->second.timer ? std::next(it) : timers_.erase(it);
        app::WindowStack& stack = app::WindowStack::instance();
        for (WindowId id : stack.ids())
            if (QWidget* window = stack.window(id))
                for (platform::Timer* timer : window->findChildren<platform::Timer*>()) {
                    TimerState& state = timers_[timer];
                    const bool running = timer->isEnabled() && timer->interval() > 0;
                    if (!state.timer || (running && (!state.running || state.interval != timer->interval())))
                        state.due = from + timer->interval();
                    state.timer = timer;
                    state.running = running;
                    state.interval = timer->interval();
                }
        for (int ticks = 0; ticks < 60; ++ticks) {
            TimerState* next = nullptr;
            for (auto& [key, state] : timers_)
                if (state.timer && state.running && state.due <= now_ && (!next || state.due < next->due))
                    next = &state;
            if (!next)
                break;
            next->due += next->interval;
            QPointer<platform::Timer> timer = next->timer;
            if (!timer->isEnabled()) {
                next->running = false;
                continue;
            }
            ++reach_.ownTicks;
            if (platform::ModalScope::depth() > 0)
                ++reach_.ticksUnderBox;
            timer->fire();
        }
        passingTime_ = false;
    }

    // A box is open: it stays for the actions it was given, while the spectator clicks
    // about, time passes and windows are asked to switch; then it is answered.
    void boxOpen(QWidget* box)
    {
        auto held = std::find_if(held_.begin(), held_.end(), [box](const HeldBox& h) { return h.box == box; });
        if (held == held_.end()) {
            held_.erase(std::remove_if(held_.begin(), held_.end(), [](const HeldBox& h) { return !h.box; }), held_.end());
            held_.push_back({box, holdNext_, false});
            held = std::prev(held_.end());
            holdNext_ = 0;
        }
        if (held->actionsLeft <= 0 || platform::ModalScope::depth() > 3) {
            answerBox(box);
            return;
        }
        --held->actionsLeft;
        if (!held->underEvents) {
            held->underEvents = true;
            ++reach_.boxesUnderEvents;
        }
        const int kind = pick(100);
        if (kind < 30) {
            note(QStringLiteral("a long wait under the box"));
            passTime(200 + pick(2000));
        } else if (kind < 55) {
            QWidget* beneath = anyWindow();
            ++reach_.clicksUnderBox;
            chance(0.5) ? mouse(beneath) : drag(beneath);
        } else if (kind < 65) {
            ++reach_.keysUnderBox;
            key(anyWindow(), true);
        } else if (kind < 85) {
            switchUnderBox();
        } else {
            QString over;
            const QPoint at = somewhere(box, over);
            note(QStringLiteral("click in the box at %1,%2").arg(at.x()).arg(at.y()));
            if (QWindow* handle = box->windowHandle())
                QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, at);
        }
    }

    QWidget* anyWindow()
    {
        app::WindowStack& stack = app::WindowStack::instance();
        const std::vector<WindowId> ids = stack.ids();
        return stack.window(ids[std::size_t(pick(int(ids.size())))]);
    }

    // A window switch asked for while the box waits: a window link of a window beneath, or
    // another window brought to the front.
    void switchUnderBox()
    {
        ++reach_.switchesUnderBox;
        auto* window = dynamic_cast<FenetreTour*>(anyWindow());
        if (!window || chance(0.3)) {
            note(QStringLiteral("another window brought to the front"));
            if (QWidget* other = anyWindow())
                other->activateWindow();
            return;
        }
        const app::WindowLink& link = window->profile().otherWindows[std::size_t(pick(3))];
        note(QStringLiteral("window switch %1 of %2 under the box").arg(link.itemName, window->windowTitle()));
        if (QAction* item = window->item(link.itemName))
            item->trigger();
    }

    void answerBox(QWidget* box)
    {
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            const QList<QAbstractButton*> buttons = message->buttons();
            const int how = pick(10);
            if (how == 0) {
                note(QStringLiteral("box \"%1\" closed").arg(message->text().left(60)));
                message->close();
            } else if (how == 1) {
                note(QStringLiteral("Escape in box \"%1\"").arg(message->text().left(60)));
                QTest::keyClick(message, Qt::Key_Escape);
            } else if (how == 2) {
                note(QStringLiteral("Enter in box \"%1\"").arg(message->text().left(60)));
                QTest::keyClick(message, Qt::Key_Return);
            } else if (!buttons.isEmpty()) {
                QAbstractButton* button = buttons[pick(int(buttons.size()))];
                note(QStringLiteral("button %1 of box \"%2\"").arg(button->text(), message->text().left(60)));
                QTest::mouseClick(button, Qt::LeftButton);
            }
        } else if (auto* input = qobject_cast<QInputDialog*>(box)) {
            QLineEdit* field = input->findChild<QLineEdit*>();
            const bool secret = field && field->echoMode() == QLineEdit::Password;
            const QString text = secret ? codeWordAnswer() : answerText();
            note(QStringLiteral("typed \"%1\" in box \"%2\"").arg(text.left(40), input->labelText().left(60)));
            if (field) {
                field->selectAll();
                if (text.isEmpty())
                    field->clear();
                else if (text.size() <= 40)
                    typeIn(field, text);
                else
                    field->setText(text);
            }
            const int how = pick(10);
            if (how < 5) {
                QTest::keyClick(field ? static_cast<QWidget*>(field) : input, Qt::Key_Return);
            } else if (how < 8) {
                for (QPushButton* button : input->findChildren<QPushButton*>())
                    if (button->text() == (how < 7 ? QStringLiteral("OK") : QStringLiteral("Annuler"))) {
                        QTest::mouseClick(button, Qt::LeftButton);
                        break;
                    }
            } else if (how == 8) {
                QTest::keyClick(input, Qt::Key_Escape);
            } else {
                input->close();
            }
        } else {
            note(QStringLiteral("box %1 closed").arg(box->windowTitle()));
            box->close();
        }
        // A box that takes none of these (a button hidden) goes all the same.
        if (auto* dialog = qobject_cast<QDialog*>(box); dialog && dialog->isVisible() && pick(4) == 0)
            dialog->reject();
    }

    // Types the text key by key, accented letters and signs included.
    static void typeIn(QWidget* field, const QString& text)
    {
        QPointer<QWidget> alive(field);
        for (QChar c : text) {
            if (!alive)
                return;
            const QChar upper = c.toUpper();
            const Qt::Key k = upper.unicode() >= 0x20 && upper.unicode() < 0x100 ? Qt::Key(upper.unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, field, k, QString(c), Qt::NoModifier);
        }
    }

    // What the step reached, counted once it is done, and what every window shows checked.
    void observe()
    {
        app::WindowStack& stack = app::WindowStack::instance();
        const bool locked = app::secretsLocked();
        if (wasLocked_ && !locked)
            ++reach_.unlocks;
        wasLocked_ = locked;
        static const QRegularExpression trickCaption(QStringLiteral("^Tour N° (\\d+) : "));
        static const QRegularExpression secretCaption(QStringLiteral("\\(secret, page (\\d+)/\\d+\\)$"));
        for (WindowId id : stack.ids()) {
            reach_.windows.insert(id);
            auto* fenetre = dynamic_cast<FenetreTour*>(stack.window(id));
            if (!fenetre)
                continue;
            const QString caption = fenetre->titrefenetre();
            if (locked && caption.contains(QStringLiteral("(secret, page ")))
                return failure(QStringLiteral("a secret page shown while the lock is on: ") + caption);
            if (const QRegularExpressionMatch named = trickCaption.match(caption);
                named.hasMatch() && named.captured(1).toInt() != fenetre->runningTrick())
                return failure(QStringLiteral("the caption \"%1\" over trick N°%2").arg(caption).arg(fenetre->runningTrick()));
        }
        auto* top = dynamic_cast<FenetreTour*>(stack.top());
        if (!top)
            return;
        const int trick = top->runningTrick();
        if (trick)
            reach_.tricks.insert(trick);
        const QString caption = top->titrefenetre();
        if (reach_.unlocks > 0 && caption.contains(QStringLiteral("(secret, page "))) {
            ++reach_.secretPageActions;
            reach_.secretPages.insert(caption);
            if (const QRegularExpressionMatch page = secretCaption.match(caption); page.hasMatch())
                reach_.secretPagesByNumber.insert({trick, page.captured(1).toInt()});
        }
        const bool full = !top->TOURS->menuAction()->isVisible();
        if (full != fullScreen_)
            ++(full ? reach_.fullScreens : reach_.normalScreens);
        fullScreen_ = full;
        // A document newly shown, or another in the same box: a file was read.
        const bool documentShown = top->RichTextBox1->isVisible();
        const QString documentText = documentShown ? top->RichTextBox1->toPlainText() : QString();
        if (documentShown && (!documentShown_ || documentText != documentText_)) {
            ++reach_.documentsShown;
            if (top->id() == WindowId::Form2 && trick == 1 && top->onTrickScreen(1))
                predictionShown(kPrediction1, documentText, shownText(originals_[kPrediction1]));
            else
                ++(soundTexts_.count(documentText) ? reach_.soundReads : reach_.brokenReadsShown);
        }
        documentShown_ = documentShown;
        documentText_ = documentText;
        // N°77's forced number, printed where the random one stood.
        if (top->id() == WindowId::Cartes && trick == 77) {
            const auto& printed = top->page->printed();
            const auto forced = std::find_if(printed.begin(), printed.end(),
                                             [](const auto& text) { return text.at == QPoint(13, 20); });
            const QString forcedText = forced == printed.end() ? QString() : forced->text;
            if (!forcedText.isEmpty() && forcedText != forced77_)
                predictionShown(kPrediction77, forcedText, QString::fromLatin1(originals_[kPrediction77]));
            forced77_ = forcedText;
        } else {
            forced77_.clear();
        }
    }

    QWidget* top() const { return harness_.topWidget(); }

    // What a person can see and point at in the window.
    QList<QWidget*> visibleControls(QWidget* window) const
    {
        QList<QWidget*> shown;
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->isVisible() && child->window() == window && !child->rect().isEmpty())
                shown << child;
        return shown;
    }

    // Every menu command a person could choose now: visible and enabled, in a menu that is.
    void collectCommands(const QList<QAction*>& actions, QList<QAction*>& commands) const
    {
        for (QAction* action : actions) {
            if (!action->isVisible() || !action->isEnabled() || action->isSeparator())
                continue;
            if (QMenu* menu = action->menu())
                collectCommands(menu->actions(), commands);
            else
                commands << action;
        }
    }

    QString describe(QWidget* widget) const
    {
        QString name = widget->objectName();
        if (name.isEmpty())
            name = QString::fromLatin1(widget->metaObject()->className());
        return name + QStringLiteral(" of ") + widget->window()->windowTitle();
    }

    void act()
    {
        QWidget* window = top();
        // The magician lingers on a page that reacts: half his actions go to it.
        if (auto* fenetre = dynamic_cast<FenetreTour*>(window); fenetre && chance(0.5))
            for (const ReactingPage& page : kReactingPages)
                if (onReactingPage(fenetre, page))
                    return reactingPage(fenetre, page.trick);
        const int kind = pick(100);
        if (kind < 18)
            menuCommand(window);
        else if (kind < 44)
            mouse(window);
        else if (kind < 50)
            drag(window);
        else if (kind < 64)
            key(window, false);
        else if (kind < 70)
            ticks(window);
        else if (kind < 73)
            hover(window);
        else if (kind < 88)
            secret(window);
        else if (kind < 91)
            screen(window);
        else if (kind < 93)
            files();
        else if (kind < 95)
            prediction(window);
        else if (kind < 97) {
            note(QStringLiteral("a long wait"));
            passTime(500 + pick(3000));
        } else {
            note(QStringLiteral("close box of ") + window->windowTitle());
            window->close();
        }
    }

    void menuCommand(QWidget* window)
    {
        QList<QAction*> commands;
        if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuBar()->isVisible())
            collectCommands(main->menuBar()->actions(), commands);
        if (commands.isEmpty())
            return mouse(window);
        QAction* command = commands[pick(int(commands.size()))];
        note(QStringLiteral("menu %1 \"%2\"").arg(command->objectName(), command->text()));
        command->trigger();
    }

    // A point of the window: over one of its controls most of the time, else anywhere.
    QPoint somewhere(QWidget* window, QString& over)
    {
        const QList<QWidget*> controls = visibleControls(window);
        if (!controls.isEmpty() && chance(0.7))
            return inside(controls[pick(int(controls.size()))], over);
        over = window->windowTitle();
        return QPoint(pick(std::max(1, window->width())), pick(std::max(1, window->height())));
    }

    QPoint inside(QWidget* control, QString& over)
    {
        over = describe(control);
        return within(control->window(), control->mapTo(control->window(), QPoint(pick(control->width()), pick(control->height()))));
    }

    // The part of a control that stands out of its window is out of reach.
    static QPoint within(QWidget* window, QPoint at)
    {
        return QPoint(std::clamp(at.x(), 0, std::max(0, window->width() - 1)),
                      std::clamp(at.y(), 0, std::max(0, window->height() - 1)));
    }

    void click(QWidget* window, const QPoint& at, const QString& over)
    {
        const int gesture = pick(10);
        const Qt::MouseButton button = gesture < 6 ? Qt::LeftButton : gesture < 8 ? Qt::RightButton : Qt::LeftButton;
        const bool twice = gesture >= 8;
        const Qt::KeyboardModifiers modifiers = chance(0.1) ? Qt::ShiftModifier : Qt::NoModifier;
        note(QStringLiteral("%1 %2click at %3,%4 over %5")
                 .arg(button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right"),
                      twice ? QStringLiteral("double ") : QString())
                 .arg(at.x())
                 .arg(at.y())
                 .arg(over));
        QWindow* handle = window->windowHandle();
        if (!handle)
            return;
        if (twice)
            QTest::mouseDClick(handle, button, modifiers, at);
        else
            QTest::mouseClick(handle, button, modifiers, at);
    }

    void mouse(QWidget* window)
    {
        QString over;
        const QPoint at = somewhere(window, over);
        click(window, at, over);
    }

    // Press, a few moves with the button held, release: over a control or anywhere.
    void drag(QWidget* window)
    {
        QString over;
        QPoint at = somewhere(window, over);
        const Qt::MouseButton button = chance(0.8) ? Qt::LeftButton : Qt::RightButton;
        const int moves = 1 + pick(6);
        note(QStringLiteral("drag from %1,%2 over %3, %4 moves").arg(at.x()).arg(at.y()).arg(over).arg(moves));
        ++reach_.drags;
        QPointer<QWindow> handle = window->windowHandle();
        if (!handle)
            return;
        QTest::mousePress(handle, button, Qt::NoModifier, at);
        for (int i = 0; i < moves && handle; ++i) {
            at = within(window, at + QPoint(pick(121) - 60, pick(121) - 60));
            QTest::mouseMove(handle, at);
        }
        if (handle)
            QTest::mouseRelease(handle, button, Qt::NoModifier, at);
    }

    void hover(QWidget* window)
    {
        QString over;
        const QPoint at = somewhere(window, over);
        note(QStringLiteral("pointer to %1,%2 over %3").arg(at.x()).arg(at.y()).arg(over));
        if (QWindow* handle = window->windowHandle())
            QTest::mouseMove(handle, at);
    }

    // Any key of the keyboard: letters, digits, the keypad, function keys, the editing and
    // moving keys, punctuation and the French letters, with or without a modifier.
    static const std::vector<std::pair<Qt::Key, QString>>& keyboard()
    {
        static const std::vector<std::pair<Qt::Key, QString>> keys = [] {
            std::vector<std::pair<Qt::Key, QString>> all;
            for (int k = Qt::Key_Space; k <= Qt::Key_AsciiTilde; ++k)
                if (k < Qt::Key_A || (k > Qt::Key_Z && k < 0x61) || k > 0x7a)
                    all.emplace_back(Qt::Key(k), QString(QChar(k)));
            for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k)
                all.emplace_back(Qt::Key(k), QString(QChar(k)).toLower());
            for (int k = Qt::Key_F1; k <= Qt::Key_F12; ++k)
                all.emplace_back(Qt::Key(k), QString());
            for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_Return,
                              Qt::Key_Enter, Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Pause, Qt::Key_Print,
                              Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down,
                              Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,
                              Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock, Qt::Key_Menu})
                all.emplace_back(k, k == Qt::Key_Tab ? QStringLiteral("\t")
                                    : k == Qt::Key_Return || k == Qt::Key_Enter ? QStringLiteral("\r")
                                    : k == Qt::Key_Backspace ? QStringLiteral("\b")
                                    : k == Qt::Key_Escape ? QStringLiteral("\x1b")
                                                          : QString());
            for (const char* letter : {"é", "è", "à", "ç", "ù", "²", "£", "§", "°", "µ", "¨", "ê", "ô"})
                all.emplace_back(Qt::Key(QString::fromUtf8(letter).toUpper().at(0).unicode()), QString::fromUtf8(letter));
            return all;
        }();
        return keys;
    }

    // To the control that has the focus, or to one the pointer brought it to; under a box,
    // through the window, as the keyboard sends it.
    void key(QWidget* window, bool throughWindow)
    {
        const auto& [k, typed] = keyboard()[std::size_t(pick(int(keyboard().size())))];
        reach_.keys.insert(int(k));
        reach_.keyboardSize = keyboard().size();
        const int mod = pick(20);
        const Qt::KeyboardModifiers modifiers = mod == 0 ? Qt::ShiftModifier
                                                : mod == 1 ? Qt::ControlModifier
                                                : mod == 2 ? Qt::AltModifier
                                                : mod == 3 ? Qt::KeypadModifier
                                                           : Qt::NoModifier;
        QString text = typed;
        if (modifiers == Qt::ShiftModifier)
            text = text.toUpper();
        else if (modifiers == Qt::ControlModifier || modifiers == Qt::AltModifier)
            text.clear();
        if (throughWindow) {
            note(QStringLiteral("key %1 (modifiers %2) to window %3").arg(int(k)).arg(int(modifiers)).arg(window->windowTitle()));
            if (QWindow* handle = window->windowHandle())
                QTest::sendKeyEvent(QTest::Click, handle, k, text, modifiers);
            return;
        }
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != window || chance(0.5)) {
            const QList<QWidget*> controls = visibleControls(window);
            target = controls.isEmpty() ? window : controls[pick(int(controls.size()))];
        }
        note(QStringLiteral("key %1 (modifiers %2) to %3").arg(int(k)).arg(int(modifiers)).arg(describe(target)));
        QTest::sendKeyEvent(QTest::Click, target, k, text, modifiers);
    }

    void ticks(QWidget* window)
    {
        QList<platform::Timer*> running;
        for (platform::Timer* timer : window->findChildren<platform::Timer*>())
            if (timer->isEnabled())
                running << timer;
        if (running.isEmpty())
            return mouse(window);
        platform::Timer* timer = running[pick(int(running.size()))];
        const int count = 1 + pick(30);
        note(QStringLiteral("%1 ticks of %2").arg(count).arg(timer->objectName()));
        // The window may go, and its timers with it, under a tick.
        QPointer<platform::Timer> alive(timer);
        for (int i = 0; i < count && alive && alive->isEnabled(); ++i) {
            ++reach_.handTicks;
            alive->fire();
        }
    }

    // Full screen and back, from the menu or the bottom buttons; the window itself too.
    void screen(QWidget* window)
    {
        auto* fenetre = dynamic_cast<FenetreTour*>(window);
        if (!fenetre || chance(0.2)) {
            const bool full = window->isFullScreen();
            note(full ? QStringLiteral("window back to normal") : QStringLiteral("window full screen"));
            full ? window->showNormal() : window->showFullScreen();
            return;
        }
        const bool full = !fenetre->TOURS->menuAction()->isVisible();
        if (full) {
            note(QStringLiteral("normal screen button"));
            clickOn(fenetre, fenetre->Imagebottom[4]);
        } else if (chance(0.5)) {
            note(QStringLiteral("full screen button"));
            clickOn(fenetre, fenetre->Imagebottom[0]);
        } else {
            note(QStringLiteral("menu full screen"));
            fenetre->item(QStringLiteral("OPTIONSPLEINECRAN"))->trigger();
        }
    }

    void clickOn(QWidget* window, QWidget* control)
    {
        if (!control->isVisible())
            return;
        QString over;
        const QPoint at = inside(control, over);
        if (QWindow* handle = window->windowHandle())
            QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, at);
    }

    // The magician at the secret pages: the padlock and the code word, the pages of the
    // running trick, the page buttons, and the pages that react, with the pointer on them.
    void secret(QWidget* window)
    {
        QPointer<FenetreTour> fenetre = dynamic_cast<FenetreTour*>(window);
        if (!fenetre)
            return mouse(window);
        if (app::secretsLocked()) {
            note(QStringLiteral("the padlock"));
            return clickOn(fenetre, fenetre->Imagebottom[8]);
        }
        // The menus and the left panel are hidden in full screen.
        if (!fenetre->TOURS->menuAction()->isVisible())
            return mouse(fenetre);
        const int kind = pick(12);
        if (kind < 3) {
            std::vector<ReactingPage> here;
            for (const ReactingPage& page : kReactingPages)
                if (page.window == fenetre->id())
                    here.push_back(page);
            if (here.empty())
                return secretPageItem(fenetre);
            const ReactingPage& page = here[std::size_t(pick(int(here.size())))];
            note(QStringLiteral("to N°%1's secret page %2").arg(page.trick).arg(page.secretPage));
            if (fenetre->runningTrick() != page.trick)
                testsupport::startTrick(*fenetre, page.trick);
            if (fenetre && fenetre->runningTrick() == page.trick && !app::secretsLocked())
                fenetre->click(QStringLiteral("SECRETPAGE%1").arg(page.secretPage));
        } else if (kind < 7) {
            secretPageItem(fenetre);
        } else if (kind < 8) {
            note(QStringLiteral("the Secret button"));
            clickOn(fenetre, fenetre->Command3DLEFT[1]);
        } else if (kind < 11) {
            note(QStringLiteral("a page button"));
            clickOn(fenetre, fenetre->Command3DLEFT[chance(0.5) ? 5 : 6]);
        } else {
            note(QStringLiteral("lock"));
            fenetre->item(QStringLiteral("OPTIONSCONFIDENTIEL"))->trigger();
        }
    }

    // The magician tries his prediction, on the window that has it: N°1's panel, N°77's
    // hidden strip over the restart button.
    void prediction(QWidget* window)
    {
        QPointer<FenetreTour> fenetre = dynamic_cast<FenetreTour*>(window);
        const int trick = !fenetre ? 0 : fenetre->id() == WindowId::Form2 ? 1 : fenetre->id() == WindowId::Cartes ? 77 : 0;
        if (!trick)
            return mouse(window);
        note(QStringLiteral("the magician tries N°%1's prediction").arg(trick));
        if (fenetre->runningTrick() != trick || !fenetre->onTrickScreen(trick))
            testsupport::startTrick(*fenetre, trick);
        if (fenetre)
            clickOn(fenetre, trick == 1 ? static_cast<QWidget*>(fenetre->imagepage) : fenetre->MASQUEAFFICHERTOUR);
    }

    static bool onReactingPage(FenetreTour* fenetre, const ReactingPage& page)
    {
        return page.window == fenetre->id() && page.trick == fenetre->runningTrick()
               && fenetre->titrefenetre().contains(QStringLiteral("(secret, page %1/").arg(page.secretPage));
    }

    void secretPageItem(FenetreTour* fenetre)
    {
        QList<QAction*> items;
        collectCommands(fenetre->SECRET->actions(), items);
        if (items.isEmpty())
            return mouse(fenetre);
        QAction* item = items[pick(int(items.size()))];
        note(QStringLiteral("menu %1").arg(item->objectName()));
        item->trigger();
    }

    // A gesture over what reacts on these pages: the picture box, the cards (the pictured
    // restart button), the page.
    void reactingPage(FenetreTour* fenetre, int trick)
    {
        ++reach_.secretReactions[trick];
        QList<QWidget*> targets;
        for (QWidget* control : visibleControls(fenetre))
            if (control == fenetre->imagepage || control == fenetre->page
                || control->objectName().startsWith(QStringLiteral("card")))
                targets << control;
        if (targets.isEmpty())
            return ticks(fenetre);
        QWidget* target = targets[pick(int(targets.size()))];
        if (chance(0.3))
            target = fenetre->imagepage->isVisible() ? fenetre->imagepage : target;
        QString over;
        const QPoint at = inside(target, over);
        if (chance(0.2))
            return drag(fenetre);
        if (chance(0.2))
            return ticks(fenetre);
        click(fenetre, at, over);
    }

    struct TimerState {
        QPointer<platform::Timer> timer;
        bool running = false;
        int interval = 0;
        long due = 0;
    };
    struct HeldBox {
        QPointer<QWidget> box;
        int actionsLeft = 0;
        bool underEvents = false;   // an action came while it was open
    };

    std::mt19937_64 generator_;
    bool trace_;
    MonkeyDialogs dialogs_;
    SeededRandom random_;
    Reach reach_;
    QObject context_;
    QEventLoop* loop_ = nullptr;
    long actions_ = 0;
    long step_ = 0;
    std::vector<int> acting_;   // the box depth at which each action in progress started
    bool passingTime_ = false;
    long now_ = 0;
    std::map<platform::Timer*, TimerState> timers_;
    std::vector<HeldBox> held_;
    int holdNext_ = 0;
    std::map<QString, QByteArray> originals_;
    bool wasLocked_ = false;
    bool fullScreen_ = false;
    bool documentShown_ = false;
    QString documentText_;
    QString forced77_;                        // the number N°77's strip printed, while it shows
    std::map<QString, Held> damaged_;         // the places broken, by place; the others are sound
    std::set<QString> soundTexts_;            // what the sound documents and predictions show
    bool failed_ = false;
    // Last, so that its windows go while the doubles they may still call are there.
    testsupport::WindowHarness harness_;
};

int MonkeyDialogs::showMsgBox(const QString& prompt, int style, const QString& title, std::optional<QPoint> at)
{
    if (monkey_.showRealBox(prompt))
        return QtDialogs::showMsgBox(prompt, style, title, at);
    return monkey_.answerButton(style);
}

QString MonkeyDialogs::showInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                    std::optional<QPoint> at)
{
    if (monkey_.showRealBox(prompt))
        return QtDialogs::showInputBox(prompt, title, defaultText, at);
    return monkey_.chance(0.05) ? defaultText : monkey_.answerText();
}

QString MonkeyDialogs::showSecretInputBox(const QString& prompt, const QString& title)
{
    if (monkey_.showRealBox(prompt))
        return QtDialogs::showSecretInputBox(prompt, title);
    return monkey_.codeWordAnswer();
}

void runMonkey(std::uint64_t seed, long actions)
{
    installDeathReports();
    std::printf("monkey: seed %llu, %ld actions\n", static_cast<unsigned long long>(seed), actions);
    std::fflush(stdout);
    // Far more than any action takes, even under the sanitizers on a busy machine.
    Watchdog watchdog(std::chrono::seconds(120));
    Monkey monkey(seed, !qEnvironmentVariableIsEmpty("TOURS_MONKEY_TRACE"));
    SCOPED_TRACE(::testing::Message() << "monkey seed " << seed);
    monkey.run(actions);
}

// A short run of fixed seeds in the suite: each case runs in a shard of its own.
class MonkeyShort : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyShort, SurvivesRandomActions)
{
    runMonkey(GetParam(), 700);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyShort, ::testing::Values(1, 2, 3, 4));

TEST(Monkey, LongRun)
{
    const long actions = qEnvironmentVariableIntValue("TOURS_MONKEY_ACTIONS");
    if (actions <= 0)
        GTEST_SKIP() << "set TOURS_MONKEY_ACTIONS to run the long monkey";
    bool given = false;
    const std::uint64_t seed = qEnvironmentVariable("TOURS_MONKEY_SEED").toULongLong(&given);
    runMonkey(given ? seed : std::uint64_t(std::random_device{}()), actions);
}

} // namespace
