// N°116 "Réservation magique": an OUI-button script; the spectator picks a dream
// destination from the table, spells it, and finds the card that stands for his hotel.
#include "cards/cartes.h"
#include "cards/scenes.h"
#include "cards/tours.h"

namespace cards {

namespace {

struct Destination {
    const char* pays;
    int colonnePays;
    const char* ville;
    int colonneVille;
};

// Courier New is fixed-pitch: a column in characters from x 10 places each item.
const Destination destinations[4][3] = {
    {{"PORTUGAL,", 0, "COIMBRA", 10}, {"MEXIQUE,", 21, "MEXICO", 30}, {"AUSTRALIE,", 40, "VICTORIA", 51}},
    {{"YEMEN,", 0, "ADEN", 7}, {"IRLANDE,", 15, "DUBLIN", 24}, {"RUSSIE,", 34, "GORKI", 42}},
    {{"ESPAGNE,", 0, "MADRID", 9}, {"MAROC,", 19, "SAFI", 26}, {"INDE,", 34, "GOA", 40}},
    {{"FRANCE,", 0, "PARIS", 8}, {"PEROU,", 17, "LIMA", 24}, {"TURQUIE,", 32, "ANKARA", 41}},
};

const QColor couleurTexte(50, 50, 50);
const QColor couleurPays(250, 50, 50);
const QColor couleurVille(150, 50, 150);

void imprimerEnColonne(platform::Surface& page, int y, int colonne, const char* texte, const QColor& couleur)
{
    page.setForeColor(couleur);
    page.printAt(10, y, QString(colonne, QLatin1Char(' ')) + QString::fromUtf8(texte));
}

} // namespace

void installerTour116(Cartes& fenetre)
{
    fenetre.setTrickStart(116, [&fenetre] {
        commencer(fenetre, 116);
        commencerScriptOui(fenetre, 11);
        platform::Surface& page = *fenetre.page;
        imprimerLignes(page, {"INSTRUCTION POUR LA PERSONNE ", "   "});
        int y = 140;
        for (const auto& rangee : destinations) {
            for (const Destination& d : rangee) {
                imprimerEnColonne(page, y, d.colonnePays, d.pays, couleurPays);
                imprimerEnColonne(page, y, d.colonneVille, d.ville, couleurVille);
            }
            y += 20;
        }
        page.setForeColor(couleurTexte);
        imprimerLignes(page, {
            " ",
            "Veuillez choisir une destination de rêve et notez sur un papier ",
            "le pays avec le nom de la ville où vous aimeriez aller.  ",
            "Une fois terminé, cliquez sur OUI. ",
        }, 220);
        fenetre.Timer1->setEnabled(true);
    });
}

} // namespace cards
