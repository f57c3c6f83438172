#include "platform/events.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <array>
#include <utility>

namespace platform {

namespace {

int buttonBit(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
    }
}

int buttonBits(Qt::MouseButtons buttons)
{
    int bits = 0;
    if (buttons & Qt::LeftButton) bits |= LeftButton;
    if (buttons & Qt::RightButton) bits |= RightButton;
    if (buttons & Qt::MiddleButton) bits |= MiddleButton;
    return bits;
}

QPoint positionOf(const QMouseEvent* event) { return event->position().toPoint(); }

// Keys whose code does not follow from Qt's key value by a simple offset.
constexpr std::array<std::pair<int, int>, 22> namedKeys{{
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},      {Qt::Key_Backtab, 9},
    {Qt::Key_Return, 13},    {Qt::Key_Enter, 13},   {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},     {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},  {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},      {Qt::Key_Left, 37},    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},     {Qt::Key_Down, 40},    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
}};

// The unshifted characters of the digit row on a French keyboard, 1 to 9 then 0: the
// tricks ask for digits and a French user types them without shift.
constexpr std::array<int, 10> azertyDigitRow{
    Qt::Key_Ampersand, Qt::Key_Eacute, Qt::Key_QuoteDbl, Qt::Key_Apostrophe, Qt::Key_ParenLeft,
    Qt::Key_Minus, Qt::Key_Egrave, Qt::Key_Underscore, Qt::Key_Ccedilla, Qt::Key_Agrave,
};

const std::array<std::pair<int, int>, 6> keypadKeys = {{
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110}, {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
}};

int digitCode(int indexFromOne) { return indexFromOne == 10 ? 48 : 48 + indexFromOne; }

// On X11 and Wayland the digit row's scan codes are 10 (key 1) to 19 (key 0) whatever the
// layout, which settles the digit even with shift held on a QWERTY keyboard.
int digitFromScanCode(const QKeyEvent* event)
{
    const QString platformName = QGuiApplication::platformName();
    if (platformName != QLatin1String("xcb") && !platformName.startsWith(QLatin1String("wayland")))
        return 0;
    if (event->modifiers() & Qt::KeypadModifier)
        return 0;
    const quint32 scanCode = event->nativeScanCode();
    if (scanCode >= 10 && scanCode <= 19)
        return digitCode(int(scanCode) - 9);
    return 0;
}

} // namespace

void MouseRouter::press(QWidget* self, QMouseEvent* event)
{
    const int bit = buttonBit(event->button());
    // Forget presses whose release went elsewhere (a dialog opened by a handler).
    pressedButtons_ = (pressedButtons_ & buttonBits(event->buttons())) | bit;
    inDoubleClick_ = false;
    event->accept();
    const QPoint at = positionOf(event);
    if (handlers.mouseDown)
        handlers.mouseDown(bit, shiftBitsOf(event->modifiers()), at.x(), at.y());
}

void MouseRouter::release(QWidget* self, QMouseEvent* event)
{
    const int bit = buttonBit(event->button());
    // A release belongs to the control that took the press. When a MouseDown handler
    // hides its own control, Qt hands the release to whatever lies beneath; that control
    // saw no press and must not react.
    const bool wasPressed = (pressedButtons_ & bit) != 0;
    if (!wasPressed) {
        event->accept();
        return;
    }
    pressedButtons_ &= ~bit;
    const bool endsDoubleClick = inDoubleClick_ && bit == LeftButton;
    if (endsDoubleClick)
        inDoubleClick_ = false;
    event->accept();
    const QPoint at = positionOf(event);
    // The handlers may hide or move the control; decide on the click before calling them.
    const bool clicked = !endsDoubleClick && (bit == LeftButton || bit == RightButton)
                         && self->rect().contains(at);
    if (handlers.mouseUp)
        handlers.mouseUp(bit, shiftBitsOf(event->modifiers()), at.x(), at.y());
    if (clicked && handlers.click)
        handlers.click();
}

void MouseRouter::doubleClick(QWidget* self, QMouseEvent* event)
{
    // Only the left button has a double click, and only where the control gives it a
    // meaning; anywhere else a second press within the double-click time is one more press.
    if (event->button() != Qt::LeftButton || !handlers.takesDoubleClick || !handlers.takesDoubleClick()) {
        press(self, event);
        return;
    }
    pressedButtons_ |= LeftButton;
    inDoubleClick_ = true;
    event->accept();
    if (handlers.dblClick)
        handlers.dblClick();
}

void MouseRouter::move(QWidget* self, QMouseEvent* event)
{
    event->accept();
    const QPoint at = positionOf(event);
    if (handlers.mouseMove)
        handlers.mouseMove(buttonBits(event->buttons()), shiftBitsOf(event->modifiers()), at.x(), at.y());
}

bool KeyRepeats::isRepeat(const QKeyEvent& event)
{
    if (event.type() == QEvent::KeyRelease) {
        releasedKey_ = event.key();
        releasedAt_ = event.timestamp();
        return event.isAutoRepeat();
    }
    return event.isAutoRepeat()
           || (event.timestamp() != 0 && event.key() == releasedKey_ && event.timestamp() == releasedAt_);
}

int keyCodeOf(const QKeyEvent* event)
{
    if (!event)
        return 0;
    if (const int digit = digitFromScanCode(event))
        return digit;
    const int key = event->key();
    // The numeric keypad has codes of its own (96-105 for its digits, 106-111 for its
    // operators), so that a trick can tell it from the main keyboard's digit row.
    if (event->modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 96 + (key - Qt::Key_0);
        for (const auto& [qtKey, code] : keypadKeys)
            if (key == qtKey)
                return code;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 48 + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 65 + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    for (const auto& [qtKey, code] : namedKeys)
        if (key == qtKey)
            return code;
    for (int i = 0; i < int(azertyDigitRow.size()); ++i)
        if (key == azertyDigitRow[i])
            return digitCode(i + 1);
    return 0;
}

int shiftBitsOf(Qt::KeyboardModifiers modifiers)
{
    int bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= ShiftMask;
    if (modifiers & Qt::ControlModifier) bits |= CtrlMask;
    if (modifiers & Qt::AltModifier) bits |= AltMask;
    return bits;
}

} // namespace platform
