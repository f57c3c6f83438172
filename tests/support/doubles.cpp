/*
 * Stands in for the platform services in tests: dialogs, random numbers, printing and sounds are
 * answered from values the test prepares or are logged for it to read. Constructing TestServices
 * points the shared services at these doubles, and its destructor puts the saved ones back. Each
 * dialog passes through next(), which logs it and takes the front answer of the script, while the
 * sound players share one SoundLog. Mismatches are reported with ADD_FAILURE, which lets the test
 * run on, so these functions still return a value.
 */
#include "support/doubles.h"
#include "platform/timer.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextDocument>
#include <algorithm>
#include <gtest/gtest.h>
#include <filesystem>
#include <sys/stat.h>

// It is global because GoogleTest finds PrintTo through argument-dependent lookup, and QString is
// a global type.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *out << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
    *out << '}';
}

namespace testsupport {

const char* nameOf(DialogKind kind)
{
    switch (kind) {
    case DialogKind::MsgBox: return "a message box";
    case DialogKind::InputBox: return "an input box";
    case DialogKind::SecretInputBox: return "a secret input box";
    }
    return "?";
}

void ScriptedDialogs::answerMsgBox(int answer, std::function<void()> whileShown)
{
    script_.push_back({DialogKind::MsgBox, answer, {}, std::move(whileShown)});
}

void ScriptedDialogs::answerInputBox(const QString& text, std::function<void()> whileShown)
{
    script_.push_back({DialogKind::InputBox, platform::AnswerOk, text, std::move(whileShown)});
}

void ScriptedDialogs::answerSecretInputBox(const QString& text, std::function<void()> whileShown)
{
    script_.push_back({DialogKind::SecretInputBox, platform::AnswerOk, text, std::move(whileShown)});
}

QStringList ScriptedDialogs::prompts() const
{
    QStringList list;
    for (const DialogCall& call : calls_)
        list << call.prompt;
    return list;
}

const DialogCall& ScriptedDialogs::lastCall() const
{
    // Static, so the reference returned after a failure stays valid; the one into calls_ lasts
    // only until the next dialog or clear().
    static const DialogCall none{DialogKind::MsgBox, {}, 0, {}, {}};
    if (calls_.empty()) {
        ADD_FAILURE() << "no dialog was shown";
        return none;
    }
    return calls_.back();
}

void ScriptedDialogs::clear()
{
    calls_.clear();
    script_.clear();
    beeps_ = 0;
}

void ScriptedDialogs::expectScriptUsed()
{
    for (const Answer& answer : script_)
        ADD_FAILURE() << "the scripted answer for " << nameOf(answer.kind) << " was never used";
    // Emptying the script keeps a second call, such as the one in ~TestServices, from reporting
    // the same answers again.
    script_.clear();
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::next(const DialogCall& call)
{
    // Logged before anything can fail or run, so whileShown already finds this dialog in
    // lastCall().
    calls_.push_back(call);
    if (script_.empty()) {
        if (unscripted_ != Unscripted::Fail)
            return std::nullopt;
        ADD_FAILURE() << "unexpected dialog, " << nameOf(call.kind) << " \"" << call.title.toStdString()
                      << "\": \"" << call.prompt.toStdString() << "\"";
        return std::nullopt;
    }
    // On a mismatch the answer stays at the front: with an input box scripted, a message box fails
    // the test and the next input box can still take the answer.
    if (script_.front().kind != call.kind) {
        ADD_FAILURE() << "expected " << nameOf(script_.front().kind) << " but got "
                      << nameOf(call.kind) << " \"" << call.title.toStdString() << "\": \""
                      << call.prompt.toStdString() << "\"";
        return std::nullopt;
    }
    // The answer leaves the script before whileShown runs, so a dialog opened from inside
    // whileShown takes the one after it, not the same one again.
    Answer answer = std::move(script_.front());
    script_.pop_front();
    if (answer.whileShown)
        answer.whileShown();
    return answer;
}

// Without a scripted answer the result follows unscripted_. Under Accept, style 36 gives 36 & 7 =
// 4 and so Yes, while style 33 gives 1 and so OK; Fail and Cancel both give Cancel.
int ScriptedDialogs::showMsgBox(const QString& prompt, int style, const QString& title, std::optional<QPoint> at)
{
    const std::optional<Answer> answer = next({DialogKind::MsgBox, prompt, style, title, {}, at});
    if (answer)
        return answer->button;
    // The buttons are the low bits of the style: 0 OK, 1 OK and Cancel, 3 Yes, No and Cancel.
    if (unscripted_ == Unscripted::Accept)
        return (style & 7) >= 3 ? platform::AnswerYes : platform::AnswerOk;
    return platform::AnswerCancel;
}

QString ScriptedDialogs::showInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                      std::optional<QPoint> at)
{
    const std::optional<Answer> answer = next({DialogKind::InputBox, prompt, 0, title, defaultText, at});
    if (answer)
        return answer->text;
    return unscripted_ == Unscripted::Accept ? defaultText : QString();
}

QString ScriptedDialogs::showSecretInputBox(const QString& prompt, const QString& title)
{
    const std::optional<Answer> answer = next({DialogKind::SecretInputBox, prompt, 0, title, {}});
    // A secret box has no default text to accept, so an unscripted one gives an empty string under
    // Accept too.
    return answer ? answer->text : QString();
}

QStringList SoundLog::paths() const
{
    QStringList list;
    for (const Entry& entry : played)
        list << entry.path;
    return list;
}

QStringList SoundLog::takeNew()
{
    QStringList list;
    // With 5 sounds played and seen_ at 3, the paths at 3 and 4 are returned and seen_ becomes 5.
    // The minimum keeps the start inside played if a test has shortened it.
    for (std::size_t i = std::min(seen_, played.size()); i < played.size(); ++i)
        list << played[i].path;
    seen_ = played.size();
    return list;
}

QStringList SoundLog::pathsOf(int player) const
{
    QStringList list;
    for (const Entry& entry : played)
        if (entry.player == player)
            list << entry.path;
    return list;
}

// number_ has to read log_, as log itself has been moved from. Members are initialised in
// declaration order, so log_ must stay declared first.
RecordingSoundPlayer::RecordingSoundPlayer(std::shared_ptr<SoundLog> log)
    : log_(std::move(log))
    , number_(++log_->playersMade)
{
}

QString builtProgramFolder()
{
    return QStringLiteral(TOURS_PROGRAM_DIR);
}

bool isBuiltSound(const QString& relativePath)
{
    // Read from the folder once, at the first call, and kept for the process, so a sound added
    // there later is not found.
    static const QSet<QString> built = [] {
        QSet<QString> names;
        const QDir folder(builtProgramFolder() + QStringLiteral("/sound"));
        for (const QString& name : folder.entryList(QDir::Files))
            names.insert(QStringLiteral("sound/") + name.toLower());
        return names;
    }();
    QString normalised = relativePath.toLower();
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return built.contains(normalised);
}

void RecordingSoundPlayer::play(const QString& relativePath)
{
    if (!isBuiltSound(relativePath))
        ADD_FAILURE() << "the program plays " << relativePath.toStdString()
                      << ", which the build does not make (resources/sounds.txt)";
    log_->played.push_back({number_, relativePath});
    if (log_->onPlay)
        log_->onPlay();
}

void RecordingSoundPlayer::stop()
{
    ++log_->stops;
}

void ScriptedRandom::push(std::initializer_list<double> values)
{
    values_.insert(values_.end(), values);
}

double ScriptedRandom::rnd()
{
    ++draws_;
    if (values_.empty())
        return fallback_;
    const double value = values_.front();
    values_.pop_front();
    return value;
}

double rndFor(int k, int n)
{
    // rndFor(3, 4) is 2.5 / 4 = 0.625, and 0.625 * 4 cut to an integer, plus 1, gives 3 again.
    return (k - 1 + 0.5) / n;
}

bool RecordingPrinter::print(const QTextDocument& document, const QString& jobName)
{
    jobs.push_back({jobName, document.toPlainText()});
    return succeed;
}

// previous_ is copied before the body overwrites the services. The pointers installed here lead to
// this object's own members, so nested instances must go in reverse order.
TestServices::TestServices()
    : previous_(platform::services())
    , previousManualTimers_(platform::Timer::manualMode())
{
    platform::Services& s = platform::services();
    s.dialogs = &dialogs;
    s.random = &random;
    s.clock = &clock;
    s.urls = &urls;
    s.printer = &printer;
    s.newSoundPlayer = [log = sounds] { return std::make_unique<RecordingSoundPlayer>(log); };
    s.programFolder = folder_.path();
    s.userFolder = userFolder_.path();
    // The module the build made; the test programs are not beside it.
    s.moduleFolder = QStringLiteral(TOURS_PROGRAM_DIR);
    platform::Timer::setManualMode(true);
}

// The body runs before the QTemporaryDir members delete their folders, so access can still be
// given back in time.
TestServices::~TestServices()
{
    // A folder left without permission would outlive the temporary folder it is in.
    namespace fs = std::filesystem;
    for (const QTemporaryDir* root : {&folder_, &userFolder_}) {
        std::error_code walking;
        for (fs::recursive_directory_iterator entry(QFile::encodeName(root->path()).toStdString(), walking);
             !walking && entry != fs::recursive_directory_iterator(); entry.increment(walking)) {
            std::error_code ignored;
            // Access is given before increment() steps into the folder, which could not be listed
            // otherwise. Links are passed over because permissions() would follow them out of the
            // folder.
            if (!entry->is_symlink(ignored) && entry->is_directory(ignored))
                fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
    dialogs.expectScriptUsed();
    platform::services() = previous_;
    platform::Timer::setManualMode(previousManualTimers_);
}

namespace {

QString writeFile(const QString& folder, const QString& relativePath, const QByteArray& contents)
{
    const QString path = QDir(folder).filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

} // namespace

QString TestServices::writeProgramFile(const QString& relativePath, const QByteArray& contents)
{
    return writeFile(folder_.path(), relativePath, contents);
}

QString TestServices::writeUserFile(const QString& relativePath, const QByteArray& contents)
{
    return writeFile(userFolder_.path(), relativePath, contents);
}

bool TestServices::makeSpecialFile(const QString& path, SpecialFile kind)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    switch (kind) {
    case SpecialFile::NamedPipe:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case SpecialFile::EndlessDevice:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case SpecialFile::Folder:
        return QDir().mkpath(path);
    case SpecialFile::Huge:
    case SpecialFile::JustTooLarge: {
        QFile file(path);
        // The cast comes before the shift because 8 << 30 is 8,589,934,592 and overflows a 32-bit
        // int.
        const qint64 size = kind == SpecialFile::Huge ? (qint64(8) << 30) : platform::largestProgramFile + 1;
        return file.open(QIODevice::WriteOnly) && file.resize(size);
    }
    case SpecialFile::LinkLoop:
        return QFile::link(path, path);
    case SpecialFile::NoPermission:
        // exists() follows links, so a looped or broken one looks absent; the isSymLink() test
        // keeps the short file from being written through it.
        if (!QFileInfo(path).isSymLink() && !QFileInfo::exists(path))
            makeSpecialFile(path, SpecialFile::File);
        return ::chmod(QFile::encodeName(path).constData(), 0) == 0;
    case SpecialFile::File:
        return !writeFile(QFileInfo(path).absolutePath(), QFileInfo(path).fileName(), "{\\rtf1 Le roi de pique.}").isEmpty();
    }
    return false;
}

QString TestServices::makeSpecialProgramFile(const QString& relativePath, SpecialFile kind)
{
    const QString path = QDir(folder_.path()).filePath(relativePath);
    if (!makeSpecialFile(path, kind))
        ADD_FAILURE() << "cannot make " << path.toStdString();
    return path;
}

} // namespace testsupport
