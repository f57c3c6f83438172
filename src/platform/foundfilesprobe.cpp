#include "platform/foundfilesprobe.h"
#include "platform/services.h"
#include "platform/sound.h"
#include <cstdio>

namespace platform {

bool printFoundFilesIfAsked()
{
    if (qEnvironmentVariableIsEmpty("TOURS_FIND_FILES"))
        return false;
    const QStringList names = qEnvironmentVariable("TOURS_FIND_FILES").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& name : names)
        std::printf("%s -> %s\n", qPrintable(name), qPrintable(resolveProgramFile(name)));
    QtSoundPlayer::audioAvailable();
    std::printf("sound module %s\n", QtSoundPlayer::moduleLoaded() ? "loaded" : "absent");
    std::fflush(stdout);
    return true;
}

} // namespace platform
