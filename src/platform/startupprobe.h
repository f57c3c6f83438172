#pragma once
// For the start-up benchmark: with TOURS_EXIT_WHEN_SHOWN set in the environment, the
// program writes "exposed <ns>" (CLOCK_MONOTONIC, the clock the benchmark reads before
// launching it) on its standard output as soon as its first window is exposed, and
// quits. Without the variable it does nothing. Qt only, so that the bare window the
// benchmark compares with can use the very same probe.
class QApplication;

namespace platform {

void quitWhenFirstShownIfAsked(QApplication& application);

} // namespace platform
