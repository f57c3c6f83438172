// N°70 "La carte sympathique", part 1 of 2: the forty pip cards face up, one row per suit,
// beside a panel with the value of each suit.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/tours.h"

namespace cards {

void montrerLegende70(Cartes& fenetre, int bitmap)
{
    montrerImagepage(fenetre, bitmap, 420, 140);
    platform::Surface& panneau = *fenetre.imagepage;
    panneau.cls();
    panneau.tab(5);
    panneau.print(QString());
    panneau.setFontName(QStringLiteral("Courier New"));
    panneau.setFontSize(15);
    const QColor noir(0, 0, 0);
    const QColor rouge(255, 0, 0);
    const struct {
        const char* texte;
        QColor couleur;
    } valeurs[] = {{"Piques   = 0", noir}, {"Coeurs   = 3", rouge}, {"Trèfles  = 6", noir}, {"Carreaux = 9", rouge}};
    for (const auto& valeur : valeurs) {
        panneau.setForeColor(valeur.couleur);
        panneau.tab(3);
        panneau.print(QString::fromUtf8(valeur.texte));
    }
}

void installerTour70(Cartes& fenetre)
{
    fenetre.setTrickStart(70, [&fenetre] {
        commencer(fenetre, 70);
        poserCartes(fenetre, suitRows70(), Face::Up, Stacking::ToFront);
        montrerLegende70(fenetre, 412);
    });
}

} // namespace cards
