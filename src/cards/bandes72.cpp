#include "cards/bandes72.h"
#include "platform/events.h"
#include "cards/cartes.h"
#include "cards/pointeurcartes.h"
#include <array>
#include <optional>

namespace cards {

namespace {

const QString captionPartie3 = QStringLiteral("Tour N° 72 : Le mystérieux carré (3/4)");

// A point lies in a band when it is strictly inside its rectangle.
struct Bande {
    int haut;
    int bas;
    int premierNombre;   // the count of its first column; 0: the band stores nothing
};
constexpr int bandeGauche = 30;
constexpr int bandeDroite = 210;
constexpr std::array<Bande, 4> bandes = {{
    {162, 186, 0},    // 16 to 20
    {195, 220, 21},   // 21 to 25
    {231, 255, 26},   // 26 to 30
    {266, 289, 0},    // 31 to 35
}};
// Column limits inside a band, from left to right; a click on a limit stores nothing.
constexpr std::array<int, 6> limitesColonnes = {30, 63, 101, 136, 171, 210};

const QColor couleurSurvol(220, 50, 50);
const QColor couleurChoix(20, 50, 200);
const QColor blanc(255, 255, 255);
const QColor rougeSuite(200, 20, 10);

const char* const texteHaut[] = {
    "   ",
    "   ",
    "Une personne a conservé un    ",
    "certain nombre de cartes.   ",
    "Monsieur le magicien pouvez-vous   ",
    "indiquer combien de cartes environ   ",
    "possède cette personne ?    ",
    "   ",
    "    De 16 à 20, de 21 à 25,    ",
    "    De 26 à 30, de 31 à 35.   ",
    "   ",
};
const char* const texteBas[] = {
    "Choisissez une tranche à l'écran ",
    "en la surlignant puis cliquez",
    "pour officialiser votre choix.",
    "   ",
};

const Bande* bandeSous(int x, int y)
{
    if (x <= bandeGauche || x >= bandeDroite)
        return nullptr;
    for (const Bande& bande : bandes)
        if (y > bande.haut && y < bande.bas)
            return &bande;
    return nullptr;
}

// The column's count in a band that stores one, if x lies strictly inside a column.
std::optional<int> nombreSous(const Bande& bande, int x)
{
    if (bande.premierNombre == 0)
        return std::nullopt;
    for (std::size_t c = 0; c + 1 < limitesColonnes.size(); ++c)
        if (x > limitesColonnes[c] && x < limitesColonnes[c + 1])
            return bande.premierNombre + int(c);
    return std::nullopt;
}

void entourer(platform::Surface& boite, const Bande& bande, const QColor& couleur)
{
    boite.setFillStyle(1);
    boite.box(bandeGauche, bande.haut, bandeDroite, bande.bas, couleur);
}

bool surPartie3(const Cartes& fenetre)
{
    return fenetre.codetour == QLatin1String("A72") && fenetre.titrefenetre() == captionPartie3
           && fenetre.titrepage.isEmpty();
}

void choisir(Cartes& fenetre, int x, int y)
{
    const Bande* bande = bandeSous(x, y);
    if (!bande)
        return;
    if (const std::optional<int> nombre = nombreSous(*bande, x))
        fenetre.etattour = QString::number(*nombre);
    entourer(*fenetre.imagepage, *bande, couleurChoix);
}

void survoler(Cartes& fenetre, int x, int y)
{
    const Bande* bande = bandeSous(x, y);
    if (!bande)
        return;
    platform::Surface& boite = *fenetre.imagepage;
    boite.cls();
    imprimerTextePartie3Sur4(boite);
    entourer(boite, *bande, couleurSurvol);
}

} // namespace

void imprimerTextePartie3Sur4(platform::Surface& boite)
{
    boite.setForeColor(blanc);
    for (const char* ligne : texteHaut) {
        boite.tab(5);
        boite.print(QString::fromUtf8(ligne));
    }
    boite.setCurrent(0, 310);
    for (const char* ligne : texteBas) {
        boite.tab(5);
        boite.print(QString::fromUtf8(ligne));
    }
    boite.setForeColor(rougeSuite);
    boite.setCurrent(18, 370);
    boite.print(QStringLiteral("Passez à la page suivante 4/4.   "));
    boite.setForeColor(blanc);
}

void installerBandes72(Cartes& fenetre)
{
    platform::chainAfter(fenetre.trick(72).imagepage, [&fenetre](const app::MouseEvent& event) {
        if (!surPartie3(fenetre))
            return;
        if (event.kind == app::MouseEvent::Down)
            choisir(fenetre, event.x, event.y);
        else if (event.kind == app::MouseEvent::Move)
            survoler(fenetre, event.x, event.y);
    });
}

} // namespace cards
