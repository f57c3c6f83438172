#include "cards/saisiecarte.h"
#include "cards/cartes.h"
#include <array>

namespace cards {

namespace {

struct Touche {
    int code;       // the original key code of the capital letter or of the digit
    const char* valeur;
};

constexpr std::array<Touche, 13> touchesRang = {{
    {'A', "a"}, {'R', "k"}, {'D', "q"}, {'V', "j"},
    {'2', "2"}, {'3', "3"}, {'4', "4"}, {'5', "5"}, {'6', "6"}, {'7', "7"}, {'8', "8"}, {'9', "9"},
    {'0', "10"},
}};

// Suit keys, kept in compteur1 as their letter: Coeur, Pique, Karreau, Trèfle; the value
// is the suit as the card images write it.
constexpr std::array<Touche, 4> touchesCouleur = {{
    {'C', "h"}, {'P', "s"}, {'K', "d"}, {'T', "c"},
}};

constexpr int hautDesCartes = 134;

} // namespace

std::optional<QString> rangDe(int code)
{
    for (const Touche& t : touchesRang)
        if (t.code == code)
            return QString::fromLatin1(t.valeur);
    return std::nullopt;
}

QString lettre(int code) { return QString(QChar(code)); }

QString couleurChoisie(const Cartes& fenetre)
{
    for (const Touche& t : touchesCouleur)
        if (fenetre.compteur1 == lettre(t.code))
            return QString::fromLatin1(t.valeur);
    return {};
}

bool choisirCouleur(Cartes& fenetre, int code)
{
    for (const Touche& t : touchesCouleur) {
        if (t.code == code) {
            fenetre.compteur1 = lettre(code);
            return true;
        }
    }
    return false;
}

void poserCarteTapee(Cartes& fenetre, const QString& rang, const QString& couleur, int gauche)
{
    platform::ImageControl* carte = fenetre.card(QStringLiteral("card") + rang + couleur);
    if (!carte)
        return;
    carte->move(gauche, hautDesCartes);
    carte->bringToFront();
    carte->show();
}

} // namespace cards
