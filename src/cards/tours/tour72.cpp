// N°72 "Le mystérieux carré", played over four parts on one page that is never reset: the
// black page, the red grid and the board beside it stay from part to part.
// - (1/4): a red 4 x 4 grid with four face-down cards and the magician's first
//   instructions; the twelve other cards wait hidden in their cells for part 2.
// - (2/4): the board walks the magician through the deal that completes the square.
// - (3/4): the four range bands of the board. The pointer lights a band up; a click
//   seems to record only the range, but where it falls inside the second or third band
//   gives the packet's exact count, 21 to 30, kept in etattour.
// - (4/4): the sixteen cells turn into a magic square adding up to that count.
#include "cards/cartes.h"
#include "cards/deck.h"
#include "cards/figures.h"
#include "cards/partscreens.h"
#include "art/bandsboard.h"
#include "platform/controls.h"
#include "platform/events.h"
#include <array>
#include <optional>

namespace cards {

namespace {

constexpr int kTour = 72;

const QString partie1 = QStringLiteral("Tour N° 72 : Le mystérieux carré (1/4)");
const QString partie2 = QStringLiteral("Tour N° 72 : Le mystérieux carré (2/4)");
const QString partie3 = QStringLiteral("Tour N° 72 : Le mystérieux carré (3/4)");
const QString partie4 = QStringLiteral("Tour N° 72 : Le mystérieux carré (4/4)");

constexpr int joker = 269;
constexpr int plancheSansBandes = 415;
constexpr int plancheAvecBandes = 416;
const QColor blanc(255, 255, 255);
const QColor rougeSuite(200, 20, 10);
constexpr QPoint basDePlanche{18, 370};

const QColor couleurSurvol(220, 50, 50);
const QColor couleurChoix(20, 50, 200);

// The sixteen cells, row by row: ace to eight of spades on the top two rows, of hearts on
// the bottom two. Their own faces serve only the square of part 4/4.
constexpr std::array<const char*, 16> cases = {
    "cardas", "card2s", "card3s", "card4s",
    "card5s", "card6s", "card7s", "card8s",
    "cardah", "card2h", "card3h", "card4h",
    "card5h", "card6h", "card7h", "card8h",
};

// The square of face-down cards, four of them shown at the start.
const CardLayout& carre()
{
    static const CardLayout layout = [] {
        const bool shownAtStart[16] = {true, false, false, false, false, false, true, false,
                                       false, false, false, true, false, true, false, false};
        CardLayout all;
        for (int i = 0; i < 16; ++i)
            all.push_back({cases[std::size_t(i)], 5 + 100 * (i % 4), 4 + 100 * (i / 4), shownAtStart[i]});
        return all;
    }();
    return layout;
}

// The instructions of the first part (1/4) on the board.
const char* const instructions[] = {
    "   ",
    "   ",
    "Veuillez, Monsieur le Magicien sortir",
    "un jeu de cartes et inviter une personne",
    "sympathique à participer.",
    "  ",
    "                ***  ",
    "  ",
    "Demandez à la personne de couper le jeu",
    "à peu près à la moitié  ",
    "puis de conserver le paquet supérieur",
    "dans sa poche, par exemple.",
    "  ",
    "                ***",
    "  ",
    "Maintenant, Monsieur le Magicien ",
    "distribuez les quatre premières cartes ",
    "du paquet inférieur ",
    "selon l'image de l'écran....",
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
        platform::ImageControl* cellule = fenetre.card(QString::fromLatin1(nom));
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

// The bands are those of the picture (16 to 20, 21 to 25, 26 to 30, 31 to 35); a point lies
// in a band when it is strictly inside its rectangle, and a click on a column limit stores
// nothing.
namespace plateau = art::bandsboard;
// The count of each band's first column; 0: the band stores nothing.
constexpr std::array<int, plateau::bands.size()> premiersNombres = {0, 21, 26, 0};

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

// The text of the third part (3/4) on the board (its bands bitmap stays as the background).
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
    imprimerInvitation(boite, "Passez à la page suivante 4/4.   ");
    boite.setForeColor(blanc);
}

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

// The face shown for a computed value of the square: 0 the joker, 1 to 12 one card each.
int faceDeValeur(int valeur)
{
    if (valeur <= 0 || valeur > int(cartesDesValeurs.size()))
        return joker;
    return cardFace(QString::fromLatin1(cartesDesValeurs[std::size_t(valeur - 1)]));
}

// From 1/4 to 2/4: the board asks to complete the square and the twelve hidden cells show.
void versPartie2(Cartes& fenetre)
{
    fenetre.setTitrefenetre(partie2);
    platform::Surface& planche = *fenetre.imagepage;
    planche.cls();
    planche.setForeColor(blanc);
    imprimerColonne5(planche, textePartie2);
    imprimerInvitation(planche, "Passez à la page suivante 3/4.   ");
    for (const char* nom : cases)
        fenetre.card(QString::fromLatin1(nom))->show();
}

// From 2/4 to 3/4: the board with the four range bands.
void versPartie3(Cartes& fenetre)
{
    fenetre.setTitrefenetre(partie3);
    platform::Surface& planche = *fenetre.imagepage;
    planche.setBitmap(plancheAvecBandes);
    planche.cls();
    imprimerTextePartie3Sur4(planche);
}

// From 3/4 to 4/4: the magic square adding up to the count in etattour.
void versPartie4(Cartes& fenetre)
{
    fenetre.setTitrefenetre(partie4);
    platform::Surface& planche = *fenetre.imagepage;
    planche.cls();
    planche.setForeColor(blanc);
    planche.setBitmap(plancheSansBandes);
    if (const int total = totalChoisi(fenetre.etattour)) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const CaseCarre& c = carreMagique[i];
            const int face = c.carte ? cardFace(QString::fromLatin1(c.carte)) : faceDeValeur(total - c.ecart);
            fenetre.card(QString::fromLatin1(cases[i]))->setBitmap(face);
        }
    }
    imprimerColonne5(planche, textePartie4);
    imprimerInvitation(planche, "Fin du tour 4/4");
    planche.setForeColor(blanc);
}

// Back from 3/4 to 2/4, the cells face down again.
void retourDePartie3(Cartes& fenetre)
{
    fenetre.setTitrefenetre(partie1);
    retournerCases(fenetre);
    showImagepage(fenetre, plancheSansBandes, 390, 10);
    versPartie2(fenetre);
}

// Back from 4/4 to 3/4, the cells face down again.
void retourDePartie4(Cartes& fenetre)
{
    fenetre.setTitrefenetre(partie2);
    retournerCases(fenetre);
    versPartie3(fenetre);
}

} // namespace

void installerTour72(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        fenetre.etattour.clear();

        platform::Surface& page = *fenetre.page;
        page.setDrawWidth(1);
        page.setDrawStyle(0);
        const QColor rouge(200, 0, 50);
        for (int y : {102, 202, 302})
            page.line(1, y, 380, y, rouge);
        for (int x : {90, 190, 290})
            page.line(x, 2, x, 410, rouge);

        layCards(fenetre, carre(), Face::Down, Stacking::AsLaid);

        showImagepage(fenetre, plancheSansBandes, 390, 10);
        platform::Surface& planche = *fenetre.imagepage;
        planche.setForeColor(blanc);
        planche.setFontName(QStringLiteral("Times New Roman"));
        planche.setFontSize(10);
        planche.cls();
        imprimerColonne5(planche, instructions);
        imprimerInvitation(planche, "Passez à la page suivante 2/4.   ");
    });

    platform::chainAfter(fenetre.trick(kTour).imagepage, [&fenetre](const app::MouseEvent& event) {
        if (!fenetre.onTrickScreen(kTour, partie3))
            return;
        if (event.kind == app::MouseEvent::Down)
            choisir(fenetre, event.x, event.y);
        else if (event.kind == app::MouseEvent::Move)
            survoler(fenetre, event.x, event.y);
    });

    addPartScreens(fenetre, kTour,
                           {{partie1, {}, versPartie2},
                            {partie2, [](Cartes& f) { f.startTrick(kTour); }, versPartie3},
                            {partie3, retourDePartie3, versPartie4},
                            {partie4, retourDePartie4, {}}});
}

} // namespace cards
