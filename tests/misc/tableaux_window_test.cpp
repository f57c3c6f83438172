// The outlined number tables (N°50, 51, 69 and 128) and N°50's header hats, played in the
// window: frames drawn and wiped by the clicks, hats recoloured in turn.
#include "miscwindow.h"
#include "support/printlog.h"
#include "misc/numbergrids.h"
#include "support/pixels.h"

#include <vector>

namespace {

const QColor kBlanc(255, 255, 255);
const QColor kNoir(0, 0, 0);

class Tableaux : public misctests::MiscWindowTest {
protected:
    QImage vue() const { return fenetre->page->snapshot(); }
    QColor px(int x, int y) const { return QColor(vue().pixel(x, y)); }
    // Pixels of the colour along a rectangle's four edges.
    int cadre(const QRect& r, const QColor& couleur) const
    {
        const QImage montre = vue();
        int n = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            n += (QColor(montre.pixel(x, r.top())) == couleur) + (QColor(montre.pixel(x, r.bottom())) == couleur);
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            n += (QColor(montre.pixel(r.left(), y)) == couleur) + (QColor(montre.pixel(r.right(), y)) == couleur);
        return n;
    }
    static int perimetre(const QRect& r) { return 2 * r.width() + 2 * r.height() - 4; }
};

} // namespace

struct Table {
    int tour;
    QColor couleur;            // the frame of a left click
    QColor chiffres;           // the numbers in the cells
    std::vector<int> x, y;     // the cells' bounds
    int largeur;               // line width of the frames
    // The frame of a cell, from its bounds.
    QRect (*cadre)(int gauche, int haut, int droite, int bas);
};
void PrintTo(const Table& t, std::ostream* out) { *out << "N" << t.tour; }

QRect cinqDedans(int g, int h, int d, int b) { return QRect(QPoint(g + 5, h + 5), QPoint(d - 5, b - 5)); }
QRect cadre69(int g, int h, int, int) { return QRect(QPoint(g + 2, h + 2), QPoint(g + 54, h + 52)); }

class TableEncadree : public Tableaux, public ::testing::WithParamInterface<Table> {};

TEST_P(TableEncadree, LeftFramesRightWipesLinesFrameNothing)
{
    const Table& t = GetParam();
    demarrer(t.tour);
    const std::size_t n = t.x.size() - 1;
    // No number reaches where a frame goes: the frame neither crosses nor touches it.
    const QImage table = vue();
    for (std::size_t c = 0; c < n; ++c)
        for (std::size_t r = 0; r < n; ++r) {
            const QRect f = t.cadre(t.x[c], t.y[r], t.x[c + 1], t.y[r + 1]);
            const int marge = t.largeur + 1;
            EXPECT_EQ(testsupport::countColour(table, f.adjusted(-1, -1, 1, 1), t.chiffres),
                      testsupport::countColour(table, f.adjusted(marge, marge, -marge, -marge), t.chiffres))
                << "cell " << r + 1 << ", " << c + 1;
            EXPECT_GT(testsupport::countColour(table, f, t.chiffres), 0) << "cell " << r + 1 << ", " << c + 1;
        }
    // Every cell takes its frame, and only its own.
    for (std::size_t c = 0; c < n; ++c)
        for (std::size_t r = 0; r < n; ++r) {
            const QRect f = t.cadre(t.x[c], t.y[r], t.x[c + 1], t.y[r + 1]);
            cliquerPage((t.x[c] + t.x[c + 1]) / 2, (t.y[r] + t.y[r + 1]) / 2);
            EXPECT_EQ(cadre(f, t.couleur), perimetre(f)) << "cell " << r + 1 << ", " << c + 1;
        }
    EXPECT_EQ(fenetre->page->drawWidth(), t.largeur);
    EXPECT_EQ(fenetre->page->fillStyle(), 1);

    // A right click wipes one frame; the others stay.
    const QRect premier = t.cadre(t.x[0], t.y[0], t.x[1], t.y[1]);
    const QRect second = t.cadre(t.x[1], t.y[0], t.x[2], t.y[1]);
    cliquerPage(t.x[0] + 10, t.y[0] + 10, Qt::RightButton);
    EXPECT_EQ(cadre(premier, t.couleur), 0);
    EXPECT_EQ(cadre(premier, kBlanc), perimetre(premier));
    EXPECT_EQ(cadre(second, t.couleur), perimetre(second));

    // A click on a line of the table draws nothing.
    const QImage avant = vue();
    cliquerPage(t.x[1], t.y[0] + 10);
    cliquerPage(t.x[0] + 10, t.y[1], Qt::RightButton);
    EXPECT_EQ(vue(), avant);

    // Once the effect page is shown the table's clicks stop.
    menu(QStringLiteral("EFFETPAGE1"));
    const QImage page = vue();
    cliquerPage(t.x[0] + 10, t.y[0] + 10);
    EXPECT_EQ(vue(), page);
}

INSTANTIATE_TEST_SUITE_P(
    Tours, TableEncadree,
    ::testing::Values(Table{51, QColor(0, 0, 255), kNoir, {360, 420, 480, 540, 600}, {140, 200, 260, 320, 380}, 1, cinqDedans},
                      Table{128, QColor(255, 50, 50), kNoir, {120, 240, 360, 480, 600}, {140, 200, 260, 320, 380}, 1, cinqDedans},
                      Table{69, QColor(120, 120, 120), QColor(255, 0, 0), {118, 174, 230, 286, 342, 398}, {81, 135, 189, 243, 297, 352}, 2, cadre69}),
    [](const auto& info) { return "N" + std::to_string(info.param.tour); });

TEST_F(Tableaux, Trick69ReadsItsDrawnSetAndOffersTheStrip)
{
    services.random.push({testsupport::rndFor(1, 17), testsupport::rndFor(1, 3)});
    demarrer(69);
    EXPECT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    EXPECT_EQ(px(118, 200), kNoir);
    EXPECT_EQ(px(397, 352), kNoir);
    // The first row of set 1 in arrangement 1: 25, 23, 28, 21, 26, each a third into its cell.
    const platform::Surface& page = *fenetre->page;
    const std::array<int, 5> x{137, 193, 249, 305, 361};
    const std::array<int, 5> valeurs{25, 23, 28, 21, 26};
    std::vector<testsupport::Printed> attendus;
    for (std::size_t c = 0; c < 5; ++c)
        attendus.push_back({x[c], 99, misc::numberText(valeurs[c]), page.fontName(), page.fontSize(), QColor(255, 0, 0)});
    std::vector<testsupport::Printed> rouges;   // the red texts of the row, as printed
    for (const testsupport::Printed& p : testsupport::printedIn(page, 82, 135))
        if (p.colour == QColor(255, 0, 0))
            rouges.push_back(p);
    EXPECT_EQ(rouges, attendus);
    for (const testsupport::Printed& valeur : attendus)
        EXPECT_TRUE(testsupport::showsText(page, valeur));
}

// N°50: the number cells' ranges leave gaps between them; the frames stand inside.
TEST_F(Tableaux, Trick50FramesItsNumbersInBlackAndWipesThemInWhite)
{
    demarrer(50);
    const QRect r1c1(QPoint(178, 138), QPoint(226, 184));
    const QRect r5c5(QPoint(402, 355), QPoint(446, 404));
    cliquerPage(200, 160);
    cliquerPage(420, 380);
    EXPECT_EQ(cadre(r1c1, kNoir), perimetre(r1c1));
    EXPECT_EQ(cadre(r5c5, kNoir), perimetre(r5c5));
    cliquerPage(200, 160, Qt::RightButton);
    EXPECT_EQ(cadre(r1c1, kNoir), 0);
    EXPECT_EQ(cadre(r5c5, kNoir), perimetre(r5c5));

    // Gaps: between columns 1 and 2, between rows 1 and 2, and row 1's foot in column 1.
    const QImage avant = vue();
    cliquerPage(230, 160);
    cliquerPage(300, 189);
    cliquerPage(200, 186);
    EXPECT_EQ(vue(), avant);
    // The same height outlines row 1 in column 2.
    cliquerPage(260, 186);
    const QRect r1c2(QPoint(234, 138), QPoint(282, 184));
    EXPECT_EQ(cadre(r1c2, kNoir), perimetre(r1c2));
}

// The numbers printed on every other line of Courier New 18 fall inside the table's rows.
TEST_F(Tableaux, Trick50NumbersSitInsideTheirRows)
{
    demarrer(50);
    const QImage montre = vue();
    const std::array<int, 6> bords{135, 189, 243, 297, 351, 408};
    for (std::size_t r = 0; r < 5; ++r) {
        const QRect rangee(QPoint(175, bords[r] + 1), QPoint(449, bords[r + 1] - 1));
        EXPECT_GT(testsupport::countColour(montre, rangee, QColor(255, 0, 0)), 100) << "row " << r + 1;
    }
    EXPECT_EQ(testsupport::countColour(montre, QRect(0, 409, 626, 21), QColor(255, 0, 0)), 0);
    EXPECT_EQ(testsupport::countColour(montre, QRect(0, 40, 626, 94), QColor(255, 0, 0)), 0);
    // Each number inside its column: no red on the column lines.
    for (int x : {174, 230, 286, 342, 398, 450})
        EXPECT_EQ(testsupport::countColour(montre, QRect(x, 135, 1, 273), QColor(255, 0, 0)), 0) << x;
}

struct PasCouleur {
    const char* chapeau;
    QPoint clic;
    QPoint crown;
    QColor couleur;
};

TEST_F(Tableaux, Trick50HeaderHatsShareOneColourCycle)
{
    demarrer(50);
    EXPECT_EQ(px(201, 108), kNoir);
    EXPECT_EQ(px(145, 377), kNoir);
    const std::vector<PasCouleur> pas{
        {"H1", {201, 110}, {201, 108}, QColor(0, 255, 0)},   {"V3", {150, 270}, {145, 268}, QColor(20, 20, 255)},
        {"H5", {440, 100}, {425, 108}, QColor(255, 0, 0)},   {"V5", {130, 398}, {145, 377}, QColor(255, 255, 0)},
        {"H3", {300, 90}, {313, 108}, QColor(0, 0, 0)},      {"H1", {180, 130}, {201, 108}, QColor(0, 255, 0)},
    };
    for (std::size_t k = 0; k < pas.size(); ++k) {
        // The right button recolours as the left one does.
        cliquerPage(pas[k].clic.x(), pas[k].clic.y(), k % 2 ? Qt::RightButton : Qt::LeftButton);
        EXPECT_EQ(px(pas[k].crown.x(), pas[k].crown.y()), pas[k].couleur) << "click " << k + 1;
        EXPECT_EQ(px(pas[k].crown.x(), pas[k].crown.y() - 20), pas[k].couleur) << "brim, click " << k + 1;
        EXPECT_EQ(fenetre->compteurdejeu, QString::fromLatin1(pas[k].chapeau));
    }
    EXPECT_EQ(px(145, 268), QColor(20, 20, 255));   // V3 kept its colour
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("1"));

    // Step "5" becomes "0" first: light green.
    fenetre->compteur1 = QStringLiteral("5");
    cliquerPage(257, 100);
    EXPECT_EQ(px(257, 108), QColor(0, 255, 0));
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("1"));

    // Two quick presses on a hat, which Qt takes for a double click, are two clicks: the
    // hat moves on two colours of the cycle, green then blue.
    fenetre->compteur1 = QStringLiteral("0");
    QTest::mouseDClick(fenetre->windowHandle(), Qt::LeftButton, {},
                       fenetre->page->mapTo(fenetre, QPoint(300, 90)));
    EXPECT_EQ(px(313, 108), QColor(20, 20, 255));
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("2"));

    // The hat corner and the zone under row 5's hat take no click.
    const QImage avant = vue();
    cliquerPage(140, 100);
    cliquerPage(145, 403);
    EXPECT_EQ(vue(), avant);
}
