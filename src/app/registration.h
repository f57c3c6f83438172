#pragma once
// A window's registration table: one row per trick of its trick table, in the order of the
// Tours menu, naming the installer that the trick's own file (tour<N>.cpp) exports. The
// installer sets the trick's start and every reaction it has; a row without one starts on
// the common start alone.
#include "app/trickinfo.h"
#include <vector>

namespace app {

template <class Window>
struct Registration {
    int number = 0;
    void (*installer)(Window&) = nullptr;
};

template <class Window>
using RegistrationTable = std::vector<Registration<Window>>;

// Gives every registered trick the common start, then runs its installer, which may replace
// that start with one that draws its scene after it.
template <class Window>
void installTricks(Window& window, const RegistrationTable<Window>& table)
{
    for (const Registration<Window>& row : table) {
        const int number = row.number;
        window.setTrickStart(number, [&window, number] { window.commonStart(number); });
        if (row.installer)
            row.installer(window);
    }
}

template <class Window>
std::vector<int> registeredNumbers(const RegistrationTable<Window>& table)
{
    std::vector<int> numbers;
    for (const Registration<Window>& row : table)
        numbers.push_back(row.number);
    return numbers;
}

} // namespace app
