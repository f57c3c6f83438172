// N°84 "La carte invisible": an OUI-button script; the computer talks the spectator into
// thinking of a card, finds it in a virtual deck, and the magician shows it reversed.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/ouiscripts.h"
#include "cards/scenes.h"

namespace cards {

namespace {

// Plays a conversation in five screens: the start prints an opening page, then presses on the OUI
// button bring up the four steps of the script in order. Nothing here records or tests which card
// was thought of. The third step lays out the deck and has the spectator put a finger on the card,
// so the fourth can say "celle-ci" whatever was chosen. The text and the card positions are
// constant tables, and the installer only ties them to the window.
constexpr int kTour = 84;

// N°84's virtual deck: two rows, each card partly covering the one laid before it.
const CardLayout jeuEtale84 = {
    {"card3c", 37, 10}, {"card10d", 54, 10}, {"card2s", 69, 10}, {"cardqh", 86, 10},
    {"card5c", 99, 10}, {"card7h", 114, 10}, {"cardas", 128, 10}, {"card9c", 145, 10},
    {"card8d", 160, 10}, {"cardjs", 173, 10}, {"card4h", 184, 10}, {"cardkc", 200, 10},
    {"cardad", 212, 10}, {"cardqd", 226, 10}, {"card7c", 238, 10}, {"card10h", 253, 10},
    {"card4s", 266, 10}, {"card5d", 281, 10}, {"cardkh", 295, 10}, {"card3s", 306, 10},
    {"cardjd", 322, 10}, {"card9s", 334, 10}, {"card2h", 348, 10}, {"card8c", 366, 10},
    {"cardah", 381, 10}, {"card7s", 394, 10},
    {"card6c", 36, 270}, {"card8h", 52, 270}, {"cardks", 65, 270}, {"card5s", 77, 270},
    {"card6h", 91, 270}, {"cardqc", 105, 270}, {"card8s", 117, 270}, {"card3d", 131, 270},
    {"card7d", 145, 270}, {"card10s", 159, 270}, {"cardjh", 173, 270}, {"card2c", 185, 270},
    {"card9d", 201, 270}, {"card4c", 214, 270}, {"card3h", 229, 270}, {"card10c", 244, 270},
    {"card4d", 259, 270}, {"card5h", 272, 270}, {"cardjc", 287, 270}, {"card9h", 299, 270},
    {"card2d", 314, 270}, {"cardac", 327, 270}, {"cardkd", 342, 270}, {"card6s", 354, 270},
    {"card6d", 367, 270}, {"cardqs", 380, 270},
};

// Passed as the action of the third step, so the cards come with the text that asks for a finger
// on one of them and not before. The table holds 26 cards in each row, 52 different ones in all,
// so any card thought of can be found; dropping or repeating an entry would break that.
void poserJeuEtale(Cartes& fenetre)
{
    // The order of the table matters: inside a row the left edges are as little as 11 pixels apart
    // (173 then 184), so a card laid out of turn could hide its neighbour's visible strip.
    layCards(fenetre, jeuEtale84, Face::Up, Stacking::ToFront);
}

// The OUI button's screens: step k is shown by a press at "instruction k".
const Script script = {10, {
    {{  // "instruction 1"
        {100, "      Mes compliments, vous avez bien choisi...   "},
        {120, "   "},
        {140, "Vous avez remarqué qu'un jeu de cartes est sur la table.   "},
        {160, "Vous comme moi, nous avons des préférences ainsi que des attirances   "},
        {180, "naturelles. Tenez, notre ami le magicien, quand il voit passer   "},
        {200, "une jolie blonde, il se sent soudainement attiré...   "},
        {220, "Savez-vous qu'il existe une étroite relation entre vous et un jeu "},
        {240, "de cartes. Vous voulez en savoir plus ? "},
    }},
    {{  // "instruction 2"
        {100, "L'expérience que je vous propose est très étrange.  "},
        {120, "Vous allez tout d'abord faire le vide en vous.   "},
        {140, "   "},
        {160, "Si vous vous sentez relaxé(e), nous allons pouvoir commencer. "},
        {180, "Vous allez simplement penser très fort à une carte de votre choix.   "},
        {200, "   "},
        {220, "       Maintenant, ne changez plus d'avis. "},
    }},
    {{  // "instruction 3"
        {140, "Repérez où se trouve votre carte mentale dans le jeu virtuel "},
        {160, "ensuite posez votre doigt dessus pour que tout le monde voit   "},
        {180, "votre carte car elle est à l'écran.   "},
    }, poserJeuEtale},
    {{  // "instruction 4"
        {140, "Votre carte est donc celle-ci... Fantastique et génial!   "},
        {160, "Monsieur le magicien, à vous de jouer. Sortez le jeu de sa boite  "},
        {180, "et montrez que la carte choisie s'est retournée dans le jeu. "},
        {200, "Merci d'avoir collaboré. Entre nous il y a vraiment des affinités.  "},
    }},
}};

} // namespace

// The start handler and the script are registered once here; only the body of the handler runs
// again at each start. It holds the window by reference, so the window must outlive it.
void installerTour84(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        startOuiScript(fenetre, 10);
        printLines(*fenetre.page, {
            "Monsieur le magicien, veuillez sortir de votre poche   ",
            "le jeu de cartes que je vous ai demandé d'apporter   ",
            "   ",
            "Posez-le sur la table à coté de moi. Maintenant, invitez   ",
            "une personne à participer à une étrange expérience.   ",
        });
    });
    // Kept outside the start handler, so that restarting the trick does not register the script
    // again.
    addOuiScript(fenetre, kTour, script);
}

} // namespace cards
