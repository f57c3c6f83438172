#pragma once
// For the start-up benchmark. With TOURS_EXIT_WHEN_SHOWN set in the environment, the program
// writes "exposed <ns>" (CLOCK_MONOTONIC, the clock the benchmark reads before launching it)
// on its standard output as soon as its first window is exposed, and quits once that window
// has drawn itself. With TOURS_EXIT_WHEN_IDLE set instead, it writes that line, goes on, and
// writes "idle <ns>" and quits at the first moment after it when it has handled every event
// it had, those posted at low priority and those they posted included: the work a start
// leaves for the idle time after its first window is then done. Without either variable it
// does nothing. Qt only, so that the bare window the benchmark compares with can use the very
// same probe.
class QApplication;

namespace platform {

void quitWhenFirstShownIfAsked(QApplication& application);

} // namespace platform
