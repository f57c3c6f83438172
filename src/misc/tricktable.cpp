#include "misc/tricktable.h"
#include "misc/form2.h"

namespace misc {

// Each trick's installer, defined in its own file (tours/tour<N>.cpp) and named only by
// its row below.
void installerTour1(Form2& fenetre);
void installerTour3(Form2& fenetre);
void installerTour4(Form2& fenetre);
void installerTour5(Form2& fenetre);
void installerTour6(Form2& fenetre);
void installerTour7(Form2& fenetre);
void installerTour8(Form2& fenetre);
void installerTour9(Form2& fenetre);
void installerTour11(Form2& fenetre);
void installerTour13(Form2& fenetre);
void installerTour14(Form2& fenetre);
void installerTour15(Form2& fenetre);
void installerTour16(Form2& fenetre);
void installerTour17(Form2& fenetre);
void installerTour18(Form2& fenetre);
void installerTour19(Form2& fenetre);
void installerTour20(Form2& fenetre);
void installerTour21(Form2& fenetre);
void installerTour22(Form2& fenetre);
void installerTour32(Form2& fenetre);
void installerTour33(Form2& fenetre);
void installerTour34(Form2& fenetre);
void installerTour37(Form2& fenetre);
void installerTour39(Form2& fenetre);
void installerTour40(Form2& fenetre);
void installerTour42(Form2& fenetre);
void installerTour44(Form2& fenetre);
void installerTour48(Form2& fenetre);
void installerTour49(Form2& fenetre);
void installerTour50(Form2& fenetre);
void installerTour51(Form2& fenetre);
void installerTour54(Form2& fenetre);
void installerTour56(Form2& fenetre);
void installerTour62(Form2& fenetre);
void installerTour63(Form2& fenetre);
void installerTour64(Form2& fenetre);
void installerTour69(Form2& fenetre);
void installerTour73(Form2& fenetre);
void installerTour76(Form2& fenetre);
void installerTour82(Form2& fenetre);
void installerTour90(Form2& fenetre);
void installerTour94(Form2& fenetre);
void installerTour95(Form2& fenetre);
void installerTour97(Form2& fenetre);
void installerTour105(Form2& fenetre);
void installerTour107(Form2& fenetre);
void installerTour108(Form2& fenetre);
void installerTour110(Form2& fenetre);
void installerTour112(Form2& fenetre);
void installerTour114(Form2& fenetre);
void installerTour120(Form2& fenetre);
void installerTour127(Form2& fenetre);
void installerTour128(Form2& fenetre);
void installerTour129(Form2& fenetre);
void installerTour130(Form2& fenetre);
void installerTour131(Form2& fenetre);
void installerTour134(Form2& fenetre);

const app::TrickTable& trickTable()
{
    using namespace Qt::StringLiterals;
    // Menu order (ascending numbers): N°1 to N°40 directly under "Liste des tours", N°42 to
    // N°110 under "Suite...", N°112 to N°134 under the second "Suite...". The title of
    // N°17 names a person by a nickname, the same in the menu and in every caption. The
    // calculator window may be opened on the screens named by calculatorScreens.
    static const app::TrickTable table = {
        {.number = 1, .menuCaption = u"N°1 : Prédiction"_s,
         .startCaption = u"Tour N° 1 : Prédiction"_s, .style = u"NO"_s, .secretPages = 1,
         .installer = app::installer<installerTour1>},
        {.number = 3, .menuCaption = u"N°3 : Les 5 couleurs"_s,
         .startCaption = u"Tour N° 3 : Les 5 couleurs"_s, .style = u"BC"_s, .secretPages = 2,
         .installer = app::installer<installerTour3>},
        {.number = 4, .menuCaption = u"N°4 : L'addition magique"_s,
         .startCaption = u"Tour N° 4 : L'addition magique"_s, .style = u"BC"_s, .secretPages = 1,
         .installer = app::installer<installerTour4>},
        {.number = 5, .menuCaption = u"N°5 : Une autre addition magique"_s,
         .startCaption = u"Tour N° 5 : Une autre addition magique"_s, .style = u"BC"_s,
         .secretPages = 1, .bibliography = true, .installer = app::installer<installerTour5>},
        {.number = 6, .menuCaption = u"N°6 : Miracle avec des cartes ESP"_s,
         .startCaption = u"Tour N° 6 : Miracle avec des cartes ESP"_s, .style = u"BC"_s,
         .secretPages = 4, .bibliography = true, .installer = app::installer<installerTour6>},
        {.number = 7, .menuCaption = u"N°7 : Les nombres psychiques"_s,
         .startCaption = u"Tour N° 7 : Les nombres psychiques (1/2)"_s, .style = u"BC"_s,
         .secretPages = 3, .bibliography = true, .installer = app::installer<installerTour7>},
        {.number = 8, .menuCaption = u"N°8 : De 1 à 12"_s,
         .startCaption = u"Tour N° 8 : De 1 à 12"_s, .style = u"BC"_s, .secretPages = 4,
         .forcingStrip = true, .installer = app::installer<installerTour8>},
        {.number = 9, .menuCaption = u"N°9 : Tic tac toe"_s,
         .startCaption = u"TOUR N° 9 : Tic tac toe"_s, .style = u"BC"_s, .secretPages = 5,
         .bibliography = true, .installer = app::installer<installerTour9>},
        {.number = 11, .menuCaption = u"N°11 : Digicolor"_s,
         .startCaption = u"Tour N° 11 : Digicolor"_s, .style = u"NO"_s, .secretPages = 1,
         .bibliography = true, .installer = app::installer<installerTour11>},
        {.number = 13, .menuCaption = u"N°13 : Coïncidence fatale"_s,
         .startCaption = u"Tour N° 13 : Coïncidence fatale"_s, .style = u"BC"_s, .secretPages = 3,
         .bibliography = true, .installer = app::installer<installerTour13>},
        {.number = 14, .menuCaption = u"N°14 : Les couleurs divinatoires"_s,
         .startCaption = u"Tour N° 14 : Les couleurs divinatoires"_s, .style = u"BC"_s,
         .secretPages = 4, .bibliography = true, .installer = app::installer<installerTour14>},
        {.number = 15, .menuCaption = u"N°15 : La pendule du sorcier"_s,
         .startCaption = u"Tour N° 15 : La pendule du sorcier"_s, .style = u"BC"_s,
         .secretPages = 2, .bibliography = true, .installer = app::installer<installerTour15>},
        {.number = 16, .menuCaption = u"N°16 : Le cadran magique"_s,
         .startCaption = u"Tour N° 16 : Le cadran magique"_s, .style = u"BC"_s, .secretPages = 2,
         .bibliography = true, .installer = app::installer<installerTour16>},
        {.number = 17, .menuCaption = u"N°17 : Le tour de Jojo"_s,
         .startCaption = u"Tour N° 17 : Le tour de Jojo"_s, .style = u"BC"_s, .secretPages = 3,
         .bibliography = true, .installer = app::installer<installerTour17>},
        {.number = 18, .menuCaption = u"N°18 : L'heure secrète!"_s,
         .startCaption = u"Tour N° 18 : L'heure secrète!"_s, .style = u"BC"_s, .secretPages = 2,
         .bibliography = true, .installer = app::installer<installerTour18>},
        {.number = 19, .menuCaption = u"N°19 : Voulez-vous jouer..."_s,
         .startCaption = u"Tour N° 19 : Voulez-vous jouer avec les additions ?"_s, .style = u"BC"_s,
         .secretPages = 3, .bibliography = true, .installer = app::installer<installerTour19>},
        {.number = 20, .menuCaption = u"N°20 : De 1 à 14!"_s,
         .startCaption = u"Tour N° 20 : De 1 à 14!"_s, .style = u"BC"_s, .secretPages = 1,
         .bibliography = true, .installer = app::installer<installerTour20>},
        {.number = 21, .menuCaption = u"N°21 : De 1 à 15!"_s,
         .startCaption = u"Tour N° 21 : De 1 à 15!"_s, .style = u"BC"_s, .secretPages = 2,
         .bibliography = true, .installer = app::installer<installerTour21>},
        {.number = 22, .menuCaption = u"N°22 : Quel est votre âge ?"_s,
         .startCaption = u"Tour N° 22 : Quel est votre âge ?"_s, .style = u"BC"_s, .secretPages = 2,
         .bibliography = true, .installer = app::installer<installerTour22>},
        {.number = 32, .menuCaption = u"N°32 : Les 15 jetons"_s,
         .startCaption = u"Tour N° 32 : Les 15 jetons"_s, .style = u"BC"_s, .secretPages = 3,
         .bibliography = true, .installer = app::installer<installerTour32>},
        {.number = 33, .menuCaption = u"N°33 : Les 17 billes"_s,
         .startCaption = u"Tour N° 33 : Les 17 billes"_s, .style = u"BC"_s, .secretPages = 1,
         .bibliography = true, .installer = app::installer<installerTour33>},
        {.number = 34, .menuCaption = u"N°34 : Les 30 chapeaux du magicien"_s,
         .startCaption = u"Tour N° 34 : Les 30 chapeaux du magicien"_s, .style = u"BC"_s,
         .secretPages = 2, .bibliography = true, .installer = app::installer<installerTour34>},
        {.number = 37, .menuCaption = u"N°37 : Le millionnaire"_s,
         .startCaption = u"Tour N° 37 : Le millionnaire"_s, .style = u"BC"_s, .secretPages = 4,
         .bibliography = true, .installer = app::installer<installerTour37>},
        {.number = 39, .menuCaption = u"N°39 : Le repas des magiciens"_s,
         .startCaption = u"Tour N° 39 : Le repas des magiciens"_s, .style = u"BC"_s,
         .secretPages = 3, .bibliography = true, .installer = app::installer<installerTour39>},
        {.number = 40, .menuCaption = u"N°40 : Réincarnation psychique"_s,
         .startCaption = u"Tour N° 40 : Réincarnation psychique"_s, .style = u"BC"_s,
         .secretPages = 5, .bibliography = true, .installer = app::installer<installerTour40>},
        {.number = 42, .menuCaption = u"N°42 : Le voleur de bouteilles"_s,
         .startCaption = u"Tour N° 42 : Le voleur de bouteilles"_s, .style = u"BC"_s,
         .effectPages = 4, .secretPages = 4, .bibliography = true,
         .installer = app::installer<installerTour42>},
        {.number = 44, .menuCaption = u"N°44 : La mémoire des nombres"_s,
         .startCaption = u"Tour N° 44 : La mémoire des nombres"_s, .style = u"BC"_s,
         .secretPages = 2, .installer = app::installer<installerTour44>},
        {.number = 48, .menuCaption = u"N°48 : Divination spectaculaire"_s,
         .startCaption = u"Tour N° 48 : Divination spectaculaire"_s, .style = u"BC"_s,
         .secretPages = 2, .installer = app::installer<installerTour48>},
        {.number = 49, .menuCaption = u"N°49 : Le savant calculateur"_s,
         .startCaption = u"Tour N° 49 : Le savant calculateur"_s, .style = u"BC"_s,
         .secretPages = 4, .bibliography = true, .forcingStrip = true,
         .calculatorScreens = {u"Tour N° 49 : Le savant calculateur"_s},
         .installer = app::installer<installerTour49>},
        {.number = 50, .menuCaption = u"N°50 : Lapins et chapeaux"_s,
         .startCaption = u"Tour N° 50 : Lapins et chapeaux"_s, .style = u"BC"_s, .secretPages = 2,
         .bibliography = true, .installer = app::installer<installerTour50>},
        {.number = 51, .menuCaption = u"N°51 : Quatre sur seize c'est mon choix"_s,
         .startCaption = u"Tour N° 51 : Quatre sur seize c'est mon choix"_s, .style = u"BC"_s,
         .secretPages = 1, .bibliography = true,
         .calculatorScreens = {u"Tour N° 51 : Quatre sur seize c'est mon choix"_s},
         .installer = app::installer<installerTour51>},
        {.number = 54, .menuCaption = u"N°54 : Le jeu de Nim"_s,
         .startCaption = u"Tour N° 54 : Le jeu de Nim"_s, .style = u"BC"_s, .secretPages = 4,
         .bibliography = true, .installer = app::installer<installerTour54>},
        {.number = 56, .menuCaption = u"N°56 : Loterie"_s,
         .startCaption = u"Tour N° 56 : Loterie"_s, .style = u"BC"_s, .secretPages = 7,
         .bibliography = true, .installer = app::installer<installerTour56>},
        {.number = 62, .menuCaption = u"N°62 : Astro-coïncidence"_s,
         .startCaption = u"Tour N° 62 : Astro-coïncidence"_s, .style = u"NO"_s, .secretPages = 4,
         .bibliography = true, .calculatorScreens = {u"Tour N° 62 : Astro-coïncidence"_s},
         .installer = app::installer<installerTour62>},
        {.number = 63, .menuCaption = u"N°63 : Les dates du calendrier"_s,
         .startCaption = u"Tour N° 63 : Les dates du calendrier"_s, .style = u"BC"_s,
         .secretPages = 4, .bibliography = true, .installer = app::installer<installerTour63>},
        {.number = 64, .menuCaption = u"N°64 : Preditest"_s,
         .startCaption = u"Tour N° 64 : Preditest"_s, .style = u"BC"_s, .effectPages = 2,
         .secretPages = 4, .bibliography = true, .forcingStrip = true,
         .calculatorScreens = {u"Tour N° 64 : Preditest"_s},
         .installer = app::installer<installerTour64>},
        {.number = 69, .menuCaption = u"N°69 : Le test des cinq nombres"_s,
         .startCaption = u"Tour N° 69 : Le test des cinq nombres"_s, .style = u"BC"_s,
         .secretPages = 2, .bibliography = true, .forcingStrip = true,
         .installer = app::installer<installerTour69>},
        {.number = 73, .menuCaption = u"N°73 : La mémoire du comptable"_s,
         .startCaption = u"Tour N° 73 : La mémoire du comptable"_s, .style = u"BC"_s,
         .secretPages = 3, .bibliography = true, .installer = app::installer<installerTour73>},
        {.number = 76, .menuCaption = u"N°76 : Le carré de votre naissance"_s,
         .startCaption = u"Tour N° 76 : Le carré de votre naissance"_s, .style = u"BC"_s,
         .secretPages = 2, .bibliography = true, .installer = app::installer<installerTour76>},
        {.number = 82, .menuCaption = u"N°82 : Ultra rapide"_s,
         .startCaption = u"Tour N° 82 : Ultra rapide"_s, .style = u"BC"_s, .secretPages = 1,
         .bibliography = true, .forcingStrip = true,
         .calculatorScreens = {u"Tour N° 82 : Ultra rapide"_s},
         .installer = app::installer<installerTour82>},
        {.number = 90, .menuCaption = u"N°90 : Découverte magique"_s,
         .startCaption = u"Tour N° 90 : Découverte magique"_s, .style = u"BC"_s, .secretPages = 2,
         .bibliography = true, .installer = app::installer<installerTour90>},
        {.number = 94, .menuCaption = u"N°94 : Le crime presque parfait (2/2)"_s,
         .startCaption = u"Tour N° 94 : Le crime presque parfait (1/2)"_s, .style = u"NO"_s,
         .secretPages = 7, .bibliography = true, .installer = app::installer<installerTour94>},
        {.number = 95, .menuCaption = u"N°95 : Le mystère des allumettes"_s,
         .startCaption = u"Tour N° 95 : Le mystère des allumettes"_s, .style = u"BC"_s,
         .secretPages = 3, .installer = app::installer<installerTour95>},
        {.number = 97, .menuCaption = u"N°97 : Gauche ou droite"_s,
         .startCaption = u"Tour N° 97 : Gauche ou droite"_s, .style = u"BC"_s, .secretPages = 2,
         .bibliography = true, .calculatorScreens = {u"Tour N° 97 : Gauche ou droite"_s},
         .installer = app::installer<installerTour97>},
        {.number = 105, .menuCaption = u"N°105 : Magic-tél"_s,
         .startCaption = u"Tour N° 105 : Magic-tél"_s, .style = u"BC"_s, .secretPages = 4,
         .bibliography = true, .installer = app::installer<installerTour105>},
        {.number = 107, .menuCaption = u"N°107 : Une mémoire extraordinaire"_s,
         .startCaption = u"Tour N° 107 : Une mémoire extraordinaire"_s, .style = u"BC"_s,
         .secretPages = 6, .bibliography = true, .installer = app::installer<installerTour107>},
        {.number = 108, .menuCaption = u"N°108 : Ordibrivane"_s,
         .startCaption = u"Tour N° 108 : Ordibrivane"_s, .style = u"BC"_s, .secretPages = 6,
         .bibliography = true, .forcingStrip = true, .installer = app::installer<installerTour108>},
        {.number = 110, .menuCaption = u"N°110 : L'esprit des symboles"_s,
         .startCaption = u"Tour N° 110 : L'esprit des symboles"_s, .style = u"BC"_s,
         .secretPages = 5, .bibliography = true, .installer = app::installer<installerTour110>},
        {.number = 112, .menuCaption = u"N°112 : Le test des 3 couleurs"_s,
         .startCaption = u"Tour N° 112 : Le test des 3 couleurs"_s, .style = u"BC"_s,
         .secretPages = 5, .installer = app::installer<installerTour112>},
        {.number = 114, .menuCaption = u"N°114 : Le choix coloré"_s,
         .startCaption = u"Tour N° 114 : Le choix coloré"_s, .style = u"BC"_s, .secretPages = 4,
         .bibliography = true, .installer = app::installer<installerTour114>},
        {.number = 120, .menuCaption = u"N°120 : Disparition"_s,
         .startCaption = u"Tour N° 120 : Disparition"_s, .style = u"BC"_s, .secretPages = 1,
         .installer = app::installer<installerTour120>},
        {.number = 127, .menuCaption = u"N°127 : Le carré magique"_s,
         .startCaption = u"Tour N° 127 : Le carré magique"_s, .style = u"BC"_s, .secretPages = 4,
         .bibliography = true, .installer = app::installer<installerTour127>},
        {.number = 128, .menuCaption = u"N°128 : Le fin gastronome"_s,
         .startCaption = u"Tour N° 128 : Le fin gastronome"_s, .style = u"BC"_s, .secretPages = 1,
         .bibliography = true, .calculatorScreens = {u"Tour N° 128 : Le fin gastronome"_s},
         .installer = app::installer<installerTour128>},
        {.number = 129, .menuCaption = u"N°129 : Le chapeau du magicien"_s,
         .startCaption = u"Tour N° 129 : Le chapeau du magicien"_s, .style = u"BC"_s,
         .secretPages = 1, .installer = app::installer<installerTour129>},
        {.number = 130, .menuCaption = u"N°130 : La mémoire du calendrier"_s,
         .startCaption = u"Tour N° 130 : La mémoire du calendrier"_s, .style = u"BC"_s,
         .secretPages = 10, .bibliography = true, .installer = app::installer<installerTour130>},
        {.number = 131, .menuCaption = u"N°131 : Le chapeau du lapin"_s,
         .startCaption = u"Tour N° 131 : Le chapeau du lapin"_s, .style = u"BC"_s, .secretPages = 1,
         .bibliography = true, .installer = app::installer<installerTour131>},
        {.number = 134, .menuCaption = u"N°134 : La photo psychique"_s,
         .startCaption = u"Tour N° 134 : La photo psychique"_s, .style = u"NO"_s, .secretPages = 3,
         .installer = app::installer<installerTour134>},
    };
    return table;
}

} // namespace misc
