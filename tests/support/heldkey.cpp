#include "support/heldkey.h"
#include <QTest>
#include <QWidget>

namespace testsupport {
namespace {

// The character the key types, as the keyboard gives it with the event.
QString textOf(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Space: return QStringLiteral(" ");
    default: return key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar(key)) : QString();
    }
}

void send(QWidget* widget, Qt::Key key, bool press, bool repeat)
{
    QTest::simulateEvent(widget, press, key, Qt::NoModifier, textOf(key), repeat);
}

} // namespace

void sendKeyRepeats(QWidget* widget, Qt::Key key, int repeats)
{
    for (int i = 0; i < repeats; ++i) {
        send(widget, key, false, true);
        send(widget, key, true, true);
    }
}

void holdKey(QWidget* widget, Qt::Key key, int repeats)
{
    send(widget, key, true, false);
    sendKeyRepeats(widget, key, repeats);
    releaseKey(widget, key);
}

void releaseKey(QWidget* widget, Qt::Key key)
{
    send(widget, key, false, false);
}

} // namespace testsupport
