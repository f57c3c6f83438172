/*
 * Plays key presses and releases into a widget as timed key events. All of them take their
 * timestamps from one clock that only moves forward, so sequences sent in any order of calls
 * follow each other in time.
 */
#include "support/heldkey.h"
#include <QApplication>
#include <QKeyEvent>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWidget>

namespace testsupport {
namespace {

// The keyboard's clock, in milliseconds, as the window system stamps its events.
quint64 keyboardClock = 1'000'000;
constexpr quint64 repeatDelay = 660;
constexpr quint64 repeatInterval = 40;

void send(QWidget* widget, Qt::Key key, QEvent::Type type, bool marked, quint64 at)
{
    // The character the key types, as the keyboard gives it with the event.
    const char character = QTest::keyToAscii(key);
    QKeyEvent event(type, key, Qt::NoModifier, character ? QString(QLatin1Char(character)) : QString(), marked);
    event.setTimestamp(at);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Ends on a press, so the key still counts as down until releaseKey(). With repeats at 0 or less
// nothing is sent.
void sendKeyRepeats(QWidget* widget, Qt::Key key, int repeats)
{
    for (int i = 0; i < repeats; ++i) {
        keyboardClock += i == 0 ? repeatDelay : repeatInterval;
        const bool marked = i > 0;
        send(widget, key, QEvent::KeyRelease, marked, keyboardClock);
        send(widget, key, QEvent::KeyPress, marked, keyboardClock);
    }
}

// Two repeats with the clock at 1,000,000 give the press at 1,001,000, the repeats at 1,001,660
// and 1,001,700, and the release at 1,001,720.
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
