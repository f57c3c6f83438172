#include "misc/timersteps.h"
#include "app/tricktimer.h"
#include "misc/form2.h"
#include "platform/events.h"

namespace misc {

void ajouterTic(Form2& fenetre, int numero, std::function<void()> etape)
{
    fenetre.blocs(numero).tic = std::move(etape);
    app::addTimerStep(fenetre, numero, [&fenetre, numero] {
        // Copied: a step may start a trick, which may replace the blocks.
        if (const auto tic = fenetre.blocs(numero).tic)
            tic();
    });
}

void ajouterTouche(Form2& fenetre, int numero, std::function<void(int codeTouche)> reaction)
{
    fenetre.blocs(numero).touche = std::move(reaction);
    platform::chainAfter(fenetre.trick(numero).pageKeyDown, [&fenetre, numero](int code, int) {
        if (!ecranDuTour(fenetre, numero))
            return;
        if (const auto touche = fenetre.blocs(numero).touche)
            touche(code);
    });
}

} // namespace misc
