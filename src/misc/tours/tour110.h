#pragma once
// N°110 "L'esprit des symboles": the card of eight symbols and the six lists A to F of
// coloured symbols, behind the seven tabs.
#include <QColor>
#include <QPointF>
#include <QString>
#include <array>
#include <vector>

namespace platform {
class Surface;
}

namespace misc {

// The eight line symbols of the card and the lists, each drawn in a 60 x 60 square about
// its centre with the page's current line width.
enum class Symbole { cercle, croix, sablier, triangle, carre, grille, ondes, etoile };

QString nomSymbole(Symbole s);   // "cercle", ..., "carré", ..., "étoile"

// Draws the symbol about the centre in the colour, as outlines (the fill style is left
// transparent on the way out).
void dessinerSymbole(platform::Surface& page, Symbole s, QPointF centre, const QColor& couleur);

enum class CouleurSymbole { noir, rouge, vert, bleu };

QColor couleurSymbole(CouleurSymbole c);

struct CelluleSymbole {
    Symbole symbole;
    CouleurSymbole couleur;
    QPointF centre;
};

// Tab k (1 to 7) shows listesSymboles()[k - 1]: the first card, then lists A to F.
const std::array<std::vector<CelluleSymbole>, 7>& listesSymboles();

// The code the secret pages teach: a coloured symbol's number is ten times its colour's
// digit plus its symbol's digit, and it stands in exactly the lists whose weights add up to
// that number.
int chiffreSymbole(Symbole s);
int chiffreCouleur(CouleurSymbole c);
int poidsListe(int tab);   // tabs 2 to 7: lists A to F

} // namespace misc
