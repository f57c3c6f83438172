// The number-grid tricks played in the window: what each start shows, cell by cell, and
// what the clicks leave on the page.
#include "anneau.h"
#include "miscwindow.h"
#include "misc/numbergrids.h"
#include "support/pixels.h"
#include "support/printlog.h"

#include <QFont>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>

namespace {

const QColor kBlanc(255, 255, 255);
const QColor kRouge(255, 0, 0);
const QColor kNoir(0, 0, 0);
const QColor kTexte(78, 118, 112);

using Format = std::function<QString(int)>;

// Pads to two characters with no trailing blank, unlike numberText: 7 gives " 7" and 12 gives
// "12".
QString formatGrille4(int n) { return (n < 10 ? QStringLiteral(" ") : QString()) + QString::number(n); }

// Reads the page in two ways: drawn lines and rings by pixel colour from a snapshot, printed
// numbers from the print log. A number can thus be checked by its exact text, origin and colour
// even where something is drawn over it.
class Grilles : public misctests::MiscWindowTest {
protected:
    // Takes a new snapshot at each call, so px shows the page as it stands after the latest click.
    QImage vue() const { return fenetre->page->snapshot(); }
    QColor px(int x, int y) const { return QColor(vue().pixel(x, y)); }

    // The value among the candidates that the page shows printed at the origin, in the
    // page's font and the colour given, as its print log holds it; -1 when none is.
    int lire(QPoint origine, const QColor& couleur, int de, int a, const Format& format) const
    {
        const platform::Surface& page = *fenetre->page;
        // Tries the candidates from low to high. The text must match to the blank, so the format
        // has to be the one the trick prints with, and a number outside de to a comes back as -1.
        for (int v = de; v <= a; ++v)
            if (testsupport::showsText(page, {origine.x(), origine.y(), format(v), page.fontName(), page.fontSize(), couleur}))
                return v;
        return -1;
    }
    // The cells of the 4 x 4 grid as read, row by row.
    std::array<std::array<int, 4>, 4> lireGrille4(int x0, const QColor& couleur, int de, int a, const Format& format)
    {
        std::array<std::array<int, 4>, 4> lu{};
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c) {
                // Origins follow the 80-pixel pitch of the cells: with x0 = 90, row 2, column 3 is
                // looked for at (250, 140).
                lu[std::size_t(r - 1)][std::size_t(c - 1)] = lire({x0 + 80 * (c - 1), 60 + 80 * (r - 1)}, couleur, de, a, format);
            }
        return lu;
    }
    // Random draws landing on these whole numbers of 0 to n - 1.
    void tirages(int n, std::initializer_list<int> valeurs)
    {
        // The value is raised by one for rndFor, so 0 to n - 1 become outcomes 1 to n. Values are
        // queued in the order the trick draws them, and before the trick starts, since the start
        // uses them up.
        for (int v : valeurs)
            services.random.push({testsupport::rndFor(v + 1, n)});
    }
    int anneau(QPoint centre, int rayon, const QColor& couleur) const
    {
        return misctests::pointsDeLAnneau(vue(), centre, rayon, couleur);
    }
    // Every total of one cell per row and column of the grid read.
    static std::set<int> totaux(const std::array<std::array<int, 4>, 4>& g)
    {
        // p[r] is the column taken in row r. Starting sorted lets next_permutation reach all 24
        // choices.
        std::array<int, 4> p{0, 1, 2, 3};
        std::set<int> sommes;
        do
            sommes.insert(g[0][std::size_t(p[0])] + g[1][std::size_t(p[1])] + g[2][std::size_t(p[2])] + g[3][std::size_t(p[3])]);
        while (std::next_permutation(p.begin(), p.end()));
        return sommes;
    }
};

} // namespace

TEST_F(Grilles, Trick4ShowsOneToSixteenAndEveryChoiceMakesThirtyFour)
{
    demarrer(4);
    const auto g = lireGrille4(90, kTexte, 1, 16, formatGrille4);
    // Both indices count from 0 here: r = 2, c = 1 must hold 10.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(g[std::size_t(r)][std::size_t(c)], 4 * r + c + 1);
    EXPECT_EQ(totaux(g), (std::set<int>{34}));
    // Two inner lines are black, one between columns 1 and 2, one between rows 3 and 4.
    EXPECT_EQ(px(160, 100), kNoir);
    EXPECT_EQ(px(120, 290), kNoir);
    EXPECT_EQ(px(78, 100), kBlanc);   // no outer frame
    EXPECT_TRUE(fenetre->imagepage->isVisible());
    EXPECT_EQ(fenetre->imagepage->pos() - fenetre->page->pos(), QPoint(405, 49));
}

TEST_F(Grilles, Trick5ShowsItsDrawnAdditionTable)
{
    // Columns 3, 0, 10, 7, then rows 1, 9, 2, 4.
    tirages(11, {3, 0, 10, 7, 1, 9, 2, 4});
    // The draws happen during the start, so the queue above must be filled first. The addends add
    // up to 20 for the columns and 16 for the rows, hence the single total 36 below.
    demarrer(5);
    const std::array<int, 4> colonnes{3, 0, 10, 7};
    const std::array<int, 4> lignes{1, 9, 2, 4};
    const auto g = lireGrille4(88, kTexte, 0, 20, misc::numberText);
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t c = 0; c < 4; ++c)
            EXPECT_EQ(g[r][c], lignes[r] + colonnes[c]) << r << ", " << c;
    EXPECT_EQ(totaux(g), (std::set<int>{36}));
    // The line between columns 2 and 3, grey where N°4 has black.
    EXPECT_EQ(px(240, 100), QColor(128, 128, 128));
    EXPECT_GE(services.random.randomizes(), 1);
}

TEST_F(Grilles, Trick13ShowsItsCardOfOddNumbersInOutlinedCells)
{
    demarrer(13);
    const auto g = lireGrille4(90, kTexte, 1, 15, formatGrille4);
    // Each odd number from 1 to 15 stands twice on the card, so position matters and the whole
    // grid is compared. Even numbers are among the candidates too, so a wrong one would be read
    // and reported.
    const std::array<std::array<int, 4>, 4> carte{{{1, 5, 3, 11}, {9, 7, 15, 13}, {15, 1, 5, 9}, {11, 13, 7, 3}}};
    EXPECT_EQ(g, carte);
    EXPECT_EQ(px(80, 100), kNoir);    // outlined cells, frame included
    EXPECT_EQ(px(400, 369), kNoir);
    EXPECT_EQ(fenetre->imagepage->pos() - fenetre->page->pos(), QPoint(408, 49));
}

// One click scenario: the clicks are played in order, and any cell whose centre isn't in rouges
// must end without a ring. The name also goes into the test's name.
struct Clics {
    const char* nom;
    std::vector<std::tuple<int, int, Qt::MouseButton>> clics;
    std::vector<QPoint> rouges;   // ring centres left red
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Clics.
// It makes failure messages show the scenario's name.
void PrintTo(const Clics& c, std::ostream* out) { *out << c.nom; }

class CerclesGrille : public Grilles, public ::testing::WithParamInterface<std::tuple<int, Clics>> {};

TEST_P(CerclesGrille, LeftCirclesRedRightWipes)
{
    const auto& [tour, cas] = GetParam();
    demarrer(tour);
    for (const auto& [x, y, bouton] : cas.clics)
        cliquerPage(x, y, bouton);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) {
            // Ring centres are listed rather than computed because they aren't evenly spaced: 118
            // and 361 where the cell centres are 120 and 360. The points in rouges must use these
            // same values to be found.
            const QPoint cercle(std::array{118, 200, 280, 361}[std::size_t(c - 1)], std::array{90, 170, 250, 330}[std::size_t(r - 1)]);
            const bool rouge = std::find(cas.rouges.begin(), cas.rouges.end(), cercle) != cas.rouges.end();
            // More than 30 red points count as a ring, so the check doesn't depend on an exact
            // pixel count. All sixteen cells are looked at, which also catches a ring drawn in the
            // wrong place.
            EXPECT_EQ(anneau(cercle, 34, kRouge) > 30, rouge) << "cell " << r << ", " << c;
        }
}

// Three tricks by six scenarios make 18 tests, named like N4OneCell. Both clicks of TwiceLeft fall
// in row 4, column 3, so a second left click must leave the ring there; OnBorders clicks only on
// lines, which belong to no cell.
INSTANTIATE_TEST_SUITE_P(
    Tours, CerclesGrille,
    ::testing::Combine(::testing::Values(4, 5, 13),
                       ::testing::Values(Clics{"OneCell", {{161, 51, Qt::LeftButton}}, {{200, 90}}},
                                         Clics{"OuterColumns", {{81, 369, Qt::LeftButton}, {399, 51, Qt::LeftButton}}, {{118, 330}, {361, 90}}},
                                         Clics{"OnBorders", {{160, 100, Qt::LeftButton}, {80, 100, Qt::LeftButton}, {120, 370, Qt::LeftButton}, {200, 50, Qt::LeftButton}}, {}},
                                         Clics{"LeftThenRight", {{120, 90, Qt::LeftButton}, {120, 90, Qt::RightButton}}, {}},
                                         Clics{"TwiceLeft", {{300, 300, Qt::LeftButton}, {310, 350, Qt::LeftButton}}, {{280, 330}}},
                                         Clics{"MiddleDoesNothing", {{120, 90, Qt::MiddleButton}}, {}})),
    [](const auto& info) { return "N" + std::to_string(std::get<0>(info.param)) + std::get<1>(info.param).nom; });

TEST_F(Grilles, AfterTheEffectPageClicksDrawNothing)
{
    demarrer(4);
    menu(QStringLiteral("EFFETPAGE1"));
    // Taken after the menu item, so the comparison is with the effect page and not with the grid.
    const QImage avant = vue();
    cliquerPage(120, 90);
    EXPECT_EQ(vue(), avant);
}

TEST_F(Grilles, Trick90ShowsItsTableAndEachClickLeavesOneNumberPerRowAndColumn)
{
    // colonne1..4 then ligne1..4.
    tirages(9, {2, 8, 0, 5, 7, 1, 4, 3});
    demarrer(90);
    const std::array<int, 4> colonnes{2, 8, 0, 5};
    const std::array<int, 4> lignes{7, 1, 4, 3};
    // No drawn addend exceeds 8, so 16 is the largest number a cell can hold.
    const auto g = lireGrille4(82, kTexte, 0, 16, misc::numberText);
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t c = 0; c < 4; ++c)
            EXPECT_EQ(g[r][c], lignes[r] + colonnes[c]);
    EXPECT_EQ(px(80, 200), QColor(236, 236, 226));   // the frame
    EXPECT_EQ(fenetre->imagepage->pos() - fenetre->page->pos(), QPoint(410, 49));

    // The spectator's four choices; the last is taken although already struck.
    const std::array<misc::Cell, 4> choix{{{1, 2}, {3, 4}, {2, 1}, {4, 3}}};
    // The cells chosen hold 15, 9, 3 and 3, one in each row and column, for a total of 30. The
    // clicks go to the cell centres, well away from the lines.
    for (const misc::Cell& c : choix) {
        const QPoint centre = misc::grid4x4().cellRect(c).center();
        cliquerPage(centre.x(), centre.y());
    }
    const QColor pale(240, 240, 240);
    int total = 0;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) {
            const bool choisie = std::find(choix.begin(), choix.end(), misc::Cell{r, c}) != choix.end();
            const QPoint origine(82 + 80 * (c - 1), 60 + 80 * (r - 1));
            // The chosen numbers are printed again in red over the pale ones.
            const int attendu = lignes[std::size_t(r - 1)] + colonnes[std::size_t(c - 1)];
            // The colour tells the two cases apart: a chosen number must be found in red, any
            // other in the pale ink. A missing print reads as -1 and fails the comparison.
            if (choisie) {
                const int rouge = lire(origine, kRouge, 0, 16, misc::numberText);
                EXPECT_EQ(rouge, attendu) << r << ", " << c;
                total += rouge;
            } else {
                EXPECT_EQ(lire(origine, pale, 0, 16, misc::numberText), attendu) << r << ", " << c;
            }
        }
    // Whatever cells are chosen, one per row and column uses each addend once: 15 from the columns
    // and 15 from the rows.
    EXPECT_EQ(total, std::accumulate(colonnes.begin(), colonnes.end(), 0) + std::accumulate(lignes.begin(), lignes.end(), 0));
    // Row 1 struck left and right of (1, 2), column 2 under it (where no number printed
    // again lies over the stroke).
    EXPECT_EQ(px(85, 90), kRouge);
    EXPECT_EQ(px(395, 90), kRouge);
    EXPECT_EQ(px(200, 205), kRouge);
    // The page's ink is still pale after the last click, although the chosen numbers were printed
    // in red.
    EXPECT_EQ(fenetre->page->foreColor(), pale);
}

// Here the right button changes nothing, whereas in N°4, N°5 and N°13 it wipes the circles.
TEST_F(Grilles, Trick90TakesNoRightClick)
{
    demarrer(90);
    const QImage avant = vue();
    cliquerPage(120, 90, Qt::RightButton);
    EXPECT_EQ(vue(), avant);
}
