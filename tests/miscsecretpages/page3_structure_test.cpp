// The third secret page of every miscellaneous trick that has one, as the trick
// descriptions give it: caption, heading, style, the shape of the body, the pictures, and
// the data lines that must stand exactly as they are.
#include "secretpages.h"
#include "support/pageshape.h"
#include <QPoint>
#include <gtest/gtest.h>
#include <set>

using namespace app::pages;

namespace {

// Each row gives the trick, the page number, the caption, the heading, the style, the shape and
// the pictures. A picture is its bitmap number and then its place on the page: N°49 shows bitmap
// 103 at 144, 170. The shape text must equal what testsupport::shapeOf returns, spaces included.
// The trick numbers also serve as the list of tricks with a third page, so a page added to the
// program needs its row here.
const ExpectedSecretPage kPages[] = {
    {6, 3, "Tour N° 6 : Miracle avec des cartes ESP (secret, page 3/4)", "SECRET (suite) :", "ST", "3 B 3 B 5", {}},
    {7, 3, "Tour N° 7 : Les nombres psychiques (secret, page 3/3)", "SECRET (fin) :", "ST", "7 B 1 B 2", {}},
    {8, 3, "Tour N° 8 : De 1 à 12 (secret, page 3/4)", "SECRET (suite) :", "ST", "8 B 1 B 3", {}},
    {9, 3, "Tour N° 9 : Tic tac toe (secret, page 3/5)", "SECRET (suite) :", "ST", "14", {}},
    {13, 3, "Tour N° 13 : Coïncidence fatale (secret, page 3/3)", "SECRET (fin) :", "ST", "6 B 1 B 2", {}},
    {14, 3, "Tour N° 14 : Les couleurs divinatoires (secret, page 3/4)", "SECRET (suite) :", "ST",
     "3 B B B 6 B 2 F F F F F F F F F F F F", {}},
    {17, 3, "Tour N° 17 : Le tour de Jojo (secret, page 3/3)", "SECRET (fin) :", "ST", "F F F F", {}},
    {19, 3, "Tour N° 19 : Voulez-vous jouer avec les additions ? (secret, page 3/3)", "VARIANTE 2 :", "", "6 B 2 B", {}},
    {32, 3, "Tour N° 32 : Les 15 jetons (secret, page 3/3)", "SECRET (fin) :", "ST", "B F F", {}},
    {37, 3, "Tour N° 37 : Le millionnaire (secret, page 3/4)", "SECRET (suite) :", "ST", "1 B 5 B 5", {}},
    {39, 3, "Tour N° 39 : Le repas des magiciens (secret, page 3/3)", "SECRET (fin) :", "ST", "12 B B", {}},
    {40, 3, "Tour N° 40 : Réincarnation psychique (secret, page 3/5)", "SECRET (suite) :", "ST", "11", {}},
    {42, 3, "Tour N° 42 : Le voleur de bouteilles (secret, page 3/4)", "SECRET (suite) :", "ST", "F B 3 B 4 B 4 B", {}},
    {49, 3, "Tour N° 49 : Le savant calculateur (secret, page 3/4)", "SECRET (suite) :", "ST", "3 B 1 B F F B B B 3", {{103, 144, 170}}},
    {54, 3, "Tour N° 54 : Le jeu de Nim (secret, page 3/4)", "SECRET (suite) :", "ST", "7", {}},
    {56, 3, "Tour N° 56 : Loterie (secret, page 3/7)", "SECRET (suite) :", "ST", "2 B 10 B 2", {}},
    {62, 3, "Tour N° 62 : Astro-coïncidence (secret, page 3/4)", "SECRET (suite) :", "ST", "7 B 4", {}},
    {63, 3, "Tour N° 63 : Les dates du calendrier (secret, page 3/4)", "SECRET (suite) :", "ST", "16", {}},
    {64, 3, "Tour N° 64 : Preditest (secret, page 3/4)", "SECRET (suite) :", "ST", "2 B 11 B 1", {}},
    {73, 3, "Tour N° 73 : La mémoire du comptable (secret, page 3/3)", "SECRET (fin) :", "ST", "12", {}},
    {94, 3, "Tour N° 94 : Le crime presque parfait (secret, page 3/7)", "SECRET (suite) :", "ST", "4 B 9 B 1", {}},
    {95, 3, "Tour N° 95 : Le mystère des allumettes (secret, page 3/3)", "", "ST", "F", {}},
    {105, 3, "Tour N° 105 : Magic-tél (secret, page 3/6)", "SECRET (suite) :", "ST", "10 B 3", {}},
    {107, 3, "Tour N° 107 : Une mémoire extraordinaire (secret, page 3/6)", "SECRET (suite) :", "ST",
     "F F 1 F 1 F 1 F 1 F 1 F 1 F 1 F 1 F 1 F 1 F 1 F 1 F B B 5", {}},
    {108, 3, "Tour N° 108 : Ordibrivane (secret, page 3/6)", "SECRET (suite) :", "ST", "2 B 4 B 8", {}},
    {110, 3, "Tour N° 110 : L'esprit des symboles (secret, page 3/5)", "SECRET (suite) :", "ST", "14", {}},
    {112, 3, "Tour N° 112 : Le test des 3 couleurs (secret, page 3/5)", "SECRET (suite) :", "ST", "4", {{478, 100, 100}}},
    {114, 3, "Tour N° 114 : Le choix coloré (secret, page 3/4)", "SECRET (suite) :", "ST", "14", {}},
    {127, 3, "Tour N° 127 : Le carré magique (secret, page 3/4)", "SECRET (suite) :", "ST", "9 B 1 B F 4", {}},
    {130, 3, "Tour N° 130 : La mémoire du calendrier (secret, page 3/10)", "SECRET (suite) :", "ST", "16", {}},
    {134, 3, "Tour N° 134 : La photo psychique (secret, page 3/3)", "SECRET (fin) :", "ST", "F F", {}},
};

// The lines of a row must follow one another on the page, and their leading and trailing spaces
// count, because they hold the columns of the drawn tables. N°56 has two rows so that its heading
// line is looked up separately from the two instructions, wherever it stands.
const QuotedData kQuoted[] = {
    {19, 3, {"7, 123, 315, 212, 66, 1196, 78, 149, 4099, 12, 2090"}},
    {42, 3, {" 2   5   2", " 5       5", " 2   5   2", "        puis", "              3   3   3",
          "              3       3", "              3   3   3", "                     puis",
          "                           4   1   4", "                           1       1",
          "                           4   1   4"}},
    {49, 3, {"      Explications :"}},
    {56, 3, {"Déplacez-vous 5 fois - Eliminez la carte N° 8", "Déplacez-vous 2 fois - Eliminez la carte N° 3"}},
    {56, 3, {"Déroulement du tour."}},
    {63, 3, {"                TABLEAU DE CORRESPONDANCES"}},
    {127, 3, {"         8   11  41    1   ", "        40    2   7   12   ", "         3   43   9    6   ",
           "        10    5   4   42     "}},
};

} // namespace

// Compares the page counts that the program declares with kPages in both directions, then fetches
// each page, since a count alone does not prove that the page can be found.
TEST(MiscSecretPage3Structure, EveryTrickWithAThirdSecretPageHasIt)
{
    std::set<int> expected;
    for (const ExpectedSecretPage& page : kPages)
        expected.insert(page.trick);
    // A trick with more pages belongs here too: N°130 is in the table although its caption reads
    // page 3/10.
    std::set<int> withThree;
    for (const TrickPages* trick : miscTricks())
        if (trick->secretPages >= 3)
            withThree.insert(trick->trick);
    // Set equality fails for a trick missing from kPages as well as for a row whose trick has
    // fewer than three secret pages.
    EXPECT_EQ(withThree, expected);
    // secretPage throws when the library has no such page, and the expectation is not fatal, so
    // the remaining tricks are still tried.
    for (int trick : expected)
        EXPECT_NO_THROW(secretPage(trick, 3)) << "N°" << trick;
}

TEST(MiscSecretPage3Structure, PagesHaveTheirCaptionHeadingShapeAndPictures)
{
    // A fatal assertion inside the helper leaves only the helper, so one trick that cannot be
    // found does not stop the rows after it.
    for (const ExpectedSecretPage& expected : kPages)
        expectSecretPageAsDescribed(expected);
}

TEST(MiscSecretPage3Structure, DataLinesStandAsTheTrickPrintsThem)
{
    // Here too a first line that is not found ends that one quotation and the loop goes on.
    for (const QuotedData& quoted : kQuoted)
        expectQuotedData(quoted);
}

// Pages printed at another column than the secret pages' usual 3.
TEST(MiscSecretPage3Structure, PagesPrintedAtTheirOwnColumn)
{
    struct Case { int trick; int column; };
    for (const Case c : {Case{42, 5}, Case{107, 1}, Case{112, 5}, Case{127, 5}}) {
        // Stays 0 when the page never changes its column, which then fails against each expected
        // value.
        int last = 0;
        // Each change overwrites the one before, so only the column in force at the end of the
        // page is compared.
        for (const PageItem& item : secretPage(c.trick, 3).items)
            if (const auto* column = std::get_if<ColumnChange>(&item))
                last = column->column;
        EXPECT_EQ(last, c.column) << "N°" << c.trick;
    }
}

// The drawings of the pages that explain a trick screen by a picture of it: each shape
// with its place, size and colour.
TEST(MiscSecretPage3Structure, DrawnPagesHaveTheirShapesAndLabels)
{
    // One text per circle, in drawing order: centre x, centre y, radius, colour, aspect. Order
    // matters, because a later circle covers an earlier one.
    auto circles = [](int trick) {
        QStringList out;
        for (const PageItem& item : secretPage(trick, 3).items)
            if (const auto* c = std::get_if<DrawCircle>(&item))
                out << QStringLiteral("%1 %2 %3 %4 %5").arg(c->cx).arg(c->cy).arg(c->radius)
                           .arg(testsupport::colourText(c->colour.value_or(QColor()))).arg(c->aspect);
        return out;
    };
    // The label goes in by the last arg call, so a percent sign followed by a digit inside it
    // could not be taken for a place marker.
    auto texts = [](int trick) {
        QStringList out;
        for (const PageItem& item : secretPage(trick, 3).items)
            if (const auto* t = std::get_if<PositionedText>(&item))
                out << QStringLiteral("%1 %2 %3").arg(t->x).arg(t->y).arg(t->text);
        return out;
    };
    // The two counters stand 320 apart (153 and 473), and the first two circles lie 6 to the right
    // of and 6 below those centres.
    EXPECT_EQ(circles(17), (QStringList{"479 221 30 255,0,0 1", "159 221 30 0,0,0 1", "473 215 30 255,0,0 1",
                                        "153 215 30 255,0,0 1", "153 215 8 255,0,0 1", "473 215 30 255,0,0 1",
                                        "473 215 8 255,0,0 1"}));
    // The first two labels are left out of this comparison; the rest must match to the end of the
    // list.
    EXPECT_EQ(texts(17).mid(2), (QStringList{"180 115 En cliquant dans la zone noire d'un jeton vert",
                                             "180 130 celui-ci devient bleu",
                                             "270 290 En cliquant dans la zone bleue d'un jeton bleu",
                                             "270 305 le jeton devient vert", "108 360 Fonctionnement du tour"}));
    // Radii 40 and 34 on one centre leave a ring 6 wide.
    EXPECT_EQ(circles(32), (QStringList{"290 220 40 0,0,0 1", "290 220 34 128,128,128 1"}));
    EXPECT_EQ(texts(32), (QStringList{"70 93 Cliquer sur le jeton le fait disparaître",
                                      "70 300 Cliquer avec le bouton droit sur le jeton le fait réapparaître",
                                      "108 360 Fonctionnement du tour"}));
    // An aspect of 0.4 flattens the circle and leaves its width alone. On the left the red border
    // runs from 283 - 40 = 243 to 283 - 35 = 248, and the window test probes it at 245.
    EXPECT_EQ(circles(40), (QStringList{"288 313 40 192,192,192 0.4", "283 308 40 255,0,0 0.4",
                                        "283 308 35 255,255,0 0.4"}));
    EXPECT_EQ(texts(49), (QStringList{"240 175 Zone A de clic : nombres forcés",
                                      "240 220 Zone B de clic : nombres aléatoires"}));
    // N°112: each label goes to column 5 of the line under its point.
    EXPECT_EQ(texts(112), (QStringList{"50 250 ", "50 280 ", "50 320 ", "50 340 "}));
    EXPECT_EQ(texts(95), (QStringList{"160 248 Ajouter une allumette", "235 108 Allumette déplacée"}));
}

// N°95: the square of matches after the move, one outlined where a match was taken away,
// 27 drawn, and every side counting ten, the corners for two sides.
TEST(MiscSecretPage3Structure, Trick95SquareCountsTenOnEverySide)
{
    // Top left corners of the yellow bodies, one for each match still in the square.
    std::vector<QPoint> matches;
    int outlined = 0;
    for (const PageItem& item : secretPage(95, 3).items)
        if (const auto* box = std::get_if<DrawBox>(&item)) {
            // The colour alone tells the boxes apart: blue for the match taken away, yellow for a
            // body, red for a head. A box of another colour fails the red check below.
            if (box->colour == QColor(20, 20, 255))
                ++outlined;
            else if (box->colour == QColor(255, 255, 0)) {
                // Bodies stand upright, 10 wide and 70 high, so the corner is enough to place a
                // match on a side.
                EXPECT_EQ(QPoint(box->x2 - box->x1, box->y2 - box->y1), QPoint(10, 70));
                matches.push_back({box->x1, box->y1});
            } else {
                EXPECT_EQ(box->colour, QColor(255, 0, 0));
                EXPECT_EQ(QPoint(box->x2 - box->x1, box->y2 - box->y1), QPoint(10, 15));
            }
        }
    // The single match taken away accounts for two boxes in the outline colour.
    EXPECT_EQ(outlined, 2);
    // Fatal, because the side counts below mean nothing for another number of matches.
    ASSERT_EQ(matches.size(), 27u);
    int top = 0, bottom = 0, left = 0, right = 0;
    // Each comparison adds 0 or 1, and a corner match adds to two sides: one at x 100, y 15 would
    // count for the top and the left. Four sides of ten make 40 out of 27 matches, so the corners
    // supply the 13 counted twice.
    for (const QPoint& m : matches) {
        top += m.y() == 15;
        bottom += m.y() == 315;
        // The left and right sides take a range of x, because their matches lie next to each
        // other, while the top and bottom rows each share one y.
        left += m.x() <= 115;
        right += m.x() >= 495;
    }
    EXPECT_EQ(top, 10);
    EXPECT_EQ(bottom, 10);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(right, 10);
}
