#include "cards/partscreens.h"
#include "cards/cartes.h"
#include "platform/events.h"

namespace cards {

void addPartButtons(Cartes& fenetre, int number, std::function<void(bool next)> buttons)
{
    platform::chainAfter(fenetre.trick(number).partButtons, std::move(buttons));
}

void addPartScreens(Cartes& fenetre, int number, std::vector<PartScreen> screens)
{
    // The trick's own hook: it runs while the trick runs, and its screens tell which part.
    platform::chainAfter(fenetre.trick(number).partButtons, [&fenetre, number, screens = std::move(screens)](bool next) {
        for (const PartScreen& screen : screens) {
            if (!fenetre.onTrickScreen(number, screen.caption))
                continue;
            const auto& command = next ? screen.next : screen.previous;
            if (command)
                command(fenetre);
            return;
        }
    });
}

} // namespace cards
