#pragma once
// Test doubles of the platform services, and TestServices, which installs them all for
// the length of a test and puts the previous services back afterwards.
#include "platform/services.h"
#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

// Readable QString values in test failure messages.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& list, std::ostream* out);

namespace testsupport {

enum class DialogKind { MsgBox, InputBox, SecretInputBox };
const char* nameOf(DialogKind kind);

// One dialog the code under test asked for.
struct DialogCall {
    DialogKind kind;
    QString prompt;
    int style = 0;          // message boxes only
    QString title;
    QString defaultText;    // input boxes only
    std::optional<QPoint> at;   // the box's place on the screen, when it has one
};

// Answers dialogs from a script, in order. A dialog that comes when the script is empty
// or expects another kind fails the test and answers Cancel (or "").
class ScriptedDialogs : public platform::Dialogs {
public:
    ~ScriptedDialogs() override = default;

    // Script the next answers. whileShown runs while the dialog "is on screen", before it
    // answers, to look at what the person sees then.
    void answerMsgBox(int answer, std::function<void()> whileShown = {});
    void answerInputBox(const QString& text, std::function<void()> whileShown = {});
    void answerSecretInputBox(const QString& text, std::function<void()> whileShown = {});

    const std::vector<DialogCall>& calls() const { return calls_; }
    QStringList prompts() const;
    const DialogCall& lastCall() const;   // fails the test when there was none
    int pendingAnswers() const { return static_cast<int>(script_.size()); }
    int beeps() const { return beeps_; }
    void clear();   // forgets the calls and the script

    // Fails the test for every scripted answer no dialog took.
    void expectScriptUsed();

    // From now on a dialog beyond the script answers Cancel (or "") and is only kept, not
    // failed: for checks about what every start does, whatever its scene asks.
    void cancelUnscripted() { unscripted_ = Unscripted::Cancel; }
    // The same, but a dialog beyond the script takes its first button (OK or Yes) or, an
    // input box, its default text: the scene goes on as far as a person who agrees to
    // everything takes it.
    void acceptUnscripted() { unscripted_ = Unscripted::Accept; }

    void beep() override { ++beeps_; }

protected:
    int showMsgBox(const QString& prompt, int style, const QString& title, std::optional<QPoint> at) override;
    QString showInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                         std::optional<QPoint> at) override;
    QString showSecretInputBox(const QString& prompt, const QString& title) override;

private:
    struct Answer {
        DialogKind kind;
        int button = platform::AnswerCancel;
        QString text;
        std::function<void()> whileShown;
    };
    std::optional<Answer> next(const DialogCall& call);

    std::deque<Answer> script_;
    std::vector<DialogCall> calls_;
    int beeps_ = 0;
    enum class Unscripted { Fail, Cancel, Accept };
    Unscripted unscripted_ = Unscripted::Fail;
};

// Every sound asked of any player made while the log is in force, in order.
struct SoundLog {
    struct Entry {
        int player;       // players are numbered from 1 in the order they are made
        QString path;     // as asked, before resolution
    };
    std::vector<Entry> played;
    // Runs as each sound is asked for, once it is logged: a test notes there what the
    // screen shows when the sound is heard.
    std::function<void()> onPlay;
    int stops = 0;
    int playersMade = 0;
    QStringList paths() const;
    QStringList pathsOf(int player) const;
    // The paths asked for since the last call (all of them at the first).
    QStringList takeNew();

private:
    std::size_t seen_ = 0;
};

// The folder the build makes the program in, with the sounds and documents it makes
// beside it ("sound", "doc").
QString builtProgramFolder();
// Whether the build made the sound a trick asks for ("sound\\A12IS00.wav"), matched as
// the program matches it: backslashes as slashes, names case-insensitively.
bool isBuiltSound(const QString& relativePath);

// Records every sound asked for; a sound the build does not make fails the test, since the
// magician would hear nothing.
class RecordingSoundPlayer : public platform::SoundPlayer {
public:
    explicit RecordingSoundPlayer(std::shared_ptr<SoundLog> log);
    void play(const QString& relativePath) override;
    void stop() override;
    int number() const { return number_; }

private:
    std::shared_ptr<SoundLog> log_;
    int number_;
};

// Draws scripted values in order, then the fallback forever.
class ScriptedRandom : public platform::Random {
public:
    void push(std::initializer_list<double> values);
    void setFallback(double value) { fallback_ = value; }
    double rnd() override;
    void randomize() override { ++randomizes_; }
    int randomizes() const { return randomizes_; }
    int draws() const { return draws_; }
    int pending() const { return static_cast<int>(values_.size()); }

private:
    std::deque<double> values_;
    double fallback_ = 0.0;
    int randomizes_ = 0;
    int draws_ = 0;
};

// Value for a draw of 1..n landing on k: the middle of k's slice of [0, 1).
double rndFor(int k, int n);

class FixedClock : public platform::Clock {
public:
    QDate date{2006, 7, 14};
    QTime time{10, 30, 0};
    QDate today() override { return date; }
    QTime now() override { return time; }
};

class RecordingUrlOpener : public platform::UrlOpener {
public:
    std::vector<QUrl> opened;   // every address asked for, opened or not
    bool succeed = true;        // false: a desktop with nothing to open addresses
    bool open(const QUrl& url) override
    {
        opened.push_back(url);
        return succeed;
    }
};

class RecordingPrinter : public platform::Printer {
public:
    struct Job {
        QString name;
        QString text;   // the document's plain text
    };
    std::vector<Job> jobs;
    bool succeed = true;
    bool print(const QTextDocument& document, const QString& jobName) override;
};

// Installs every double, manual timers and fresh temporary program and user folders; restores
// the previous services and timer mode when it goes. At the end it fails the test for
// any scripted dialog answer left unused.
class TestServices {
public:
    TestServices();
    ~TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    ScriptedDialogs dialogs;
    ScriptedRandom random;
    FixedClock clock;
    RecordingUrlOpener urls;
    RecordingPrinter printer;
    std::shared_ptr<SoundLog> sounds = std::make_shared<SoundLog>();

    QString programFolder() const { return folder_.path(); }
    // Writes a file under the program folder ("sound/click.wav"; folders are made);
    // returns its absolute path.
    QString writeProgramFile(const QString& relativePath, const QByteArray& contents);
    // The magician's own folder, empty until a test writes there, and the same for it.
    QString userFolder() const { return userFolder_.path(); }
    QString writeUserFile(const QString& relativePath, const QByteArray& contents);

    // Puts something that is no document where a program file is looked for.
    enum class SpecialFile {
        NamedPipe,       // nobody writes to it: a read would wait for ever
        EndlessDevice,   // a link to /dev/zero: a read would never end
        Folder,
        Huge,            // a regular file of 8 GB (sparse, it costs no disk)
        JustTooLarge,    // one byte over the largest file the program reads
        LinkLoop,        // a link to itself: nothing can be opened through it
        NoPermission,    // what is there (a short file if nothing) loses every permission;
                         // root reads it all the same unless PermissionsObeyed is in force
        File,            // a short document, where a folder is looked for
    };
    QString makeSpecialProgramFile(const QString& relativePath, SpecialFile kind);
    // The same at an absolute path (folders on the way are made); false when it failed.
    static bool makeSpecialFile(const QString& path, SpecialFile kind);

private:
    QTemporaryDir folder_;
    QTemporaryDir userFolder_;
    platform::Services previous_;
    bool previousManualTimers_ = false;
};

} // namespace testsupport
