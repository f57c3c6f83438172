#include "platform/programfolders.h"
#include <QDir>
#include <QStandardPaths>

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
    // GenericDataLocation is $XDG_DATA_HOME, else ~/.local/share.
    folders.user = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                       .filePath(QStringLiteral("tours-de-magie"));
    return folders;
}

} // namespace platform
