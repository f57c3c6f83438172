// N°110 "L'esprit des symboles": the spectator thinks of a symbol in a colour and says in
// which of six lists it stands; the magician reads the symbol from the lists' weights. The
// page shows the list of the tab the magician clicks; the colour key stands beside it.
#include "misc/tours/tour110.h"
#include "app/imagepage.h"
#include "misc/barreonglets.h"
#include "misc/form2pages.h"
#include "misc/zones.h"
#include "platform/surface.h"
#include <QPolygonF>
#include <cmath>

namespace misc {

namespace {

// Draws one of seven fixed lists of coloured line symbols and replaces it when a tab is clicked.
// The start and the click both go through dessinerListe, which takes the tab's cells from
// listesSymboles and hands them one by one to dessinerSymbole; the tab bar is drawn after the
// list. No variable here keeps the current tab: the list shown exists only as pixels on the page.
// The lists are written out cell by cell, not computed from the digit and weight functions, so a
// change to a digit, a weight or a colour's rank must be carried into the tables too.
constexpr int kTour = 110;

constexpr int kTransparent = 1;

// Half-pixel centres fall on the pixel row above.
QPoint pixel(QPointF p) { return QPoint(int(std::floor(p.x())), int(std::floor(p.y()))); }

// The offset is added to the exact centre before rounding. The offsets used here are whole
// numbers, so a centre at 41.5 with offsets -30 and 30 gives 11 and 71, just as pixel(c) = 41 does
// for the circle and the square. No colour is passed: the line takes the page's current one.
void trait(platform::Surface& page, QPointF c, QPointF de, QPointF a)
{
    const QPoint p1 = pixel(c + de);
    const QPoint p2 = pixel(c + a);
    page.line(p1.x(), p1.y(), p2.x(), p2.y());
}

// The line through the points in order.
void ligneBrisee(platform::Surface& page, QPointF c, std::initializer_list<QPointF> points)
{
    // Null until the first point has been seen, so n points give n - 1 segments and a single point
    // draws nothing. The figure closes only if the caller repeats its first point at the end.
    const QPointF* precedent = nullptr;
    for (const QPointF& p : points) {
        if (precedent)
            trait(page, c, *precedent, p);
        precedent = &p;
    }
}

} // namespace

QString nomSymbole(Symbole s)
{
    switch (s) {
    case Symbole::cercle: return QStringLiteral("cercle");
    case Symbole::croix: return QStringLiteral("croix");
    case Symbole::sablier: return QStringLiteral("sablier");
    case Symbole::triangle: return QStringLiteral("triangle");
    case Symbole::carre: return QStringLiteral("carré");
    case Symbole::grille: return QStringLiteral("grille");
    case Symbole::ondes: return QStringLiteral("ondes");
    case Symbole::etoile: return QStringLiteral("étoile");
    }
    // Reached only by a value outside the enumeration, which gets a null string.
    return {};
}

void dessinerSymbole(platform::Surface& page, Symbole s, QPointF c, const QColor& couleur)
{
    // trait relies on this colour, while the circle and the square receive theirs as an argument;
    // without it the lines would keep the colour of whatever was drawn before. The line width is
    // left to the caller.
    page.setForeColor(couleur);
    page.setFillStyle(kTransparent);
    const QPoint centre = pixel(c);
    switch (s) {
    case Symbole::cercle:
        page.circle(centre.x(), centre.y(), 30, couleur);
        break;
    case Symbole::croix:
        trait(page, c, {-30, 0}, {30, 0});
        trait(page, c, {0, -30}, {0, 30});
        break;
    case Symbole::sablier:
        trait(page, c, {-30, -30}, {30, 30});
        trait(page, c, {-30, -30}, {30, -30});
        trait(page, c, {-30, 30}, {30, 30});
        trait(page, c, {30, -30}, {-30, 30});
        break;
    case Symbole::triangle:
        ligneBrisee(page, c, {{0, -30}, {-30, 30}, {30, 30}, {0, -30}});
        break;
    case Symbole::carre:
        page.box(centre.x() - 30, centre.y() - 30, centre.x() + 30, centre.y() + 30, couleur);
        break;
    case Symbole::grille:
        // Each pass draws one horizontal and one vertical line, at -15 and then at 15: four
        // crossing lines with no outer frame.
        for (double d : {-15.0, 15.0}) {
            trait(page, c, {-30, d}, {30, d});
            trait(page, c, {d, -30}, {d, 30});
        }
        break;
    case Symbole::ondes:
        // Three waves 10 pixels apart, each of three segments swinging between b and b - 5.
        // Together they span -15 to 10, slightly above the centre.
        for (double b : {-10.0, 0.0, 10.0})
            ligneBrisee(page, c, {{-30, b}, {-10, b - 5}, {10, b}, {30, b - 5}});
        break;
    case Symbole::etoile:
        // Six tips and six inner corners; the thirteenth point repeats the first to close the
        // outline.
        ligneBrisee(page, c, {{0, -30}, {10, -15}, {30, -15}, {20, 0}, {30, 15}, {10, 15}, {0, 30},
                              {-10, 15}, {-30, 15}, {-20, 0}, {-30, -15}, {-10, -15}, {0, -30}});
        break;
    }
}

namespace {

using S = Symbole;
using C = CouleurSymbole;

CelluleSymbole c(S s, C couleur, double x, double y) { return {s, couleur, QPointF(x, y)}; }

} // namespace

QColor couleurSymbole(CouleurSymbole c)
{
    switch (c) {
    case C::noir: return QColor(0, 0, 0);
    case C::rouge: return QColor(255, 0, 0);
    case C::vert: return QColor(0, 255, 0);
    case C::bleu: return QColor(20, 20, 255);
    }
    // An invalid QColor, for a value outside the enumeration.
    return {};
}

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. A symbol's place in the grid carries no meaning, only its presence in a list: sablier bleu
// is 49 = 32 + 16 + 1 and so stands in B, C and F alone. Only fourteen symbols qualify for B and
// fifteen for C, so croix vert and triangle bleu appear twice in B, and croix noir twice in C.
const std::array<std::vector<CelluleSymbole>, 7>& listesSymboles()
{
    // List D (weight 8) must show every symbol whose number holds 8, triangle noir (10) too;
    // its sixteen cells are taken, so that one stands in the middle of the grid, in the
    // free space between the four central cells.
    static const std::array<std::vector<CelluleSymbole>, 7> listes = {{
        // The first card (tab 1): the eight symbols in black, rows 2 and 3.
        {
            c(S::cercle, C::noir, 78, 124.5), c(S::croix, C::noir, 234, 124.5), c(S::sablier, C::noir, 390, 124.5), c(S::triangle, C::noir, 546, 124.5),
            c(S::carre, C::noir, 78, 207.5), c(S::grille, C::noir, 234, 207.5), c(S::ondes, C::noir, 390, 207.5), c(S::etoile, C::noir, 546, 207.5),
        },
        // List A (tab 2)
        {
            c(S::triangle, C::rouge, 78, 41.5), c(S::carre, C::rouge, 234, 41.5), c(S::croix, C::vert, 390, 41.5), c(S::ondes, C::bleu, 546, 41.5),
            c(S::ondes, C::noir, 78, 124.5), c(S::carre, C::noir, 234, 124.5), c(S::sablier, C::rouge, 390, 124.5), c(S::cercle, C::bleu, 546, 124.5),
            c(S::etoile, C::vert, 78, 207.5), c(S::grille, C::noir, 234, 207.5), c(S::sablier, C::vert, 390, 207.5), c(S::cercle, C::vert, 546, 207.5),
            c(S::etoile, C::rouge, 78, 290.5), c(S::grille, C::rouge, 234, 290.5), c(S::triangle, C::vert, 390, 290.5), c(S::croix, C::rouge, 546, 290.5),
        },
        // List B (tab 3)
        {
            c(S::grille, C::vert, 78, 41.5), c(S::triangle, C::bleu, 234, 41.5), c(S::croix, C::vert, 390, 41.5), c(S::ondes, C::bleu, 546, 41.5),
            c(S::triangle, C::bleu, 78, 124.5), c(S::carre, C::bleu, 234, 124.5), c(S::croix, C::bleu, 390, 124.5), c(S::cercle, C::vert, 546, 124.5),
            c(S::ondes, C::vert, 78, 207.5), c(S::carre, C::vert, 234, 207.5), c(S::sablier, C::vert, 390, 207.5), c(S::cercle, C::bleu, 546, 207.5),
            c(S::etoile, C::bleu, 78, 290.5), c(S::grille, C::bleu, 234, 290.5), c(S::sablier, C::bleu, 390, 290.5), c(S::croix, C::vert, 546, 290.5),
        },
        // List C (tab 4)
        {
            c(S::grille, C::rouge, 78, 41.5), c(S::sablier, C::bleu, 234, 41.5), c(S::croix, C::rouge, 390, 41.5), c(S::sablier, C::rouge, 546, 41.5),
            c(S::ondes, C::rouge, 78, 124.5), c(S::triangle, C::vert, 234, 124.5), c(S::croix, C::noir, 390, 124.5), c(S::cercle, C::noir, 546, 124.5),
            c(S::etoile, C::rouge, 78, 207.5), c(S::triangle, C::rouge, 234, 207.5), c(S::croix, C::bleu, 390, 207.5), c(S::cercle, C::rouge, 546, 207.5),
            c(S::croix, C::noir, 78, 290.5), c(S::etoile, C::vert, 234, 290.5), c(S::carre, C::rouge, 390, 290.5), c(S::sablier, C::noir, 546, 290.5),
        },
        // List D (tab 5)
        {
            c(S::ondes, C::noir, 78, 41.5), c(S::grille, C::noir, 234, 41.5), c(S::sablier, C::rouge, 390, 41.5), c(S::carre, C::noir, 546, 41.5),
            c(S::etoile, C::noir, 78, 124.5), c(S::grille, C::bleu, 234, 124.5), c(S::triangle, C::bleu, 390, 124.5), c(S::cercle, C::bleu, 546, 124.5),
            c(S::etoile, C::bleu, 78, 207.5), c(S::ondes, C::bleu, 234, 207.5), c(S::triangle, C::vert, 390, 207.5), c(S::cercle, C::rouge, 546, 207.5),
            c(S::etoile, C::vert, 78, 290.5), c(S::ondes, C::rouge, 234, 290.5), c(S::carre, C::bleu, 390, 290.5), c(S::croix, C::rouge, 546, 290.5),
            c(S::triangle, C::noir, 312, 166),
        },
        // List E (tab 6)
        {
            c(S::ondes, C::noir, 78, 41.5), c(S::carre, C::rouge, 234, 41.5), c(S::croix, C::vert, 390, 41.5), c(S::triangle, C::noir, 546, 41.5),
            c(S::ondes, C::vert, 78, 124.5), c(S::carre, C::bleu, 234, 124.5), c(S::sablier, C::noir, 390, 124.5), c(S::cercle, C::bleu, 546, 124.5),
            c(S::etoile, C::vert, 78, 207.5), c(S::grille, C::bleu, 234, 207.5), c(S::sablier, C::vert, 390, 207.5), c(S::cercle, C::rouge, 546, 207.5),
            c(S::etoile, C::noir, 78, 290.5), c(S::grille, C::rouge, 234, 290.5), c(S::triangle, C::vert, 390, 290.5), c(S::croix, C::noir, 546, 290.5),
        },
        // List F (tab 7)
        {
            c(S::etoile, C::bleu, 78, 41.5), c(S::grille, C::vert, 234, 41.5), c(S::cercle, C::bleu, 390, 41.5), c(S::sablier, C::vert, 546, 41.5),
            c(S::sablier, C::bleu, 78, 124.5), c(S::cercle, C::vert, 234, 124.5), c(S::grille, C::noir, 390, 124.5), c(S::etoile, C::vert, 546, 124.5),
            c(S::grille, C::rouge, 78, 207.5), c(S::etoile, C::rouge, 234, 207.5), c(S::sablier, C::noir, 390, 207.5), c(S::cercle, C::rouge, 546, 207.5),
            c(S::cercle, C::noir, 78, 290.5), c(S::grille, C::bleu, 234, 290.5), c(S::etoile, C::noir, 390, 290.5), c(S::sablier, C::rouge, 546, 290.5),
        },
    }};
    return listes;
}

int chiffreSymbole(Symbole s)
{
    // Each symbol has its own digit, so the units of a number identify it: 38 ends in 8, croix.
    // The digits 5 and 6 are not used.
    switch (s) {
    case S::etoile: return 1;
    case S::carre: return 2;
    case S::grille: return 3;
    case S::ondes: return 4;
    case S::cercle: return 7;
    case S::croix: return 8;
    case S::sablier: return 9;
    case S::triangle: return 0;
    }
    // Not 0, which is the triangle's digit.
    return -1;
}

// Depends on the order of the enumeration, noir = 1 to bleu = 4; reordering it would change every
// number.
int chiffreCouleur(CouleurSymbole c) { return int(c) + 1; }

int poidsListe(int tab)
{
    // In tab order, not by size. Being distinct powers of two, the weights give each sum from one
    // set of lists only: B, D and F make 32 + 8 + 1 = 41, that is 4 for bleu and 1 for étoile. The
    // largest number, 49, is within their total of 63.
    static constexpr std::array<int, 6> poids = {4, 32, 16, 8, 2, 1};
    // Tab 1, the first card, has no weight and gives 0, as does a tab out of range.
    return tab >= 2 && tab <= 7 ? poids[std::size_t(tab - 2)] : 0;
}

namespace {

// The tab must be 1 to 7, as it is used as an index without a check; dessinsymboles turns 0 away
// beforehand.
void dessinerListe(platform::Surface& page, int tab)
{
    // Set here because dessinerSymbole draws with whatever width the page has.
    page.setDrawWidth(3);
    for (const CelluleSymbole& cellule : listesSymboles()[std::size_t(tab - 1)])
        dessinerSymbole(page, cellule.symbole, cellule.centre, couleurSymbole(cellule.couleur));
}

// dessinsymboles: the bar loses its mark; a click inside a tab shows that tab's list
// with its tab lit, a click anywhere else leaves the list shown before.
void dessinsymboles(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    platform::Surface& page = *fenetre.page;
    // Done before the tab is looked up, so that a click outside the tabs also clears the mark.
    barreonglets(page, 0);
    const int tab = tabUnder(clickPoint(fenetre));
    if (tab == 0)
        return;
    page.setDrawWidth(3);
    // The old list must be wiped because the lists do not fill the same cells: the first card has
    // only two rows and list D an extra triangle, which would show through. The symbols reach x =
    // 576 and y = 320.5 at most, inside this rectangle.
    page.filledBox(0, 0, 590, 340, QColor(255, 255, 255));
    dessinerListe(page, tab);
    barreonglets(page, tab);
}

} // namespace

// The handlers registered here hold the window by reference, so it must outlive them.
void installerTour110(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        app::showImagepage(fenetre, 475, 610, 200);
        // The first card is shown with its own tab lit, in the same order as after a click: list,
        // then bar.
        dessinerListe(*fenetre.page, 1);
        barreonglets(*fenetre.page, 1);
    });
    addPageClick(fenetre, kTour, {.button = 1}, [&fenetre] { dessinsymboles(fenetre); });
    // The chart of the codes on the last secret page is the first card, drawn by the trick.
    installForm2Pages(fenetre).surfaceTarget().figures.insert(QStringLiteral("premiere_carte"),
                                                        [&fenetre] { dessinerListe(*fenetre.page, 1); });
}

} // namespace misc
