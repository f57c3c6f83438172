// N°70 "La carte sympathique", part 1 of 2: the forty pip cards face up, one row per suit,
// beside a panel with the value of each suit. The cards of part 2: a left press turns the
// card face up, a right press or a double click face down again. Part 2 lays every card
// over its left neighbour; turning a card sends it and the cards to its left back in the
// same order, so the covering on screen never changes and only the face shows.
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/reactionscartes.h"
#include "cards/tours.h"

namespace cards {

namespace {

const QString ecranPartie2 = QStringLiteral("Tour N° 70 : La carte sympathique (2/2)");

bool enPartie2(const Cartes& fenetre)
{
    return fenetre.onTrickScreen(70, ecranPartie2) && fenetre.compteurdejeu == QLatin1String("1");
}

void retournerFaceVisible(Cartes& fenetre, const QString& carte)
{
    if (!enPartie2(fenetre))
        return;
    fenetre.carte(carte)->setBitmap(cardFace(carte));
    // The card, then the cards of its row to its left, nearest first.
    const CardLayout& rangees = faceDownRows70();
    const int place = placeDans(rangees, carte);
    for (int i = place; i >= 0 && rangees[i].top == rangees[place].top; --i)
        fenetre.carte(QString::fromLatin1(rangees[i].card))->sendToBack();
}

void retournerFaceCachee(Cartes& fenetre, const QString& carte)
{
    if (enPartie2(fenetre))
        montrerDos(fenetre, *fenetre.carte(carte));
}

void installerCartes70(Cartes& fenetre)
{
    ReactionsCartes reactions;
    reactions.porte = [](const QString& carte) { return placeDans(faceDownRows70(), carte) >= 0; };
    reactions.gauche = [&fenetre](const QString& carte) { retournerFaceVisible(fenetre, carte); };
    reactions.droite = [&fenetre](const QString& carte) { retournerFaceCachee(fenetre, carte); };
    reactions.dblClick = reactions.droite;
    ajouterReactionsCartes(fenetre, 70, std::move(reactions));
}

} // namespace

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
    installerCartes70(fenetre);
}

} // namespace cards
