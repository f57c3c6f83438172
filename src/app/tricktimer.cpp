#include "app/tricktimer.h"
#include "app/fenetretour.h"

namespace app {

void addTimerStep(FenetreTour& window, int number, std::function<void()> step)
{
    platform::chainAfter(window.trick(number).timer1, [&window, number, step = std::move(step)] {
        if (window.onTrickScreen(number))
            step();
    });
}

void addTimerKeys(FenetreTour& window, int number)
{
    platform::chainAfter(window.trick(number).pageKeyDown, [&window](int key, int) { window.timerKey(key); });
}

} // namespace app
