#include "app/program.h"
#include "app/windowstack.h"
#include "platform/foundfilesprobe.h"
#include "platform/services.h"
#include "platform/startupprobe.h"
#include "platform/surface.h"
#include <QApplication>

namespace app {

int runProgram(QApplication& application)
{
    platform::installQtServices(platform::findProgramFolders(QCoreApplication::applicationDirPath()));
    if (platform::printFoundFilesIfAsked())
        return 0;
    platform::quitWhenFirstShownIfAsked(application);
    // The windows were laid out in MS Sans Serif 8.25, the desktop font of their day; their
    // menus and boxes take it too, so the first window shows one face in two sizes (every
    // other face would cost the start a font lookup of its own).
    QApplication::setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25));
    // The program ends when its last trick window is unloaded, not when a window is
    // hidden for a moment during a switch.
    application.setQuitOnLastWindowClosed(false);
    WindowStack& stack = WindowStack::instance();
    stack.onEmpty = [] { QCoreApplication::quit(); };
    stack.push(WindowId::Form2);
    const int result = application.exec();
    stack.clear();
    return result;
}

} // namespace app
