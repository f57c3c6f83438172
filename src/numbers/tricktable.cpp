#include "numbers/tricktable.h"

namespace numbers {

const app::TrickTable& trickTable()
{
    // Menu order: the first 26 directly under "Liste des tours", N°104 to N°123 under
    // "Suite...". Every number trick has one effect page and a white screen with the
    // calculator.
    static const app::TrickTable table = {
        {10, QStringLiteral("A10"), QStringLiteral("N°10 : Pensez chacun à un nombre"),
         QStringLiteral("Tour N° 10 : Pensez chacun à un nombre"), QStringLiteral("BC"), 1, 4, true, false, {}},
        {23, QStringLiteral("A23"), QStringLiteral("N°23 : La calculatrice savante"),
         QStringLiteral("Tour N° 23 : La calculatrice savante"), QStringLiteral("BC"), 1, 1, false, false, {}},
        {24, QStringLiteral("A24"), QStringLiteral("N°24 : Les anniversaires de mariage"),
         QStringLiteral("Tour N° 24 : Les anniversaires de mariage"), QStringLiteral("BC"), 1, 1, false, false, {}},
        {25, QStringLiteral("A25"), QStringLiteral("N°25 : Je devine votre nombre"),
         QStringLiteral("Tour N° 25 : Je devine votre nombre"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {27, QStringLiteral("A27"), QStringLiteral("N°27 : Le mystère de l'anneau"),
         QStringLiteral("Tour N° 27 : Le mystère de l'anneau"), QStringLiteral("BC"), 1, 4, true, false, {}},
        {29, QStringLiteral("A29"), QStringLiteral("N°29 : Une affaire de nombres"),
         QStringLiteral("Tour N° 29 : Une affaire de nombres"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {30, QStringLiteral("A30"), QStringLiteral("N°30 : La soustraction du magicien"),
         QStringLiteral("Tour N° 30 : La soustraction du magicien"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {31, QStringLiteral("A31"), QStringLiteral("N°31 : Les 9 animaux"),
         QStringLiteral("Tour N° 31 : Les 9 animaux"), QStringLiteral("BC"), 1, 1, false, false, {}},
        {35, QStringLiteral("A35"), QStringLiteral("N°35 : Le premier arrivé à 100"),
         QStringLiteral("Tour N° 35 : Le premier arrivé à 100"), QStringLiteral("BC"), 1, 3, true, false, {}},
        {36, QStringLiteral("A36"), QStringLiteral("N°36 : Le chiffre fétiche"),
         QStringLiteral("Tour N° 36 : Le chiffre fétiche"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {38, QStringLiteral("A38"), QStringLiteral("N°38 : Jongler avec les chiffres"),
         QStringLiteral("Tour N° 38 : Jongler avec les chiffres"), QStringLiteral("BC"), 1, 3, true, false, {}},
        {45, QStringLiteral("A45"), QStringLiteral("N°45 : L'âge de la godasse!"),
         QStringLiteral("Tour N° 45 : L'âge de la godasse!"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {46, QStringLiteral("A46"), QStringLiteral("N°46 : Calcul exact!"),
         QStringLiteral("Tour N° 46 : Calcul exact!"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {55, QStringLiteral("A55"), QStringLiteral("N°55 : Le numéro de téléphone"),
         QStringLiteral("Tour N° 55 : Le numéro de téléphone"), QStringLiteral("BC"), 1, 1, false, false, {}},
        {58, QStringLiteral("A58"), QStringLiteral("N°58 : Les trois chiffres révélés"),
         QStringLiteral("Tour N° 58 : Les trois chiffres révélés"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {61, QStringLiteral("A61"), QStringLiteral("N°61 : La surprise du chef"),
         QStringLiteral("Tour N° 61 : La surprise du chef"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {65, QStringLiteral("A65"), QStringLiteral("N°65 : Une histoire d'additions"),
         QStringLiteral("Tour N° 65 : Une histoire d'additions"), QStringLiteral("BC"), 1, 2, true, false, {}},
        {85, QStringLiteral("A85"), QStringLiteral("N°85 : Le nombre surprise"),
         QStringLiteral("Tour N° 85 : Le nombre surprise"), QStringLiteral("BC"), 1, 2, true, false, {}},
        {87, QStringLiteral("A87"), QStringLiteral("N°87 : Le nombre de trois chiffres"),
         QStringLiteral("Tour N° 87 : Le nombre de trois chiffres"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {92, QStringLiteral("A92"), QStringLiteral("N°92 : Le chiffre effacé deviné"),
         QStringLiteral("Tour N° 92 : Le chiffre effacé deviné"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {96, QStringLiteral("A96"), QStringLiteral("N°96 : Le tour du gendarme"),
         QStringLiteral("Tour N° 96 : Le tour du gendarme"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {99, QStringLiteral("A99"), QStringLiteral("N°99 : Le paquet des rouges et noires"),
         QStringLiteral("Tour N° 99 : Le paquet des rouges et noires"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {100, QStringLiteral("A100"), QStringLiteral("N°100 : Le tour du 13/07 à 11 heures"),
         QStringLiteral("Tour N° 100 : Le tour du 13/07 à 11 heures"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {101, QStringLiteral("A101"), QStringLiteral("N°101 : Récréations mathémagiques"),
         QStringLiteral("Tour N° 101 : Récréations mathémagiques"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {102, QStringLiteral("A102"), QStringLiteral("N°102 : Pair, impair"),
         QStringLiteral("Tour N° 102 : Pair, impair"), QStringLiteral("BC"), 1, 1, false, false, {}},
        {103, QStringLiteral("A103"), QStringLiteral("N°103 : Deviner le nombre caché"),
         QStringLiteral("Tour N° 103 : Deviner le nombre caché"), QStringLiteral("BC"), 1, 2, false, false, {}},
        {104, QStringLiteral("A104"), QStringLiteral("N°104 : Le tour de 10 heures"),
         QStringLiteral("Tour N° 104 : Le tour de 10 heures"), QStringLiteral("BC"), 1, 1, false, false, {}},
        {115, QStringLiteral("A115"), QStringLiteral("N°115 : Indiscrétion"),
         QStringLiteral("Tour N° 115 : Indiscrétion"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {118, QStringLiteral("A118"), QStringLiteral("N°118 : Les deux chiffres du chef"),
         QStringLiteral("Tour N° 118 : Les deux chiffres du chef"), QStringLiteral("BC"), 1, 1, true, false, {}},
        {119, QStringLiteral("A119"), QStringLiteral("N°119 : L'as de l'addition"),
         QStringLiteral("Tour N° 119 : L'as de l'addition"), QStringLiteral("BC"), 1, 2, true, false, {}},
        {123, QStringLiteral("A123"), QStringLiteral("N°123 : Concordance de dates"),
         QStringLiteral("Tour N° 123 : Concordance de dates"), QStringLiteral("BC"), 1, 1, true, false, {}},
    };
    return table;
}

} // namespace numbers
