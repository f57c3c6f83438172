#include "misc/pagekeys.h"
#include "misc/form2.h"
#include "platform/events.h"

namespace misc {

void addPageKey(Form2& window, int number, std::function<void(int keyCode)> reaction)
{
    platform::chainAfter(window.trick(number).pageKeyDown,
                         [&window, number, reaction = std::move(reaction)](int code, int) {
        if (onStartScreen(window, number))
            reaction(code);
    });
}

} // namespace misc
