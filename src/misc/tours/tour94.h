#pragma once
// N°94 "Le crime presque parfait": fifteen suspects, then four crime lists whose weights add
// up to the number of the suspect the spectator plays.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

namespace misc {

// Suspect k (1 to 15) at index k - 1, then the two decoys, who are no suspects.
const std::array<QString, 17>& personnages94();
constexpr int leurre1 = 16;
constexpr int leurre2 = 17;

struct QuartierCrime {
    QString titre;
    int poids;                   // the list's weight in the suspect's number
    QRect boiteTitre;            // by its edges
    QPoint pointTitre;
    QColor couleur;
    QRect zoneRelache;           // a release strictly inside opens the panel
    QRect panneau;               // by its edges
    std::array<QString, 2> question;
    std::array<QPoint, 2> pointsQuestion;
    std::array<int, 9> liste;    // personnage numbers, in printed order
};

// MEURTRE, CAMBRIOLAGE, ATTAQUE DE BANQUE, KIDNAPPING: the order of the tests.
const std::array<QuartierCrime, 4>& quartiersCrime();

} // namespace misc
