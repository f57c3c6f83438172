#include "dice/tricktable.h"
#include "dice/deajouer.h"

namespace dice {

// Each trick's installer, defined in its own file (tours/tour<N>.cpp) and named only by
// its row below.
void installerTour26(Deajouer& fenetre);
void installerTour28(Deajouer& fenetre);
void installerTour79(Deajouer& fenetre);
void installerTour83(Deajouer& fenetre);
void installerTour106(Deajouer& fenetre);
void installerTour111(Deajouer& fenetre);
void installerTour125(Deajouer& fenetre);

const app::TrickTable& trickTable()
{
    using namespace Qt::StringLiterals;
    // Menu order, also the order of the previous-trick and next-trick commands. Every
    // dice trick has one effect page and a white screen. The calculator window may be
    // opened on the screens named by calculatorScreens.
    static const app::TrickTable table = {
        {.number = 26, .menuCaption = u"N°26 : Les dés sont jetés"_s,
         .startCaption = u"Tour N° 26 : Les dés sont jetés"_s, .style = u"BC"_s, .secretPages = 1,
         .bibliography = true, .calculatorScreens = {u"Tour N° 26 : Les dés sont jetés"_s},
         .installer = app::installer<installerTour26>},
        // N°28: its spectator computes on the second screen, so the calculator opens there.
        {.number = 28, .menuCaption = u"N°28 : La partie de dés (1/2)"_s,
         .startCaption = u"Tour N° 28 : La partie de dés (1/2)"_s, .style = u"BC"_s,
         .secretPages = 2, .bibliography = true,
         .calculatorScreens = {u"Tour N° 28 : La partie de dés (2/2)"_s},
         .installer = app::installer<installerTour28>},
        {.number = 79, .menuCaption = u"N°79 : Prophétie avec trois dés"_s,
         .startCaption = u"Tour N° 79 : Prophétie avec trois dés"_s, .style = u"BC"_s,
         .secretPages = 3, .calculatorScreens = {u"Tour N° 79 : Prophétie avec trois dés"_s},
         .installer = app::installer<installerTour79>},
        {.number = 83, .menuCaption = u"N°83 : Le premier arrivé à 80"_s,
         .startCaption = u"Tour N° 83 : Le premier arrivé à 80"_s, .style = u"BC"_s,
         .secretPages = 4, .bibliography = true, .installer = app::installer<installerTour83>},
        {.number = 106, .menuCaption = u"N°106 : Les points cachés"_s,
         .startCaption = u"Tour N° 106 : Les points cachés"_s, .style = u"BC"_s, .secretPages = 1,
         .installer = app::installer<installerTour106>},
        {.number = 111, .menuCaption = u"N°111 : Les points révélés"_s,
         .startCaption = u"Tour N° 111 : Les points révélés"_s, .style = u"BC"_s, .secretPages = 1,
         .bibliography = true, .calculatorScreens = {u"Tour N° 111 : Les points révélés"_s},
         .installer = app::installer<installerTour111>},
        {.number = 125, .menuCaption = u"N°125 : Je devine les points"_s,
         .startCaption = u"Tour N° 125 : Je devine les points"_s, .style = u"BC"_s,
         .secretPages = 1, .calculatorScreens = {u"Tour N° 125 : Je devine les points"_s},
         .installer = app::installer<installerTour125>},
    };
    return table;
}

} // namespace dice
