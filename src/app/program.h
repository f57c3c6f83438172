#pragma once
class QApplication;

namespace app {
// Starts on the miscellaneous-tricks window and runs until the last window is closed.
int runProgram(QApplication& application);
}
