// The yardstick of the start-up benchmark: the least a Qt 6 Widgets program with a window
// like ours can do: a main window covering the screen, a menu bar of five menus, nothing
// else.
#include "platform/startupprobe.h"
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    platform::quitWhenFirstShownIfAsked(application);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Fenêtre nue"));
    for (const char* title : {"Tours", "Effet", "Secret", "Options", "Aide"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int k = 1; k <= 5; ++k)
            menu->addAction(QStringLiteral("Commande %1").arg(k));
    }
    window.setCentralWidget(new QWidget);
    // As large as the trick windows, which cover the screen.
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    return application.exec();
}
