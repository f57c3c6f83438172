// N°41 "L'as des as": the spectator cuts four packets and deals as the boxes tell him; the
// top card of every packet turns out to be an ace. Each dealing step has its picture.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/instructions.h"

namespace cards {

// Registers the start of the trick, which runs the common start and then hands playInstructions an
// ordered script: each step holds its text, the person it is meant for and, for some steps, a
// function that puts up a picture.
constexpr int kTour = 41;

void installerTour41(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        // Makes the picture function of one step. The inner lambda copies the bitmap number, which
        // ends with this call, but keeps a reference to the window, which must outlive the script.
        auto image = [&fenetre](int bitmap) { return [&fenetre, bitmap] { showImagepage(fenetre, bitmap, 150, 10); }; };
        const Recipient magicien = Recipient::Magician;
        const Recipient spectateur = Recipient::Spectator;
        // The order matters, since packet D is handled last. By then A, B and C have each dealt
        // one card onto it; passing three cards underneath takes those away, so its original top
        // four are on top again. Dealing one each to A, B and C leaves the fourth on D, so every
        // packet shows an ace when those four were the aces.
        playInstructions({
            {"Veuillez demander à l'un de vos admirateurs de participer à ce tour.", magicien, {}},
            {"Cette personne conviendra parfaitement. Elle est gentille et tout à fait coopérante. ", magicien, {}},
            {"Prenez un jeu de cartes, mélangez-les si besoin et placez le jeu devant votre assistant.", magicien, {}},
            {"Coupez, je vous prie, le jeu en quatre paquets à peu près égaux. ", spectateur, image(331)},
            {"Prenez le premier paquet en main (paquet A) et enlevez 3 cartes du dessus que vous placez en dessous.",
             spectateur, image(332)},
            {"Maintenant, distribuez une carte du dessus sur chacun des trois autres paquets (B-C-D). ", spectateur,
             image(333)},
            {"Prenez le paquet B en main et passez 3 cartes du dessus en dessous.", spectateur, image(332)},
            {"Distribuez une carte du dessus sur chacun des trois autres paquets (C-D-A).", spectateur, image(334)},
            {"Prenez le paquet C en main et passez 3 cartes du dessus en dessous.", spectateur, image(332)},
            {"Distribuez une carte du dessus sur chacun des trois autres paquets (D-A-B). ", spectateur, image(335)},
            {"Prenez le paquet D en main et passez 3 cartes du dessus en dessous.", spectateur, image(332)},
            {"Distribuez une carte du dessus sur chacun des trois autres paquets (A-B-C).", spectateur, image(336)},
            {"Récapitulons ce qui a été fait. Vous avez vous-même coupé un jeu préalablement mélangé en quatre "
             "paquets. Si je vous ai choisi pour ce tour c'est que vous êtes chanceux. Vous voulez savoir...",
             spectateur, {}},
            {"Voulez-vous retourner la carte du dessus de chaque paquet. ", spectateur, image(337)},
            {"La chance vous sourit, vous avez coupé sur les as. Vous êtes l'as des as.", spectateur, image(338)},
            {"Merci pour votre participation.", spectateur, {}},
        });
    });
}

} // namespace cards
