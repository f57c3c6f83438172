// Writes the program's icon for the desktop's icon theme, at the sizes the theme asks for:
// program_icon <folder> 16 32 ... writes <folder>/<n>x<n>/apps/tours-de-magie.png.
#include "art/bitmapart.h"
#include "drawingenvironment.h"
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    useFixedDrawingEnvironment();
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: program_icon <theme folder> <size>...\n");
        return 2;
    }
    const QDir theme(arguments.at(1));
    for (const QString& size : arguments.mid(2)) {
        const QString folder = theme.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString file = QDir(folder).filePath(QStringLiteral("tours-de-magie.png"));
        if (!QDir().mkpath(folder) || !art::programIcon(size.toInt()).save(file)) {
            std::fprintf(stderr, "program_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
