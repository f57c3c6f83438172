#include "misc/pagekeys.h"
#include "misc/form2.h"
#include "platform/events.h"

namespace misc {

void addPageKey(Form2& fenetre, int numero, std::function<void(int codeTouche)> reaction)
{
    platform::chainAfter(fenetre.trick(numero).pageKeyDown,
                         [&fenetre, numero, reaction = std::move(reaction)](int code, int) {
        if (ecranDuTour(fenetre, numero))
            reaction(code);
    });
}

} // namespace misc
