// N°12 "Ordivision", the court cards of the grid: the left button puts the spectator on a
// card (a yellow frame, and before the first instruction the parity letter the Magnéto
// reads), the right button eliminates it (blurred), a double click brings it back.
#include "cards/carddata.h"
#include "cards/cartes.h"
#include "cards/reactionscartes.h"
#include "platform/surface.h"

namespace cards {

namespace {

const QColor jaune(255, 255, 0);   // entry 14 of the 16-colour palette
constexpr int epaisseurCadre = 4;
const QString sonClic = QStringLiteral("sound\\click.wav");

QPoint coin(int cellule)
{
    const CardPlace& place = courtGrid12()[cellule];
    return {place.left, place.top};
}

// "I" on the corners and the centre, "P" in the middle of a side: a move to a neighbour
// always changes it.
QString lettreParite(int cellule)
{
    const int ligne = cellule / 3;
    const int colonne = cellule % 3;
    return (ligne + colonne) % 2 == 0 ? QStringLiteral("I") : QStringLiteral("P");
}

// One yellow frame, around cell k; the frames of the eight other cells are erased.
void encadrerfigure(Cartes& fenetre, int k)
{
    platform::Surface& page = *fenetre.page;
    page.setDrawWidth(epaisseurCadre);
    for (int cellule = 0; cellule < int(courtGrid12().size()); ++cellule)
        tracerCadre(page, coin(cellule), cellule == k ? jaune : page.backColor());
}

void effacerCadre(Cartes& fenetre, int cellule)
{
    platform::Surface& page = *fenetre.page;
    page.setDrawWidth(epaisseurCadre);
    tracerCadre(page, coin(cellule), page.backColor());
}

void placerSpectateur(Cartes& fenetre, const QString& carte)
{
    if (!surEcranDuTour(fenetre, 12))
        return;
    const int cellule = placeDans(courtGrid12(), carte);
    encadrerfigure(fenetre, cellule);
    fenetre.jouerSon(sonClic);
    // The first instruction freezes the letter of the card the spectator started on.
    if (fenetre.compteurdejeu == QLatin1String("0"))
        fenetre.compteur1 = lettreParite(cellule);
}

void eliminer(Cartes& fenetre, const QString& carte)
{
    if (!surEcranDuTour(fenetre, 12))
        return;
    fenetre.carte(carte)->setBitmap(visageFlou12(carte));
    effacerCadre(fenetre, placeDans(courtGrid12(), carte));
    fenetre.jouerSon(sonClic);
}

void ramener(Cartes& fenetre, const QString& carte)
{
    if (!surEcranDuTour(fenetre, 12))
        return;
    fenetre.carte(carte)->setBitmap(cardFace(carte));
    effacerCadre(fenetre, placeDans(courtGrid12(), carte));
    fenetre.jouerSon(sonClic);
}

} // namespace

void installerCartes12(Cartes& fenetre)
{
    ReactionsCartes reactions;
    reactions.porte = [](const QString& carte) { return placeDans(courtGrid12(), carte) >= 0; };
    reactions.gauche = [&fenetre](const QString& carte) { placerSpectateur(fenetre, carte); };
    reactions.droite = [&fenetre](const QString& carte) { eliminer(fenetre, carte); };
    reactions.dblClick = [&fenetre](const QString& carte) { ramener(fenetre, carte); };
    ajouterReactionsCartes(fenetre, 12, std::move(reactions));
}

} // namespace cards
