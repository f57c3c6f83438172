#include "support/heldkey.h"
#include <QApplication>
#include <QKeyEvent>
#include <QSpontaneKeyEvent>
#include <QWidget>

namespace testsupport {
namespace {

// The keyboard's clock, in milliseconds, as the window system stamps its events.
quint64 keyboardClock = 1'000'000;
constexpr quint64 repeatDelay = 660;
constexpr quint64 repeatInterval = 40;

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

void send(QWidget* widget, Qt::Key key, QEvent::Type type, bool marked, quint64 at)
{
    QKeyEvent event(type, key, Qt::NoModifier, textOf(key), marked);
    event.setTimestamp(at);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(widget, &event);
}

} // namespace

void sendKeyRepeats(QWidget* widget, Qt::Key key, int repeats)
{
    for (int i = 0; i < repeats; ++i) {
        keyboardClock += i == 0 ? repeatDelay : repeatInterval;
        const bool marked = i > 0;
        send(widget, key, QEvent::KeyRelease, marked, keyboardClock);
        send(widget, key, QEvent::KeyPress, marked, keyboardClock);
    }
}

void holdKey(QWidget* widget, Qt::Key key, int repeats)
{
    keyboardClock += 1000;
    send(widget, key, QEvent::KeyPress, false, keyboardClock);
    sendKeyRepeats(widget, key, repeats);
    releaseKey(widget, key);
}

void releaseKey(QWidget* widget, Qt::Key key)
{
    keyboardClock += repeatInterval / 2;
    send(widget, key, QEvent::KeyRelease, false, keyboardClock);
}

void tapKey(QWidget* widget, Qt::Key key)
{
    keyboardClock += 90;
    send(widget, key, QEvent::KeyPress, false, keyboardClock);
    keyboardClock += 90;
    send(widget, key, QEvent::KeyRelease, false, keyboardClock);
}

} // namespace testsupport
