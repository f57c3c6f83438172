#include "app/program.h"
#include "art/bitmapart.h"
#include "trickwindows.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    art::installBitmapArt();
    app::registerTrickWindows();
    return app::runProgram(application);
}
