#include "dice/tricktable.h"

namespace dice {

const app::TrickTable& trickTable()
{
    // Menu order, also the order of the previous-trick and next-trick commands. Every
    // dice trick has one effect page and a white screen. The last column names the screens
    // on which the calculator window may be opened.
    static const app::TrickTable table = {
        {26, QStringLiteral("A26"), QStringLiteral("N°26 : Les dés sont jetés"),
         QStringLiteral("Tour N° 26 : Les dés sont jetés"), QStringLiteral("BC"), 1, 1, true, false, {QStringLiteral("Tour N° 26 : Les dés sont jetés")}},
        // N°28: its spectator computes on the second screen, so the calculator opens there.
        {28, QStringLiteral("A28"), QStringLiteral("N°28 : La partie de dés (1/2)"),
         QStringLiteral("Tour N° 28 : La partie de dés (1/2)"), QStringLiteral("BC"), 1, 2, true, false, {QStringLiteral("Tour N° 28 : La partie de dés (2/2)")}},
        {79, QStringLiteral("A79"), QStringLiteral("N°79 : Prophétie avec trois dés"),
         QStringLiteral("Tour N° 79 : Prophétie avec trois dés"), QStringLiteral("BC"), 1, 3, false, false, {QStringLiteral("Tour N° 79 : Prophétie avec trois dés")}},
        {83, QStringLiteral("A83"), QStringLiteral("N°83 : Le premier arrivé à 80"),
         QStringLiteral("Tour N° 83 : Le premier arrivé à 80"), QStringLiteral("BC"), 1, 4, true, false, {}},
        {106, QStringLiteral("A106"), QStringLiteral("N°106 : Les points cachés"),
         QStringLiteral("Tour N° 106 : Les points cachés"), QStringLiteral("BC"), 1, 1, false, false, {}},
        {111, QStringLiteral("A111"), QStringLiteral("N°111 : Les points révélés"),
         QStringLiteral("Tour N° 111 : Les points révélés"), QStringLiteral("BC"), 1, 1, true, false, {QStringLiteral("Tour N° 111 : Les points révélés")}},
        {125, QStringLiteral("A125"), QStringLiteral("N°125 : Je devine les points"),
         QStringLiteral("Tour N° 125 : Je devine les points"), QStringLiteral("BC"), 1, 1, false, false, {QStringLiteral("Tour N° 125 : Je devine les points")}},
    };
    return table;
}

} // namespace dice
