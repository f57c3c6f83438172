#pragma once
// A box (message, question, input, printing) waits in an event loop of its own while the
// handler that opened it is suspended beneath; that handler goes on with its window once
// the box closes. Everything that could free a window or undo a screen under such a
// handler waits here until the handler has returned.
#include <functional>

namespace platform {

class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    // How many boxes are open now, one inside another.
    static int depth();
};

// Runs the action from the event loop once no box is open: at once when none is open now
// and the caller has returned to the loop, otherwise after the handler that opened the
// box has returned. Actions run in the order they were asked for.
void whenNoBoxOpen(std::function<void()> action);

} // namespace platform
