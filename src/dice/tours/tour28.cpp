// N°28 "La partie de dés": the spectator rolls the three dice unseen (1/2); the next-page
// button shows them rearranged (2/2), lowest on the right and highest in the middle, on
// which the spectator does the sum that gives the magician the three values.
#include "dice/deajouer.h"
#include "dice/dice.h"
#include <algorithm>
#include <array>

namespace dice {

namespace {

constexpr int kTour = 28;

const QString kPartie1 = QStringLiteral("Tour N° 28 : La partie de dés (1/2)");
const QString kPartie2 = QStringLiteral("Tour N° 28 : La partie de dés (2/2)");

} // namespace

void alignerdes(Deajouer& fenetre)
{
    if (!fenetre.onTrickScreen(kTour, kPartie1))
        return;
    fenetre.setTitrefenetre(kPartie2);
    const DeajouerVariables& points = fenetre.points;
    std::array<float, 3> valeurs = {points.pointsde1, points.pointsde2, points.pointsde3};
    // Three equal dice already show the arranged faces.
    if (valeurs[0] == valeurs[1] && valeurs[1] == valeurs[2])
        return;
    std::sort(valeurs.begin(), valeurs.end());
    const float droite = valeurs[0];
    const float gauche = valeurs[1];
    const float milieu = valeurs[2];
    dessinerde(fenetre, 1, gauche);
    dessinerde(fenetre, 2, milieu);
    dessinerde(fenetre, 3, droite);
}

void replacerdes(Deajouer& fenetre)
{
    if (!fenetre.onTrickScreen(kTour, kPartie2))
        return;
    fenetre.setTitrefenetre(kPartie1);
    dessinerde(fenetre, 1, fenetre.points.pointsde1);
    dessinerde(fenetre, 2, fenetre.points.pointsde2);
    dessinerde(fenetre, 3, fenetre.points.pointsde3);
}

void installerTour28(Deajouer& fenetre)
{
    // The dice roll on the first part only; the second shows them arranged.
    addRollingDice(fenetre, kTour, {1, 2, 3}, kPartie1);
    // The previous-page and next-page buttons change the part; on its secret pages they turn
    // the pages, under other captions, so one press moves one screen either way.
    Deajouer* f = &fenetre;
    platform::chainAfter(fenetre.Command3DLEFT[5]->mouse().click, [f] { replacerdes(*f); });
    platform::chainAfter(fenetre.Command3DLEFT[6]->mouse().click, [f] { alignerdes(*f); });
}

} // namespace dice
