// libFuzzer target for every file the program reads while it runs: the documents of the
// Options menu and the magician's prediction files, RTF or plain text. Each input is
// loaded from the program folder into the document box itself and laid out as the box
// lays it out (its width, its way of breaking lines), then read back as the tricks read
// their prediction files. Whatever the
// bytes, nothing may crash, trip a sanitizer or hang; what cannot be read is refused.
//   fuzz/run.sh [SECONDS]   builds it with clang and runs it on its seed corpus.
#include "platform/documentviewer.h"
#include "platform/rtf.h"
#include "platform/services.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

namespace {

// The box that names an unreadable file, counted rather than shown.
class SilentDialogs : public platform::Dialogs {
public:
    int reports = 0;
    void beep() override {}

protected:
    int showMsgBox(const QString&, int, const QString&, std::optional<QPoint>) override { return ++reports, platform::AnswerOk; }
    QString showInputBox(const QString&, const QString&, const QString&, std::optional<QPoint>) override { return {}; }
    QString showSecretInputBox(const QString&, const QString&) override { return {}; }
};

constexpr qsizetype largestLaidOut = 64 * 1024;

QTemporaryDir* programFolder = nullptr;
SilentDialogs* dialogs = nullptr;
platform::DocumentViewer* viewer = nullptr;

void writeProgramFile(const QString& relativePath, const QByteArray& bytes)
{
    QFile file(QDir(programFolder->path()).filePath(relativePath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    new QApplication(qtArgc, qtArgv);
    programFolder = new QTemporaryDir;
    QDir(programFolder->path()).mkpath(QStringLiteral("parametres"));
    QDir(programFolder->path()).mkpath(QStringLiteral("doc"));
    dialogs = new SilentDialogs;
    platform::services().programFolder = programFolder->path();
    platform::services().dialogs = dialogs;
    // The box as the Options menu's documents show it: over the whole page.
    viewer = new platform::DocumentViewer;
    viewer->setGeometry(0, 0, 626, 430);
    viewer->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // As the document box shows a document: loaded, then laid out as the box lays it out.
    // Qt's own layout of the largest documents takes minutes under the sanitizers: above
    // largestLaidOut they are read whole into a document that is not laid out
    // (tools/document_benchmark times their layout), and above the largest file the program
    // reads, refused before any of it is read, as the box refuses them.
    writeProgramFile(QStringLiteral("doc/intro01.rtf"), bytes);
    if (bytes.size() <= largestLaidOut) {
        if (viewer->loadFile(QStringLiteral("doc\\intro01.rtf")))
            viewer->document()->documentLayout()->documentSize();
    } else {
        QTextDocument shown;
        platform::loadProgramDocument(QStringLiteral("doc\\intro01.rtf"), shown);
    }

    // As the tricks read the prediction files from the program folder.
    writeProgramFile(QStringLiteral("parametres/tour077.txt"), bytes);
    platform::readProgramDocumentText(QStringLiteral("parametres\\tour077.txt"));
    writeProgramFile(QStringLiteral("parametres/tour001.rtf"), bytes);
    QTextDocument prediction;
    platform::loadProgramDocument(QStringLiteral("parametres\\tour001.rtf"), prediction);
    return 0;
}
