#pragma once
// Where the program finds its files, from where its binary is. Built, the folders doc,
// sound and parametres stand beside the binary, and so do the sound and printing modules. Installed,
// they are in the program's data folder and the modules in its library folder, both found
// from the binary's folder (bin/../share/tours-de-magie, bin/../lib/tours-de-magie/modules), so that
// an installed tree works under any prefix. The magician's own prediction files are in the
// user's data folder, $XDG_DATA_HOME/tours-de-magie when XDG_DATA_HOME is an absolute path,
// else ~/.local/share/tours-de-magie.
#include <QString>

namespace platform {

struct ProgramFolders {
    QString program;       // documents, sounds and the prediction files the program comes with
    QString user;          // the magician's prediction files, read before the program's
    QString modules;       // the sound and printing modules, libtours-sound.so and libtours-print.so
};

ProgramFolders findProgramFolders(const QString& binaryFolder);

} // namespace platform
