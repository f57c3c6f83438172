#include "cards/tours.h"
#include "cards/bandes72.h"
#include "cards/cartes.h"
#include "cards/jeuquestions.h"
#include "cards/magneto.h"
#include "cards/minuterie.h"
#include "cards/pointeurcartes.h"
#include "cards/saisiecarte.h"
#include "cards/scenes.h"
#include "cards/scriptsoui.h"
#include "cards/tricktable.h"
#include "platform/services.h"

namespace cards {

void commencer(Cartes& fenetre, int number, const std::function<void()>& avantLeClic)
{
    if (const app::TrickInfo* row = fenetre.trickInfo(number))
        fenetre.commencerTour(*row, avantLeClic);
}

int tirerAuHasard(int n, int low)
{
    platform::services().random->randomize();
    return platform::randomWhole(n, low);
}

void installerTours(Cartes& fenetre)
{
    // Every trick opens with the common start; the tricks with a scene of their own
    // replace it below with a start that draws that scene after it.
    for (const app::TrickInfo& row : trickTable()) {
        const int number = row.number;
        fenetre.setTrickStart(number, [&fenetre, number] { commencer(fenetre, number); });
    }
    installerTour12(fenetre);
    installerTour43(fenetre);
    installerTour47(fenetre);
    installerTour52(fenetre);
    installerTour53(fenetre);
    installerTour67(fenetre);
    installerTour68(fenetre);
    installerTour70(fenetre);
    installerTour71(fenetre);
    installerTour72(fenetre);
    installerTour74(fenetre);
    installerTour86(fenetre);
    installerTour122(fenetre);
    installerTour124(fenetre);
    installerTour133(fenetre);
    installerScenes(fenetre);
    installerScriptsOui(fenetre);
    installerMagneto(fenetre);
    installerPointeurCartes(fenetre);
    installerMinuterie(fenetre);
    installerSaisieCarte(fenetre);
    installerBandes72(fenetre);
    installerJeuQuestions(fenetre);
}

} // namespace cards
