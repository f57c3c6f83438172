#pragma once
// Every service that tests must control is an interface here, with a Qt implementation
// in the platform layer and a test double in tests/support.
#include "platform/programfolders.h"
#include <QByteArray>
#include <QDate>
#include <QPoint>
#include <QString>
#include <QTime>
#include <QUrl>
#include <functional>
#include <optional>
#include <memory>

class QTextDocument;

namespace platform {

// Message box styles: 0 OK; 16 stop icon, OK; 32 question icon, OK; 33 question icon,
// OK and Cancel; 35 question icon, Yes, No and Cancel; 64 information icon, OK.
enum MsgBoxAnswer { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Closing the box answers Cancel (2). at: the box's top-left corner, in pixels from the
    // screen's top-left corner; without it the box stands over the middle of the window.
    int msgBox(const QString& prompt, int style, const QString& title, std::optional<QPoint> at = {});
    // The typed text; "" on Cancel. at: as for msgBox.
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText = {},
                     std::optional<QPoint> at = {});
    // Same, with the typed characters masked (code words).
    QString secretInputBox(const QString& prompt, const QString& title);
    virtual void beep() = 0;

protected:
    // The box itself; the calls above count it as open while it is shown (ModalScope).
    virtual int showMsgBox(const QString& prompt, int style, const QString& title, std::optional<QPoint> at) = 0;
    virtual QString showInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                 std::optional<QPoint> at) = 0;
    virtual QString showSecretInputBox(const QString& prompt, const QString& title) = 0;
};

// One player per window. play("sound\\click.wav"): backslashes become slashes and the
// name is matched case-insensitively under the program folder; a new sound replaces the
// one playing; a missing file or audio device is silence.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& relativePath) = 0;
    virtual void stop() = 0;
};

class Random {
public:
    virtual ~Random() = default;
    virtual double rnd() = 0;       // uniform in [0, 1)
    virtual void randomize() = 0;   // mixes the clock into the generator's state
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() = 0;
    virtual QTime now() = 0;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the desktop could not hand the address to any program.
    virtual bool open(const QUrl& url) = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Sends a document to the printer; false when printing failed or was cancelled.
    virtual bool print(const QTextDocument& document, const QString& jobName) = 0;
};

struct Services {
    Dialogs* dialogs = nullptr;
    Random* random = nullptr;
    Clock* clock = nullptr;
    UrlOpener* urls = nullptr;
    Printer* printer = nullptr;
    std::function<std::unique_ptr<SoundPlayer>()> newSoundPlayer;
    QString programFolder;       // documents, sounds and prediction files resolve under it
    QString userFolder;          // the magician's prediction files, looked up there first
    QString moduleFolder;   // where the sound and printing modules are
};

// The services in force. The program installs the Qt ones at start; tests install doubles.
Services& services();
void installQtServices(const ProgramFolders& folders);

// Resolves a relative Windows-style name ("doc\\intro01.rtf") under the program folder:
// backslashes become slashes, each part matched case-insensitively. A prediction file
// ("parametres\\tour001.rtf") is looked up in the user folder first; the program's own is
// taken only when the user's is not there at all. Empty if absent, and when the name leads
// to anything but a regular file (a folder, a pipe, a device, a link loop, a folder that
// cannot be looked into), which could never be read to its end: the user's own entry of
// that kind included, since his prediction must not be replaced by another in silence.
QString resolveProgramFile(const QString& relativePath);

// The largest file the program reads whole: its documents and prediction files are a few
// kilobytes, and anything beyond this is not one of them.
constexpr qint64 largestProgramFile = 1024 * 1024;

// The bytes of a program file; nothing when it is missing, not a regular file, empty,
// larger than largestProgramFile or unreadable. Reports nothing.
std::optional<QByteArray> readProgramFile(const QString& relativePath);

// The random draw of the tricks, from the random service: the whole part of count times
// rnd(), plus lowest (1 to count by default).
int randomWhole(int count, int lowest = 1);
// A random colour component: rnd() times 255, rounded to the nearest whole number.
int randomColourComponent();

// The information box ("Information!", style 64).
void informationBox(const QString& prompt);
// The information box that names a file the program could not read: a prediction file by
// its place in the user folder, where the magician writes it. The caller then keeps its
// screen as it was.
void reportUnreadableFile(const QString& relativePath);

} // namespace platform
