#pragma once
// The miscellaneous tricks' page keys. The animated tricks' steps are the shared trick
// timer's (app::addTimerStep), which runs a step on the trick's own screen only; Pause and
// Enter are app::addTimerKeys.
#include <functional>

namespace misc {

class Form2;

// Trick N°number is played with keys: each key pressed on its trick screen goes to
// reaction, with its key code.
void addPageKey(Form2& window, int number, std::function<void(int keyCode)> reaction);

} // namespace misc
