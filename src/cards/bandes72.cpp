#include "cards/bandes72.h"
#include "platform/events.h"
#include "cards/cartes.h"
#include "cards/pointeurcartes.h"
#include "platform/bandsboard.h"
#include <array>
#include <optional>

namespace cards {

namespace {

const QString captionPartie3 = QStringLiteral("Tour N° 72 : Le mystérieux carré (3/4)");

// The bands are those of the picture (16 to 20, 21 to 25, 26 to 30, 31 to 35); a point lies
// in a band when it is strictly inside its rectangle, and a click on a column limit stores
// nothing.
namespace plateau = platform::bandsboard;
// The count of each band's first column; 0: the band stores nothing.
constexpr std::array<int, plateau::bands.size()> premiersNombres = {0, 21, 26, 0};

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

// The index of the band under the point, if any.
std::optional<std::size_t> bandeSous(int x, int y)
{
    if (x <= plateau::left || x >= plateau::right)
        return std::nullopt;
    for (std::size_t b = 0; b < plateau::bands.size(); ++b)
        if (y > plateau::bands[b].top && y < plateau::bands[b].bottom)
            return b;
    return std::nullopt;
}

// The column's count in a band that stores one, if x lies strictly inside a column.
std::optional<int> nombreSous(std::size_t bande, int x)
{
    if (premiersNombres[bande] == 0)
        return std::nullopt;
    for (std::size_t c = 0; c + 1 < plateau::columns.size(); ++c)
        if (x > plateau::columns[c] && x < plateau::columns[c + 1])
            return premiersNombres[bande] + int(c);
    return std::nullopt;
}

void entourer(platform::Surface& boite, std::size_t bande, const QColor& couleur)
{
    boite.setFillStyle(1);
    boite.box(plateau::left, plateau::bands[bande].top, plateau::right, plateau::bands[bande].bottom, couleur);
}

void choisir(Cartes& fenetre, int x, int y)
{
    const std::optional<std::size_t> bande = bandeSous(x, y);
    if (!bande)
        return;
    if (const std::optional<int> nombre = nombreSous(*bande, x))
        fenetre.etattour = QString::number(*nombre);
    entourer(*fenetre.imagepage, *bande, couleurChoix);
}

void survoler(Cartes& fenetre, int x, int y)
{
    const std::optional<std::size_t> bande = bandeSous(x, y);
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
        if (!fenetre.onTrickScreen(72, captionPartie3))
            return;
        if (event.kind == app::MouseEvent::Down)
            choisir(fenetre, event.x, event.y);
        else if (event.kind == app::MouseEvent::Move)
            survoler(fenetre, event.x, event.y);
    });
}

} // namespace cards
