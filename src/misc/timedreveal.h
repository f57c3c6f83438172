#pragma once
// The timed reveals: seven seconds after the start the trick shows its surprise, seven
// seconds later the arrow pointer is put back, and the ticks that follow, every 999 ms,
// do nothing.
#include <functional>

namespace misc {

class Form2;

// The start's part: step "1", seven seconds to wait, the timer on.
void startTimedReveal(Form2& window);

// One tick: steps "1" (waiting), "2" (revealed), "3" (over).
void advanceTimedReveal(Form2& window, const std::function<void()>& reveal);

} // namespace misc
