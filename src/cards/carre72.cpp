// N°72 "Le mystérieux carré", parts 2/4 to 4/4: the board beside the square walks the
// magician through the deal, part 3/4 takes the packet's count on its bands (bandes72),
// and part 4/4 turns the sixteen cells into a magic square adding up to that count.
// The page is never reset between parts: the black page, the red grid and the board stay.
#include "cards/bandes72.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/layouts.h"
#include "cards/parties.h"
#include <array>

namespace cards::carre72 {

namespace {

constexpr int joker = 269;
constexpr int plancheSansBandes = 415;
constexpr int plancheAvecBandes = 416;
const QColor blanc(255, 255, 255);
const QColor rougeSuite(200, 20, 10);
constexpr QPoint basDePlanche{18, 370};

// The sixteen cells, row by row; their own faces serve only the square of part 4/4.
constexpr std::array<const char*, 16> cases = {
    "cardas", "card2s", "card3s", "card4s",
    "card5s", "card6s", "card7s", "card8s",
    "cardah", "card2h", "card3h", "card4h",
    "card5h", "card6h", "card7h", "card8h",
};

// A cell of the square: a fixed card, or (carte null) the card of value T - ecart, where
// the magician dealt the first four cards in part 1/4.
struct CaseCarre {
    const char* carte;
    int ecart;
};
constexpr std::array<CaseCarre, 16> carreMagique = {{
    {nullptr, 20}, {"cardah", 0}, {"cardqc", 0}, {"card7c", 0},
    {"cardjd", 0}, {"card8s", 0}, {nullptr, 21}, {"card2s", 0},
    {"card5d", 0}, {"card10s", 0}, {"card3s", 0}, {nullptr, 18},
    {"card4s", 0}, {nullptr, 19}, {"card6d", 0}, {"card9d", 0},
}};

// The card each computed value shows, from 1 (the joker stands for 0).
constexpr std::array<const char*, 12> cartesDesValeurs = {
    "cardac", "card2h", "card3h", "card4c", "card5s", "card6h",
    "card7s", "card8d", "card9h", "card10d", "cardjc", "cardqd",
};

const char* const textePartie2[] = {
    "   ",
    "   ",
    "Avez-vous disposé vos cartes ?",
    "Alors, pour ôter tout doute",
    "dans l'esprit de ceux qui",
    "vous connaissent, passer",
    "quelques cartes de dessus ",
    "sous le paquet ou mélanger ",
    "votre paquet.           ",
    "  ",
    "           ***",
    "  ",
    "Maintenant, distribuez autant",
    "de cartes qu'il le faut pour",
    "compléter le carré de cartes",
    "comme le montre l'image écran.",
};

const char* const textePartie4[] = {
    "   ",
    "   ",
    "   ",
    "   ",
    "Vous venez de réaliser   ",
    "un superbe carré magique.   ",
    "Bravo Monsieur le Magicien.   ",
    "   ",
    "   ",
};

template <std::size_t N>
void imprimerColonne5(platform::Surface& planche, const char* const (&lignes)[N])
{
    for (const char* ligne : lignes) {
        planche.tab(5);
        planche.print(QString::fromUtf8(ligne));
    }
}

void imprimerInvitation(platform::Surface& planche, const char* texte)
{
    planche.setForeColor(rougeSuite);
    planche.setCurrent(basDePlanche.x(), basDePlanche.y());
    planche.print(QString::fromUtf8(texte));
}

void retournerCases(Cartes& fenetre)
{
    for (const char* nom : cases) {
        platform::ImageControl* cellule = fenetre.carte(QString::fromLatin1(nom));
        if (fenetre.cardback->bitmapNumber() != 0)
            cellule->setBitmap(fenetre.cardback->bitmapNumber());
        else
            cellule->setPicture(fenetre.cardback->picture());
    }
}

// The count the magician gave on the bands, if any.
int totalChoisi(const QString& etattour)
{
    bool nombre = false;
    const int total = etattour.toInt(&nombre);
    return nombre && total >= 21 && total <= 30 ? total : 0;
}

} // namespace

int faceDeValeur(int valeur)
{
    if (valeur <= 0 || valeur > int(cartesDesValeurs.size()))
        return joker;
    return cardFace(QString::fromLatin1(cartesDesValeurs[std::size_t(valeur - 1)]));
}

void versPartie2(Cartes& fenetre)
{
    fenetre.setTitrefenetre(QString::fromUtf8(partie2));
    platform::Surface& planche = *fenetre.imagepage;
    planche.cls();
    planche.setForeColor(blanc);
    imprimerColonne5(planche, textePartie2);
    imprimerInvitation(planche, "Passez à la page suivante 3/4.   ");
    for (const char* nom : cases)
        fenetre.carte(QString::fromLatin1(nom))->show();
}

void versPartie3(Cartes& fenetre)
{
    fenetre.setTitrefenetre(QString::fromUtf8(partie3));
    platform::Surface& planche = *fenetre.imagepage;
    planche.setBitmap(plancheAvecBandes);
    planche.cls();
    imprimerTextePartie3Sur4(planche);
}

void versPartie4(Cartes& fenetre)
{
    fenetre.setTitrefenetre(QString::fromUtf8(partie4));
    platform::Surface& planche = *fenetre.imagepage;
    planche.cls();
    planche.setForeColor(blanc);
    planche.setBitmap(plancheSansBandes);
    if (const int total = totalChoisi(fenetre.etattour)) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const CaseCarre& c = carreMagique[i];
            const int face = c.carte ? cardFace(QString::fromLatin1(c.carte)) : faceDeValeur(total - c.ecart);
            fenetre.carte(QString::fromLatin1(cases[i]))->setBitmap(face);
        }
    }
    imprimerColonne5(planche, textePartie4);
    imprimerInvitation(planche, "Fin du tour 4/4");
    planche.setForeColor(blanc);
}

void retourDePartie3(Cartes& fenetre)
{
    fenetre.setTitrefenetre(QString::fromUtf8(partie1));
    retournerCases(fenetre);
    montrerImagepage(fenetre, plancheSansBandes, 390, 10);
    versPartie2(fenetre);
}

void retourDePartie4(Cartes& fenetre)
{
    fenetre.setTitrefenetre(QString::fromUtf8(partie2));
    retournerCases(fenetre);
    versPartie3(fenetre);
}

} // namespace cards::carre72
