#pragma once
// Mouse and keyboard events as the tricks expect them: the order MouseDown, MouseUp,
// Click for a click. A quick second press is a press like the first (a key pad's second
// digit, a counted click), except on a control that gives the double click a meaning
// (MouseHandlers::takesDoubleClick): there the second left press raises DblClick (no
// second MouseDown, no second Click), then MouseUp. Left and right buttons raise Click;
// only the left raises DblClick. Button bits: 1 left, 2 right, 4 middle. Shift bits:
// 1 shift, 2 ctrl, 4 alt. Coordinates are the control's own pixels.
#include <QChar>
#include <QtGlobal>
#include <functional>
#include <type_traits>
#include <utility>

class QMouseEvent;
class QKeyEvent;
class QWidget;

namespace platform {

enum MouseButtonBits { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftBits { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// Adds a step after what a handler already does, so that several owners (the frame, a
// window, a trick) can react to one event without replacing each other.
template <class... Args>
void chainAfter(std::function<void(Args...)>& handler, std::type_identity_t<std::function<void(Args...)>> then)
{
    handler = [before = std::move(handler), then = std::move(then)](Args... args) {
        if (before)
            before(args...);
        then(args...);
    };
}

// Adds a step before what a handler already does (the step sees the event first).
template <class... Args>
void chainBefore(std::function<void(Args...)>& handler, std::type_identity_t<std::function<void(Args...)>> first)
{
    handler = [first = std::move(first), after = std::move(handler)](Args... args) {
        first(args...);
        if (after)
            after(args...);
    };
}

struct MouseHandlers {
    std::function<void(int button, int shift, int x, int y)> mouseDown;
    std::function<void(int button, int shift, int x, int y)> mouseUp;
    std::function<void(int button, int shift, int x, int y)> mouseMove;
    std::function<void()> click;
    std::function<void()> dblClick;
    // Asked at a quick second left press: true makes it a DblClick. Unset or false: it is
    // another press, with its MouseDown, MouseUp and Click.
    std::function<bool()> takesDoubleClick;
};

// Original key codes: Enter 13, Pause 19, digits 48-57 (by physical key, so an AZERTY
// keyboard gives digits without shift), letters 65-90, F1.. 112...
struct KeyHandlers {
    std::function<void(int keyCode, int shift)> keyDown;
    std::function<void(int keyCode, int shift)> keyUp;
    std::function<void(QChar character)> keyPress;
    // Asked on a surface at each repeat the keyboard makes of a key held down: false drops
    // it, so that the held key is one KeyDown and one KeyUp. Unset or true: each repeat is
    // a KeyDown, KeyPress and KeyUp, as in a text field.
    std::function<bool()> takesRepeat;
};

// Turns Qt's mouse events of one widget into the handlers' sequence. Every control that
// takes clicks owns one and forwards its Qt mouse events to it.
class MouseRouter {
public:
    MouseHandlers handlers;
    void press(QWidget* self, QMouseEvent* event);
    void release(QWidget* self, QMouseEvent* event);
    void doubleClick(QWidget* self, QMouseEvent* event);
    void move(QWidget* self, QMouseEvent* event);

private:
    bool inDoubleClick_ = false;
    int pressedButtons_ = 0;
};

// Tells the repeats the keyboard makes of a key held down. Qt marks them, except when the
// window system's release and press of one repeat reach it apart: then both come unmarked,
// the press as a new one. The two carry one timestamp, which the release and the next press
// of a key tapped again never share.
class KeyRepeats {
public:
    // Whether the event is a repeat; notes each release. An event without a timestamp (0,
    // made by the program itself) is judged by its mark alone.
    bool isRepeat(const QKeyEvent& event);

private:
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

int keyCodeOf(const QKeyEvent* event);   // original key code of a Qt key event, 0 if none
int shiftBitsOf(Qt::KeyboardModifiers modifiers);

} // namespace platform
