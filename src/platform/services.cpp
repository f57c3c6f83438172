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

// The entry of folder whose name matches name: itself if present, else any entry
// that differs only by case.
QString matchingEntry(const QDir& folder, const QString& name)
{
    if (QFileInfo::exists(folder.filePath(name)))
        return name;
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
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

QString resolveUnder(const QString& root, const QStringList& parts)
{
    if (root.isEmpty())
        return {};
    QString path = QDir(root).absolutePath();
    for (const QString& part : parts) {
        if (part == QLatin1String("."))
            continue;
        // Names stay inside the folder.
        if (part == QLatin1String(".."))
            return {};
        const QString entry = matchingEntry(QDir(path), part);
        if (entry.isEmpty())
            return {};
        path = QDir(path).filePath(entry);
    }
    // Links are followed: a link to a document is the document.
    if (!QFileInfo(path).isFile())
        return {};
    return path;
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
        const QString own = resolveUnder(services().userFolder, parts);
        if (!own.isEmpty())
            return own;
    }
    return resolveUnder(services().programFolder, parts);
}

std::optional<QByteArray> readProgramFile(const QString& relativePath)
{
    const QString path = resolveProgramFile(relativePath);
    if (path.isEmpty() || QFileInfo(path).size() > largestProgramFile)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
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
