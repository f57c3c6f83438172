/*
 * Builds the one ordered list of card tricks, each row tying a trick's number and captions to the
 * function that installs its behaviour. The installers are declared here by hand, so a row can
 * name one without a header for each trick. When run on a Cartes window, an installer registers
 * its handlers under the number its own file holds, which must agree with the row's. A new trick
 * therefore needs a declaration, a row and a definition with the same name and number.
 */
#include "cards/tricktable.h"
#include "cards/cartes.h"

namespace cards {

// Each trick's installer, defined in its own file (tours/tour<N>.cpp) and named only by
// its row below.
void installerTour2(Cartes& fenetre);
// An installer is used as a template argument in its row, so its declaration must come before the
// table. The definition has to sit in namespace cards, outside the unnamed namespace, with this
// same signature; otherwise the program does not link.
void installerTour12(Cartes& fenetre);
void installerTour41(Cartes& fenetre);
// The only row that sets both bibliography and forcingStrip. N°77 and N°132 set forcingStrip
// without bibliography.
void installerTour43(Cartes& fenetre);
void installerTour47(Cartes& fenetre);
void installerTour52(Cartes& fenetre);
void installerTour53(Cartes& fenetre);
void installerTour57(Cartes& fenetre);
void installerTour59(Cartes& fenetre);
void installerTour60(Cartes& fenetre);
// The menu caption is shortened to "Entre 1 et 10 " while the start caption carries the full
// title, so neither text can be derived from the other.
void installerTour66(Cartes& fenetre);
void installerTour67(Cartes& fenetre);
void installerTour68(Cartes& fenetre);
// Here only the start caption carries the "(1/2)" part marker; the menu caption leaves it out.
void installerTour70(Cartes& fenetre);
void installerTour71(Cartes& fenetre);
// Has the largest secretPages in the table, 8; the other rows range from 1 to 7.
void installerTour72(Cartes& fenetre);
void installerTour74(Cartes& fenetre);
void installerTour75(Cartes& fenetre);
void installerTour77(Cartes& fenetre);
void installerTour78(Cartes& fenetre);
void installerTour80(Cartes& fenetre);
void installerTour81(Cartes& fenetre);
void installerTour84(Cartes& fenetre);
void installerTour86(Cartes& fenetre);
// Registers a start handler and nothing else. A whole number from 6 to 9 is turned into a table
// index by subtracting 6, so 7 reads entry 1 and shows picture 442; other answers end in a message
// and no picture.
void installerTour88(Cartes& fenetre);
// Registers a start and circles. The first answer other than Yes picks the card: Yes, Yes, No
// stops at the third question and gives the queen of hearts. Cancelling the first question shows
// no card, but the timer is still enabled; cancelling a later one counts as No. This is the 26th
// row, the last one the Tours menu lists directly.
void installerTour89(Cartes& fenetre);
// The 27th row, and so the first under "Suite...". Inserting a row anywhere above it pushes N°89
// into that submenu as well.
void installerTour91(Cartes& fenetre);
// Built like N°91 from an opening page and an OUI script, but with four screens, no circles and no
// timer.
void installerTour93(Cartes& fenetre);
// Besides its start, it chains a mouse handler onto the trick's page, which acts only on a left
// press while the trick's screen is showing. Tabs are 80 wide from x = 69, between y = 380 and
// 410: a press at (150, 400) falls between 149 and 229 and shows list 2, while x = 149 lies on an
// edge and does nothing.
void installerTour98(Cartes& fenetre);
// Trick numbers have gaps, here from 98 to 109, so a neighbouring trick is found by its place in
// the table and not by adding or subtracting one.
void installerTour109(Cartes& fenetre);
void installerTour113(Cartes& fenetre);
void installerTour116(Cartes& fenetre);
void installerTour117(Cartes& fenetre);
void installerTour121(Cartes& fenetre);
// The only row with style "TR"; the others use "BC" or "NO".
void installerTour122(Cartes& fenetre);
void installerTour124(Cartes& fenetre);
void installerTour126(Cartes& fenetre);
void installerTour132(Cartes& fenetre);
void installerTour133(Cartes& fenetre);

// The table is a local static, built on the first call and reused by later ones, with
// initialisation that C++ makes safe across threads. Rows use designated initialisers, which must
// follow the order in which the fields are declared: bibliography and forcingStrip go between
// secretPages and installer. A field left out takes its default, as both flags do for N°2. The two
// captions are separate texts, so renaming a trick means editing both.
const app::TrickTable& trickTable()
{
    using namespace Qt::StringLiterals;
    // Menu order: the Tours menu lists the first 26 directly and the rest under "Suite...",
    // and the previous/next-trick commands walk this order. No card trick opens the
    // calculator window.
    static const app::TrickTable table = {
        {.number = 2, .menuCaption = u"N°2 : Ordi-prédiction"_s,
         .startCaption = u"Tour N° 2 : Ordi-prédiction"_s, .style = u"BC"_s, .secretPages = 3,
         .installer = app::installer<installerTour2>},
        {.number = 12, .menuCaption = u"N°12 : Ordivision"_s,
         .startCaption = u"Tour N° 12 : Ordivision"_s, .style = u"NO"_s, .secretPages = 6,
         .bibliography = true, .installer = app::installer<installerTour12>},
        {.number = 41, .menuCaption = u"N°41 : L'as des as"_s,
         .startCaption = u"Tour N° 41 : L'as des as"_s, .style = u"BC"_s, .secretPages = 2,
         .bibliography = true, .installer = app::installer<installerTour41>},
        {.number = 43, .menuCaption = u"N°43 : La carte à l'heure!"_s,
         .startCaption = u"Tour N° 43 : La carte à l'heure!"_s, .style = u"BC"_s, .secretPages = 3,
         .bibliography = true, .forcingStrip = true, .installer = app::installer<installerTour43>},
        {.number = 47, .menuCaption = u"N°47 : Deviner les 5 (1/2)"_s,
         .startCaption = u"Tour N° 47 : Deviner les 5 (1/2)"_s, .style = u"NO"_s, .secretPages = 2,
         .bibliography = true, .installer = app::installer<installerTour47>},
        {.number = 52, .menuCaption = u"N°52 : Le pouvoir de la pensée"_s,
         .startCaption = u"Tour N° 52 : Le pouvoir de la pensée"_s, .style = u"BC"_s,
         .secretPages = 5, .installer = app::installer<installerTour52>},
        {.number = 53, .menuCaption = u"N°53 : Le tour des 12 cartes"_s,
         .startCaption = u"Tour N° 53 : Le tour des 12 cartes"_s, .style = u"BC"_s,
         .secretPages = 3, .installer = app::installer<installerTour53>},
        {.number = 57, .menuCaption = u"N°57:  L'as psychique"_s,
         .startCaption = u"Tour N° 57 : L'as psychique"_s, .style = u"BC"_s, .secretPages = 5,
         .installer = app::installer<installerTour57>},
        {.number = 59, .menuCaption = u"N°59 : Les prédictions"_s,
         .startCaption = u"Tour N° 59 : Les prédictions"_s, .style = u"BC"_s, .secretPages = 4,
         .installer = app::installer<installerTour59>},
        {.number = 60, .menuCaption = u"N°60 : Le coeur brisé"_s,
         .startCaption = u"Tour N° 60 : Le coeur brisé"_s, .style = u"BC"_s, .secretPages = 4,
         .bibliography = true, .installer = app::installer<installerTour60>},
        {.number = 66, .menuCaption = u"N°66 : Entre 1 et 10 "_s,
         .startCaption = u"Tour N° 66 : Entre 1 et 10 c'est votre carte"_s, .style = u"NO"_s,
         .secretPages = 3, .bibliography = true, .installer = app::installer<installerTour66>},
        {.number = 67, .menuCaption = u"N°67 : La carte manquante"_s,
         .startCaption = u"Tour N° 67 : La carte manquante"_s, .style = u"NO"_s, .secretPages = 2,
         .bibliography = true, .installer = app::installer<installerTour67>},
        {.number = 68, .menuCaption = u"N°68 : Le tour des 20 cartes (1/2)"_s,
         .startCaption = u"Tour N° 68 : Le tour des 20 cartes (1/2)"_s, .style = u"NO"_s,
         .secretPages = 5, .installer = app::installer<installerTour68>},
        {.number = 70, .menuCaption = u"N°70 : La carte sympathique"_s,
         .startCaption = u"Tour N° 70 : La carte sympathique (1/2)"_s, .style = u"BC"_s,
         .secretPages = 2, .bibliography = true, .installer = app::installer<installerTour70>},
        {.number = 71, .menuCaption = u"N°71 : Les cartes devinées"_s,
         .startCaption = u"Tour N° 71 : Les cartes devinées"_s, .style = u"BC"_s, .secretPages = 3,
         .bibliography = true, .installer = app::installer<installerTour71>},
        {.number = 72, .menuCaption = u"N°72 : Le mystérieux carré (1/4)"_s,
         .startCaption = u"Tour N° 72 : Le mystérieux carré (1/4)"_s, .style = u"NO"_s,
         .secretPages = 8, .bibliography = true, .installer = app::installer<installerTour72>},
        {.number = 74, .menuCaption = u"N°74 : Elimination parfaite (1/6)"_s,
         .startCaption = u"Tour N° 74 : Elimination parfaite (1/6)"_s, .style = u"NO"_s,
         .secretPages = 1, .bibliography = true, .installer = app::installer<installerTour74>},
        {.number = 75, .menuCaption = u"N°75 : Impossible découverte"_s,
         .startCaption = u"Tour N° 75 : Impossible découverte"_s, .style = u"BC"_s,
         .secretPages = 1, .bibliography = true, .installer = app::installer<installerTour75>},
        {.number = 77, .menuCaption = u"N°77 : La carte au nombre aléatoire"_s,
         .startCaption = u"Tour N° 77 : La carte au nombre aléatoire"_s, .style = u"BC"_s,
         .secretPages = 2, .forcingStrip = true, .installer = app::installer<installerTour77>},
        {.number = 78, .menuCaption = u"N°78 : L'ordinateur surdoué"_s,
         .startCaption = u"Tour N° 78 : L'ordinateur surdoué"_s, .style = u"BC"_s, .secretPages = 3,
         .bibliography = true, .installer = app::installer<installerTour78>},
        {.number = 80, .menuCaption = u"N°80 : La pyramide du cartomane"_s,
         .startCaption = u"Tour N° 80 : La pyramide du cartomane"_s, .style = u"NO"_s,
         .secretPages = 5, .bibliography = true, .installer = app::installer<installerTour80>},
        {.number = 81, .menuCaption = u"N°81 : Le joueur de poker"_s,
         .startCaption = u"Tour N° 81 : Le joueur de poker"_s, .style = u"BC"_s, .secretPages = 4,
         .bibliography = true, .installer = app::installer<installerTour81>},
        {.number = 84, .menuCaption = u"N°84 : La carte invisible"_s,
         .startCaption = u"Tour N° 84 : La carte invisible"_s, .style = u"BC"_s, .secretPages = 1,
         .bibliography = true, .installer = app::installer<installerTour84>},
        {.number = 86, .menuCaption = u"N°86 : Le tour de l'horloge"_s,
         .startCaption = u"Tour N° 86 : Le tour de l'horloge"_s, .style = u"NO"_s, .secretPages = 2,
         .bibliography = true, .installer = app::installer<installerTour86>},
        {.number = 88, .menuCaption = u"N°88 : Entre 5 et 10 c'est la bonne"_s,
         .startCaption = u"Tour N° 88 : Entre 5 et 10 c'est la bonne"_s, .style = u"NO"_s,
         .secretPages = 2, .installer = app::installer<installerTour88>},
        {.number = 89, .menuCaption = u"N°89 : Une sur cinq"_s,
         .startCaption = u"Tour N° 89 : Une sur cinq"_s, .style = u"NO"_s, .secretPages = 1,
         .bibliography = true, .installer = app::installer<installerTour89>},
        {.number = 91, .menuCaption = u"N°91 : La carte du spectateur"_s,
         .startCaption = u"Tour N° 91 : La carte du spectateur"_s, .style = u"BC"_s,
         .secretPages = 3, .installer = app::installer<installerTour91>},
        {.number = 93, .menuCaption = u"N°93 : La carte épelée"_s,
         .startCaption = u"Tour N° 93 : La carte épelée"_s, .style = u"BC"_s, .secretPages = 4,
         .bibliography = true, .installer = app::installer<installerTour93>},
        {.number = 98, .menuCaption = u"N°98 : Divination d'une carte pensée"_s,
         .startCaption = u"Tour N° 98 : Divination d'une carte pensée"_s, .style = u"BC"_s,
         .secretPages = 3, .bibliography = true, .installer = app::installer<installerTour98>},
        {.number = 109, .menuCaption = u"N°109 : Mission impossible"_s,
         .startCaption = u"Tour N° 109 : Mission impossible"_s, .style = u"BC"_s, .secretPages = 1,
         .bibliography = true, .installer = app::installer<installerTour109>},
        {.number = 113, .menuCaption = u"N°113 : Les 4 as de l'expert"_s,
         .startCaption = u"Tour N° 113 : Les 4 as de l'expert"_s, .style = u"BC"_s,
         .secretPages = 4, .bibliography = true, .installer = app::installer<installerTour113>},
        {.number = 116, .menuCaption = u"N°116 : Réservation magique"_s,
         .startCaption = u"Tour N° 116 : Réservation magique"_s, .style = u"BC"_s, .secretPages = 3,
         .bibliography = true, .installer = app::installer<installerTour116>},
        {.number = 117, .menuCaption = u"N°117 : Tricherie"_s,
         .startCaption = u"Tour N° 117 : Tricherie"_s, .style = u"BC"_s, .secretPages = 1,
         .installer = app::installer<installerTour117>},
        {.number = 121, .menuCaption = u"N°121 : L'erreur est humaine"_s,
         .startCaption = u"Tour N° 121 : L'erreur est humaine"_s, .style = u"BC"_s,
         .secretPages = 1, .installer = app::installer<installerTour121>},
        {.number = 122, .menuCaption = u"N°122 : Le paquet des 25 (1/2)"_s,
         .startCaption = u"Tour N° 122 : Le paquet des 25 (1/2)"_s, .style = u"TR"_s,
         .secretPages = 1, .bibliography = true, .installer = app::installer<installerTour122>},
        {.number = 124, .menuCaption = u"N°124 : Apothéose magique"_s,
         .startCaption = u"Tour N° 124 : Apothéose magique"_s, .style = u"BC"_s, .secretPages = 2,
         .installer = app::installer<installerTour124>},
        {.number = 126, .menuCaption = u"N°126 : Divination totale (8/8)"_s,
         .startCaption = u"Tour N° 126 : Divination totale (1/8)"_s, .style = u"NO"_s,
         .secretPages = 3, .bibliography = true, .installer = app::installer<installerTour126>},
        {.number = 132, .menuCaption = u"N°132 : Le pouvoir de l'esprit"_s,
         .startCaption = u"Tour N° 132 : Le pouvoir de l'esprit"_s, .style = u"BC"_s,
         .secretPages = 7, .forcingStrip = true, .installer = app::installer<installerTour132>},
        {.number = 133, .menuCaption = u"N°133 : Une chance sur 9"_s,
         .startCaption = u"Tour N° 133 : Une chance sur 9"_s, .style = u"BC"_s, .secretPages = 4,
         .bibliography = true, .installer = app::installer<installerTour133>},
    };
    // Returned by const reference to the static, so callers share one table without copying it,
    // cannot alter it through this reference, and may keep the reference until the program's
    // statics are destroyed.
    return table;
}

} // namespace cards
