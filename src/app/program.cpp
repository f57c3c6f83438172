#include "app/program.h"
#include <QApplication>
#include <QMainWindow>

namespace app {
int runProgram(QApplication& application)
{
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tours divers"));
    window.show();
    return application.exec();
}
}
