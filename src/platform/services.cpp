#include "platform/services.h"
#include "platform/modalscope.h"
#include "platform/modules.h"
#include "platform/printing/documentprinter.h"
#include "platform/qtdialogs.h"
#include "platform/randomclock.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

class DesktopUrlOpener : public UrlOpener {
public:
    bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

class QtPrinter : public Printer {
public:
    bool print(const QTextDocument& document, const QString& jobName) override
    {
        // Without the module nothing prints, as when the printer fails.
        const auto print = reinterpret_cast<PrintDocument>(
            moduleEntry(QString::fromLatin1(printingModuleName), printDocumentSymbol));
        if (!print)
            return false;
        ModalScope open;
        return print(document, jobName, QApplication::activeWindow());
    }
};

namespace fs = std::filesystem;

fs::path toPath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

// What a name comes to under one folder: nothing there, a file to read (for one part of
// it, an entry that is there), or something there that no file can be read through (a
// folder, a pipe, a device, a link loop, a folder that cannot be looked into, a file where
// a folder should be).
struct Lookup {
    enum Kind { Absent, Present, Unusable };
    Kind kind = Absent;
    QString path;
};

// The entry of folder whose name matches name: itself if present, else any entry that
// differs only by case. A link is there whatever it leads to.
Lookup matchingEntry(const QString& folder, const QString& name)
{
    const QString exact = QDir(folder).filePath(name);
    std::error_code error;
    const fs::file_type type = fs::symlink_status(toPath(exact), error).type();
    if (type == fs::file_type::none)
        return {Lookup::Unusable, exact};
    if (type != fs::file_type::not_found)
        return {Lookup::Present, exact};
    // Walked by hand: a folder that cannot be listed is reported, never thrown.
    for (fs::directory_iterator entry(toPath(folder), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const QString entryName = QFile::decodeName(entry->path().filename().c_str());
        if (entryName.compare(name, Qt::CaseInsensitive) == 0)
            return {Lookup::Present, QDir(folder).filePath(entryName)};
    }
    if (error)
        return {Lookup::Unusable, exact};
    return {};
}

// The parts of a relative Windows-style name: backslashes become slashes.
QStringList nameParts(const QString& relativePath)
{
    QString normalised = relativePath;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// The magician writes the prediction files ("parametres\\tour001.rtf") in his own folder; the
// program's are there until he does.
bool isPredictionFile(const QStringList& parts)
{
    return parts.size() > 1 && parts.front().compare(QLatin1String("parametres"), Qt::CaseInsensitive) == 0;
}

Lookup findUnder(const QString& root, const QStringList& parts)
{
    if (root.isEmpty())
        return {};
    QString path = QDir(root).absolutePath();
    std::error_code error;
    if (fs::symlink_status(toPath(path), error).type() == fs::file_type::not_found)
        return {};
    for (const QString& part : parts) {
        if (part == QLatin1String("."))
            continue;
        // Names stay inside the folder.
        if (part == QLatin1String(".."))
            return {};
        if (!fs::is_directory(toPath(path), error))
            return {Lookup::Unusable, path};
        const Lookup entry = matchingEntry(path, part);
        if (entry.kind != Lookup::Present)
            return entry;
        path = entry.path;
    }
    // Links are followed: a link to a document is the document.
    if (!fs::is_regular_file(toPath(path), error))
        return {Lookup::Unusable, path};
    return {Lookup::Present, path};
}

} // namespace

int Dialogs::msgBox(const QString& prompt, int style, const QString& title, std::optional<QPoint> at)
{
    ModalScope open;
    return showMsgBox(prompt, style, title, at);
}

QString Dialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                          std::optional<QPoint> at)
{
    ModalScope open;
    return showInputBox(prompt, title, defaultText, at);
}

QString Dialogs::secretInputBox(const QString& prompt, const QString& title)
{
    ModalScope open;
    return showSecretInputBox(prompt, title);
}

Services& services()
{
    static Services current;
    return current;
}

void installQtServices(const ProgramFolders& folders)
{
    static QtDialogs dialogs;
    static MixingRandom random;
    static SystemClock clock;
    static DesktopUrlOpener urls;
    static QtPrinter printer;
    Services& s = services();
    s.dialogs = &dialogs;
    s.random = &random;
    s.clock = &clock;
    s.urls = &urls;
    s.printer = &printer;
    s.newSoundPlayer = [] { return std::make_unique<QtSoundPlayer>(); };
    s.programFolder = folders.program;
    s.userFolder = folders.user;
    s.moduleFolder = folders.modules;
    Timer::setManualMode(false);
}

QString resolveProgramFile(const QString& relativePath)
{
    const QStringList parts = nameParts(relativePath);
    if (parts.isEmpty())
        return {};
    if (isPredictionFile(parts)) {
        // Only a file of his that is not there leaves the program's in its place: one that is
        // there but cannot be read must never be replaced by another prediction in silence.
        const Lookup own = findUnder(services().userFolder, parts);
        if (own.kind == Lookup::Present)
            return own.path;
        if (own.kind == Lookup::Unusable)
            return {};
    }
    const Lookup shipped = findUnder(services().programFolder, parts);
    return shipped.kind == Lookup::Present ? shipped.path : QString();
}

std::optional<QByteArray> readProgramFile(const QString& relativePath)
{
    const QString path = resolveProgramFile(relativePath);
    if (path.isEmpty())
        return std::nullopt;
    // Opened without waiting and judged by what was opened: the name may have become a pipe
    // or a device since it was looked up, and a read from those would wait or never end.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return std::nullopt;
    QFile file;
    struct stat opened {};
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return std::nullopt;
    }
    if (::fstat(handle, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size > largestProgramFile)
        return std::nullopt;
    // The file may have grown since it was measured.
    QByteArray bytes = file.read(largestProgramFile + 1);
    // An empty file holds no document: the magician has to hear that it is not there.
    if (bytes.isEmpty() || bytes.size() > largestProgramFile || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

int randomWhole(int count, int lowest)
{
    return static_cast<int>(count * services().random->rnd()) + lowest;
}

int randomColourComponent()
{
    return qRound(services().random->rnd() * 255);
}

void informationBox(const QString& prompt)
{
    if (Dialogs* dialogs = services().dialogs)
        dialogs->msgBox(prompt, 64, QStringLiteral("Information!"));
}

void reportUnreadableFile(const QString& relativePath)
{
    const QStringList parts = nameParts(relativePath);
    const QString userFolder = services().userFolder;
    const QString name = isPredictionFile(parts) && !userFolder.isEmpty()
        ? QDir::toNativeSeparators(QDir(userFolder).filePath(parts.join(QLatin1Char('/'))))
        : relativePath;
    informationBox(QStringLiteral("Le fichier \"%1\" est absent ou illisible.").arg(name));
}

} // namespace platform
