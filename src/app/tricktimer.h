#pragma once
// The trick timer of the animated tricks, as every trick window has it: the step a tick runs
// on the trick's own screen, and the Pause and Enter keys that stop and restart Timer1.
#include <functional>

namespace app {

class FenetreTour;

// Each tick of Timer1 on trick N°number's own screen, never on one of its text pages (the
// bibliography page included, which keeps the screen's caption), runs the step.
void addTimerStep(FenetreTour& window, int number, std::function<void()> step);

// Pause stops the trick timer and Enter restarts it while trick N°number runs, whatever its
// screen, text pages included.
void addTimerKeys(FenetreTour& window, int number);

} // namespace app
