#include "platform/programfolders.h"
#include <QDir>

namespace platform {

ProgramFolders findProgramFolders(const QString& binaryFolder)
{
    const QDir binary(binaryFolder);
    ProgramFolders folders;
    const bool built = binary.exists(QStringLiteral("doc")) || binary.exists(QStringLiteral("sound"))
        || binary.exists(QStringLiteral("parametres"));
    if (built) {
        folders.program = binary.absolutePath();
        folders.modules = binary.absolutePath();
    } else {
        folders.program = QDir::cleanPath(binary.absoluteFilePath(QStringLiteral(TOURS_INSTALLED_DATA_DIR)));
        folders.modules = QDir::cleanPath(binary.absoluteFilePath(QStringLiteral(TOURS_INSTALLED_MODULE_DIR)));
    }
    // $XDG_DATA_HOME, else ~/.local/share. The base directory rules ignore a relative
    // XDG_DATA_HOME; QStandardPaths of Qt 6.4 would take it from whatever folder the program
    // was started in, and his prediction would be looked for there.
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(data))
        data = QDir::home().filePath(QStringLiteral(".local/share"));
    folders.user = QDir(data).filePath(QStringLiteral("tours-de-magie"));
    return folders;
}

} // namespace platform
