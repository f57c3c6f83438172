#include "dice/tours.h"
#include "dice/deajouer.h"
#include "dice/des.h"
#include "dice/navigation.h"
#include "dice/tricktable.h"
#include <vector>

namespace dice {

namespace {

struct TourQuiRoule {
    int number;
    std::vector<int> des;   // the dice shown with their launchers
};

// The tricks played on rolled dice (N°28 has its own file for its second part).
const TourQuiRoule kToursQuiRoulent[] = {
    {26, {1, 3}},
    {28, {1, 2, 3}},
    {79, {1, 2, 3}},
    {106, {1, 2, 3}},
    {111, {1, 2, 3}},
    {125, {1, 3}},
};

// A trick's image reaction goes after any reaction already attached to it.
void ajouterReaction(Deajouer& fenetre, int number,
                     std::function<void(const QString&, const app::MouseEvent&)> reaction)
{
    platform::chainAfter(fenetre.trick(number).image, std::move(reaction));
}

} // namespace

void commencer(Deajouer& fenetre, int number)
{
    if (const app::TrickInfo* row = fenetre.trickInfo(number))
        fenetre.commencerTour(*row);
}

void installerTours(Deajouer& fenetre)
{
    Deajouer* f = &fenetre;
    for (const TourQuiRoule& tour : kToursQuiRoulent) {
        const int number = tour.number;
        const std::vector<int> des = tour.des;
        fenetre.setTrickStart(number, [f, number, des] {
            commencer(*f, number);
            montrerDes(*f, des);
        });
        ajouterReaction(fenetre, number, [f](const QString& control, const app::MouseEvent& event) {
            reactionDes(*f, control, event);
        });
    }
    installerTour28(fenetre);
    installerTour83(fenetre);
    installerNavigation(fenetre);
}

} // namespace dice
