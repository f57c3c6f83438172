// Writes the numbered bitmaps that show cards of the deck and the frame's, and the windows'
// icon, drawn by their recipes, into one file the program embeds: built_pictures <file>.
#include "art/bitmapart.h"
#include "drawingenvironment.h"
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    useFixedDrawingEnvironment();
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: built_pictures <file>\n");
        return 2;
    }
    art::installBitmapArt();
    QFile file(arguments.at(1));
    if (!file.open(QIODevice::WriteOnly) || file.write(art::builtPictureFile()) < 0) {
        std::fprintf(stderr, "built_pictures: cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
