// N°72 part 3/4: the four range bands beside the page. The pointer outlines a band in red
// and prints the screen's text again; a click outlines it in blue and, in the second or
// third band, keeps the count of the column clicked (21 to 30) in etattour.
#include "scenes_helpers.h"
#include "support/mouse.h"
#include "support/printlog.h"
#include "support/pixels.h"
#include <QTest>

namespace cardtests {
namespace {

const QString partie3 = QStringLiteral("Tour N° 72 : Le mystérieux carré (3/4)");
const QColor bleu(20, 50, 200);
const QColor rougeSurvol(220, 50, 50);

struct Bande {
    int haut;
    int bas;
};
constexpr Bande bandes[4] = {{162, 186}, {195, 220}, {231, 255}, {266, 289}};

class Bands72 : public CardWindowTest {
protected:
    void SetUp() override
    {
        CardWindowTest::SetUp();
        demarrer(72);
        pageSuivante();
        pageSuivante();
        ASSERT_EQ(fenetre->titrefenetre(), partie3);
    }
    void pageSuivante() { testsupport::clickCentre(fenetre->Command3DLEFT[6]); }
    platform::Surface& boite() const { return *fenetre->imagepage; }
    void cliquer(int x, int y, Qt::MouseButton bouton = Qt::LeftButton)
    {
        QTest::mousePress(&boite(), bouton, {}, QPoint(x, y));
        QTest::mouseRelease(&boite(), bouton, {}, QPoint(x, y));
    }
    void survoler(int x, int y) { QTest::mouseMove(&boite(), QPoint(x, y)); }
    // The band's top edge, inside its corners, drawn in this colour.
    bool entouree(int bande, const QColor& couleur) const
    {
        const Bande& b = bandes[bande - 1];
        return testsupport::countColour(boite().snapshot(), QRect(31, b.haut, 179, 1), couleur) == 179;
    }
};

struct Clic {
    int x;
    int y;
    const char* etattour;   // after the click, from empty
    int bandeEntouree;      // 0: nothing drawn
};
void PrintTo(const Clic& c, std::ostream* os) { *os << "(" << c.x << "," << c.y << ")"; }

const Clic clics[] = {
    {50, 207, "21", 2},
    {80, 200, "22", 2},
    {120, 215, "23", 2},
    {150, 207, "24", 2},
    {200, 207, "25", 2},
    {35, 243, "26", 3},
    {100, 243, "27", 3},
    {102, 243, "28", 3},
    {170, 243, "29", 3},
    {200, 243, "30", 3},
    // Column borders outline the band and store nothing.
    {63, 207, "", 2},
    {101, 243, "", 3},
    {136, 207, "", 2},
    {171, 243, "", 3},
    // The outer bands store nothing.
    {100, 174, "", 1},
    {100, 277, "", 4},
    // On a band's own edge or between bands nothing happens at all.
    {30, 207, "", 0},
    {210, 243, "", 0},
    {100, 195, "", 0},
    {100, 220, "", 0},
    {100, 190, "", 0},
    {100, 100, "", 0},
};

class BandClick : public Bands72, public ::testing::WithParamInterface<Clic> {};

TEST_P(BandClick, OutlinesTheBandInBlueAndKeepsTheColumnsCount)
{
    const Clic& c = GetParam();
    const QImage avant = boite().snapshot();
    cliquer(c.x, c.y);
    EXPECT_EQ(fenetre->etattour, QString::fromLatin1(c.etattour));
    if (c.bandeEntouree == 0) {
        EXPECT_EQ(boite().snapshot(), avant);
        return;
    }
    for (int b = 1; b <= 4; ++b)
        EXPECT_EQ(entouree(b, bleu), b == c.bandeEntouree) << "band " << b;
}

INSTANTIATE_TEST_SUITE_P(Points, BandClick, ::testing::ValuesIn(clics));

TEST_F(Bands72, OnlyTheMiddleBandsReplaceTheCountAndAnyButtonCounts)
{
    cliquer(50, 207, Qt::RightButton);
    EXPECT_EQ(fenetre->etattour, "21");
    cliquer(100, 174);
    cliquer(100, 277, Qt::MiddleButton);
    EXPECT_EQ(fenetre->etattour, "21") << "the outer bands keep it";
    cliquer(136, 243);
    EXPECT_EQ(fenetre->etattour, "21") << "a column border keeps it";
    cliquer(200, 243, Qt::MiddleButton);
    EXPECT_EQ(fenetre->etattour, "30");
}

TEST_F(Bands72, HoverPrintsTheScreenAgainAndOutlinesTheBandInRed)
{
    cliquer(50, 243);
    survoler(120, 207);

    // The whole picture: the bands bitmap, the text in white from the top at column 5,
    // the lower lines from y 310, the next-page line in red, and band 2 in red.
    const QString police = QStringLiteral("Times New Roman");
    const bool gras = boite().fontBold();
    std::vector<testsupport::Printed> textes = testsupport::linesAt(
        0, 0, police, 10, gras, QColor(255, 255, 255),
        {{5, "   "}, {5, "   "}, {5, "Une personne a conservé un    "}, {5, "certain nombre de cartes.   "},
         {5, "Monsieur le magicien pouvez-vous   "}, {5, "indiquer combien de cartes environ   "},
         {5, "possède cette personne ?    "}, {5, "   "}, {5, "    De 16 à 20, de 21 à 25,    "},
         {5, "    De 26 à 30, de 31 à 35.   "}, {5, "   "}});
    for (const testsupport::Printed& ligne : testsupport::linesAt(
             0, 310, police, 10, gras, QColor(255, 255, 255),
             {{5, "Choisissez une tranche à l'écran "}, {5, "en la surlignant puis cliquez"},
              {5, "pour officialiser votre choix."}, {5, "   "}}))
        textes.push_back(ligne);
    textes.push_back({18, 370, QStringLiteral("Passez à la page suivante 4/4.   "), police, 10, QColor(200, 20, 10)});
    // Under the text: the bitmap and the red outline alone.
    platform::Surface dessin;
    dessin.setAutoSize(true);
    dessin.setBitmap(416);
    dessin.setFillStyle(1);
    dessin.box(30, 195, 210, 220, rougeSurvol);

    EXPECT_TRUE(testsupport::showsOnly(boite(), 0, boite().height(), textes, dessin.snapshot()))
        << "the blue outline of the click is gone too";
    EXPECT_EQ(boite().foreColor(), QColor(255, 255, 255));
    EXPECT_EQ(fenetre->etattour, "26") << "hovering stores nothing";
}

TEST_F(Bands72, TheRedOutlineFollowsThePointerFromBandToBandAndStaysOutside)
{
    survoler(100, 174);
    EXPECT_TRUE(entouree(1, rougeSurvol));
    survoler(100, 243);
    EXPECT_FALSE(entouree(1, rougeSurvol));
    EXPECT_TRUE(entouree(3, rougeSurvol));
    const QImage dansLaBande = boite().snapshot();
    survoler(100, 100);
    survoler(100, 225);
    EXPECT_EQ(boite().snapshot(), dansLaBande) << "outside the bands nothing is redrawn";
    cliquer(100, 277);
    EXPECT_TRUE(entouree(4, bleu));
    EXPECT_TRUE(entouree(3, rougeSurvol)) << "the click adds to the hover's outline";
}

TEST_F(Bands72, TheBandsAnswerOnlyOnPartThree)
{
    // Part 4/4 keeps the picture box where the bands were.
    pageSuivante();
    const QImage avant = boite().snapshot();
    cliquer(50, 207);
    survoler(100, 243);
    EXPECT_EQ(fenetre->etattour, "");
    EXPECT_EQ(boite().snapshot(), avant);
}

TEST_F(Bands72, TheChosenCountGoesOnToTheSquareAndSurvivesGoingBack)
{
    cliquer(170, 207);
    pageSuivante();
    EXPECT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 72 : Le mystérieux carré (4/4)"));
    EXPECT_EQ(fenetre->etattour, "24");
    testsupport::clickCentre(fenetre->Command3DLEFT[5]);
    ASSERT_EQ(fenetre->titrefenetre(), partie3);
    cliquer(100, 277);
    EXPECT_EQ(fenetre->etattour, "24");
}

TEST_F(Bands72, TheTricksStartEmptiesTheCount)
{
    cliquer(50, 207);
    ASSERT_EQ(fenetre->etattour, "21");
    demarrer(72);
    EXPECT_EQ(fenetre->etattour, "");
}

} // namespace
} // namespace cardtests
