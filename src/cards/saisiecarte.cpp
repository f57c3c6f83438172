#include "cards/saisiecarte.h"
#include "platform/events.h"
#include "cards/cardevents.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/pointeurcartes.h"
#include <QString>
#include <array>
#include <optional>

namespace cards {

namespace {

struct Touche {
    int code;       // the original key code of the capital letter or of the digit
    const char* valeur;
};

// Rank keys: ace (A), king (Roi), queen (Dame), jack (Valet), 2 to 9, and 0 for the ten.
// The value is the rank as the card images write it.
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

// Slot keys of N°59, kept in compteur2: the left edge of a card in front of each ball.
struct Emplacement {
    int code;
    int gauche;
};
constexpr std::array<Emplacement, 3> emplacements = {{{'X', 69}, {'Y', 269}, {'Z', 469}}};

constexpr int gaucheDansLaBoule = 269;   // N°2: the one ball in the middle
constexpr int hautDesCartes = 134;

std::optional<QString> rangDe(int code)
{
    for (const Touche& t : touchesRang)
        if (t.code == code)
            return QString::fromLatin1(t.valeur);
    return std::nullopt;
}

QString lettre(int code) { return QString(QChar(code)); }

// The suit chosen last, as the card images write it; empty while none is.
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

// Each card has one image: placing a card already shown moves it.
void poserCarteTapee(Cartes& fenetre, const QString& rang, const QString& couleur, int gauche)
{
    platform::ImageControl* carte = fenetre.carte(QStringLiteral("card") + rang + couleur);
    if (!carte)
        return;
    carte->move(gauche, hautDesCartes);
    carte->bringToFront();
    carte->show();
}

void toucheTour2(Cartes& fenetre, int code)
{
    // The ball is drawn again at every key, over the "?" until the next tick.
    dessinerBouleDeCristal(*fenetre.page, 305);
    if (choisirCouleur(fenetre, code))
        return;
    const std::optional<QString> rang = rangDe(code);
    const QString couleur = couleurChoisie(fenetre);
    if (rang && !couleur.isEmpty())
        poserCarteTapee(fenetre, *rang, couleur, gaucheDansLaBoule);
}

void toucheTour59(Cartes& fenetre, int code)
{
    for (const Emplacement& e : emplacements) {
        if (e.code == code) {
            fenetre.compteur2 = lettre(code);
            return;
        }
    }
    if (choisirCouleur(fenetre, code))
        return;
    const std::optional<QString> rang = rangDe(code);
    const QString couleur = couleurChoisie(fenetre);
    if (!rang || couleur.isEmpty())
        return;
    for (const Emplacement& e : emplacements)
        if (fenetre.compteur2 == lettre(e.code))
            poserCarteTapee(fenetre, *rang, couleur, e.gauche);
}

} // namespace

void installerSaisieCarte(Cartes& fenetre)
{
    // The shift state is not read: a letter counts whether Shift is held or not.
    platform::chainAfter(fenetre.trick(2).pageKeyDown, [&fenetre](int code, int) {
        if (fenetre.onTrickScreen(2))
            toucheTour2(fenetre, code);
    });
    platform::chainAfter(fenetre.trick(59).pageKeyDown, [&fenetre](int code, int) {
        if (fenetre.onTrickScreen(59))
            toucheTour59(fenetre, code);
    });
}

} // namespace cards
