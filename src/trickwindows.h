#pragma once
// The windows of the program, as the window stack builds them: the four trick windows and
// the calculator. The program, its tools and the tests open them the same way.
namespace app {
void registerTrickWindows();
}
