#include "numbers/tricktable.h"
#include "numbers/chiffres.h"

namespace numbers {

// Each trick's installer, defined in its own file (tours/tour<N>.cpp) and named only by
// its row below.
void installerTour24(Chiffres& fenetre);
void installerTour31(Chiffres& fenetre);
void installerTour119(Chiffres& fenetre);

const app::TrickTable& trickTable()
{
    using namespace Qt::StringLiterals;
    // Menu order: the first 26 directly under "Liste des tours", N°104 to N°123 under
    // "Suite...". Every number trick has one effect page and a white screen with the
    // calculator.
    static const app::TrickTable table = {
        {.number = 10, .menuCaption = u"N°10 : Pensez chacun à un nombre"_s,
         .startCaption = u"Tour N° 10 : Pensez chacun à un nombre"_s, .style = u"BC"_s,
         .secretPages = 4, .bibliography = true},
        {.number = 23, .menuCaption = u"N°23 : La calculatrice savante"_s,
         .startCaption = u"Tour N° 23 : La calculatrice savante"_s, .style = u"BC"_s,
         .secretPages = 1},
        {.number = 24, .menuCaption = u"N°24 : Les anniversaires de mariage"_s,
         .startCaption = u"Tour N° 24 : Les anniversaires de mariage"_s, .style = u"BC"_s,
         .secretPages = 1, .installer = app::installer<installerTour24>},
        {.number = 25, .menuCaption = u"N°25 : Je devine votre nombre"_s,
         .startCaption = u"Tour N° 25 : Je devine votre nombre"_s, .style = u"BC"_s,
         .secretPages = 1, .bibliography = true},
        {.number = 27, .menuCaption = u"N°27 : Le mystère de l'anneau"_s,
         .startCaption = u"Tour N° 27 : Le mystère de l'anneau"_s, .style = u"BC"_s,
         .secretPages = 4, .bibliography = true},
        {.number = 29, .menuCaption = u"N°29 : Une affaire de nombres"_s,
         .startCaption = u"Tour N° 29 : Une affaire de nombres"_s, .style = u"BC"_s,
         .secretPages = 1, .bibliography = true},
        {.number = 30, .menuCaption = u"N°30 : La soustraction du magicien"_s,
         .startCaption = u"Tour N° 30 : La soustraction du magicien"_s, .style = u"BC"_s,
         .secretPages = 1, .bibliography = true},
        {.number = 31, .menuCaption = u"N°31 : Les 9 animaux"_s,
         .startCaption = u"Tour N° 31 : Les 9 animaux"_s, .style = u"BC"_s, .secretPages = 1,
         .installer = app::installer<installerTour31>},
        {.number = 35, .menuCaption = u"N°35 : Le premier arrivé à 100"_s,
         .startCaption = u"Tour N° 35 : Le premier arrivé à 100"_s, .style = u"BC"_s,
         .secretPages = 3, .bibliography = true},
        {.number = 36, .menuCaption = u"N°36 : Le chiffre fétiche"_s,
         .startCaption = u"Tour N° 36 : Le chiffre fétiche"_s, .style = u"BC"_s, .secretPages = 1,
         .bibliography = true},
        {.number = 38, .menuCaption = u"N°38 : Jongler avec les chiffres"_s,
         .startCaption = u"Tour N° 38 : Jongler avec les chiffres"_s, .style = u"BC"_s,
         .secretPages = 3, .bibliography = true},
        {.number = 45, .menuCaption = u"N°45 : L'âge de la godasse!"_s,
         .startCaption = u"Tour N° 45 : L'âge de la godasse!"_s, .style = u"BC"_s, .secretPages = 1,
         .bibliography = true},
        {.number = 46, .menuCaption = u"N°46 : Calcul exact!"_s,
         .startCaption = u"Tour N° 46 : Calcul exact!"_s, .style = u"BC"_s, .secretPages = 1,
         .bibliography = true},
        {.number = 55, .menuCaption = u"N°55 : Le numéro de téléphone"_s,
         .startCaption = u"Tour N° 55 : Le numéro de téléphone"_s, .style = u"BC"_s,
         .secretPages = 1},
        {.number = 58, .menuCaption = u"N°58 : Les trois chiffres révélés"_s,
         .startCaption = u"Tour N° 58 : Les trois chiffres révélés"_s, .style = u"BC"_s,
         .secretPages = 1, .bibliography = true},
        {.number = 61, .menuCaption = u"N°61 : La surprise du chef"_s,
         .startCaption = u"Tour N° 61 : La surprise du chef"_s, .style = u"BC"_s, .secretPages = 1,
         .bibliography = true},
        {.number = 65, .menuCaption = u"N°65 : Une histoire d'additions"_s,
         .startCaption = u"Tour N° 65 : Une histoire d'additions"_s, .style = u"BC"_s,
         .secretPages = 2, .bibliography = true},
        {.number = 85, .menuCaption = u"N°85 : Le nombre surprise"_s,
         .startCaption = u"Tour N° 85 : Le nombre surprise"_s, .style = u"BC"_s, .secretPages = 2,
         .bibliography = true},
        {.number = 87, .menuCaption = u"N°87 : Le nombre de trois chiffres"_s,
         .startCaption = u"Tour N° 87 : Le nombre de trois chiffres"_s, .style = u"BC"_s,
         .secretPages = 1, .bibliography = true},
        {.number = 92, .menuCaption = u"N°92 : Le chiffre effacé deviné"_s,
         .startCaption = u"Tour N° 92 : Le chiffre effacé deviné"_s, .style = u"BC"_s,
         .secretPages = 1, .bibliography = true},
        {.number = 96, .menuCaption = u"N°96 : Le tour du gendarme"_s,
         .startCaption = u"Tour N° 96 : Le tour du gendarme"_s, .style = u"BC"_s, .secretPages = 1,
         .bibliography = true},
        {.number = 99, .menuCaption = u"N°99 : Le paquet des rouges et noires"_s,
         .startCaption = u"Tour N° 99 : Le paquet des rouges et noires"_s, .style = u"BC"_s,
         .secretPages = 1, .bibliography = true},
        {.number = 100, .menuCaption = u"N°100 : Le tour du 13/07 à 11 heures"_s,
         .startCaption = u"Tour N° 100 : Le tour du 13/07 à 11 heures"_s, .style = u"BC"_s,
         .secretPages = 1, .bibliography = true},
        {.number = 101, .menuCaption = u"N°101 : Récréations mathémagiques"_s,
         .startCaption = u"Tour N° 101 : Récréations mathémagiques"_s, .style = u"BC"_s,
         .secretPages = 1, .bibliography = true},
        {.number = 102, .menuCaption = u"N°102 : Pair, impair"_s,
         .startCaption = u"Tour N° 102 : Pair, impair"_s, .style = u"BC"_s, .secretPages = 1},
        {.number = 103, .menuCaption = u"N°103 : Deviner le nombre caché"_s,
         .startCaption = u"Tour N° 103 : Deviner le nombre caché"_s, .style = u"BC"_s,
         .secretPages = 2},
        {.number = 104, .menuCaption = u"N°104 : Le tour de 10 heures"_s,
         .startCaption = u"Tour N° 104 : Le tour de 10 heures"_s, .style = u"BC"_s,
         .secretPages = 1},
        {.number = 115, .menuCaption = u"N°115 : Indiscrétion"_s,
         .startCaption = u"Tour N° 115 : Indiscrétion"_s, .style = u"BC"_s, .secretPages = 1,
         .bibliography = true},
        {.number = 118, .menuCaption = u"N°118 : Les deux chiffres du chef"_s,
         .startCaption = u"Tour N° 118 : Les deux chiffres du chef"_s, .style = u"BC"_s,
         .secretPages = 1, .bibliography = true},
        {.number = 119, .menuCaption = u"N°119 : L'as de l'addition"_s,
         .startCaption = u"Tour N° 119 : L'as de l'addition"_s, .style = u"BC"_s, .secretPages = 2,
         .bibliography = true, .installer = app::installer<installerTour119>},
        {.number = 123, .menuCaption = u"N°123 : Concordance de dates"_s,
         .startCaption = u"Tour N° 123 : Concordance de dates"_s, .style = u"BC"_s,
         .secretPages = 1, .bibliography = true},
    };
    return table;
}

} // namespace numbers
