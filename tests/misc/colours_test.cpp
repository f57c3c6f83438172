// The colour animations of the miscellaneous window, ticked by hand: N°3's five boxes and
// their flashes (by click and by key), N°14's jumping dot, N°112's ring and N°114's
// spinner.
#include "miscwindow.h"
#include "support/pixels.h"

namespace misctests {
namespace {

const QColor blanc(255, 255, 255), noir(0, 0, 0), rouge(255, 0, 0), vert(0, 255, 0), bleu(0, 0, 255),
    jaune(255, 255, 0), rose(255, 128, 192);
const QColor bleuDesBoites(20, 20, 255), grisChoisi(50, 50, 50);

class ColourAnimation : public MiscWindowTest {
protected:
    QImage vue() const { return fenetre->page->snapshot(); }
    QColor pixel(int x, int y) const { return vue().pixelColor(x, y); }
    void tic() { fenetre->Timer1->fire(); }
    // The middle of box j (1 to 5) along the bottom of N°3's page.
    static QPoint boite(int j) { return {149 + 80 * (j - 1), 395}; }
    std::vector<QColor> boites() const
    {
        std::vector<QColor> couleurs;
        for (int j = 1; j <= 5; ++j)
            couleurs.push_back(pixel(boite(j).x(), boite(j).y()));
        return couleurs;
    }
    std::vector<QColor> boitesAvecGrise(int j) const
    {
        std::vector<QColor> couleurs(5, bleuDesBoites);
        if (j)
            couleurs[std::size_t(j - 1)] = grisChoisi;
        return couleurs;
    }
    QColor carre() const { return pixel(313, 215); }
};

// --- N°3 ---------------------------------------------------------------------------------

TEST_F(ColourAnimation, FiveColourBarsAndABandOfFiveBlueBoxesWithTheTimerStopped)
{
    demarrer(3);
    EXPECT_EQ(pixel(140, 180), rouge);
    EXPECT_EQ(pixel(225, 180), vert);
    EXPECT_EQ(pixel(310, 180), jaune);
    EXPECT_EQ(pixel(395, 180), rose);
    EXPECT_EQ(pixel(480, 180), bleu);
    EXPECT_EQ(boites(), boitesAvecGrise(0));
    for (int x : {189, 269, 349, 429})
        EXPECT_EQ(pixel(x, 395), bleuDesBoites) << "no border between the boxes at x " << x;
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
    EXPECT_EQ(fenetre->page->drawStyle(), 0);
}

struct Flashes {
    int boite;
    std::array<QColor, 3> couleurs;
};
void PrintTo(const Flashes& f, std::ostream* os) { *os << "box " << f.boite; }

const Flashes flashes[] = {
    {1, {vert, rouge, bleu}},
    {2, {jaune, rouge, bleu}},
    {3, {jaune, rouge, rose}},
    {4, {bleu, rouge, vert}},
    {5, {bleu, rouge, vert}},
};

class BoxFlashes : public ColourAnimation, public ::testing::WithParamInterface<Flashes> {};

TEST_P(BoxFlashes, AClickedBoxTurnsGreyAndFlashesItsThreeColoursOneASecondThenWhite)
{
    const Flashes& f = GetParam();
    demarrer(3);
    cliquerPage(boite(f.boite).x(), boite(f.boite).y());

    EXPECT_EQ(pixel(140, 180), blanc) << "the bars are gone";
    EXPECT_EQ(boites(), boitesAvecGrise(f.boite));
    EXPECT_EQ(carre(), blanc);
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    EXPECT_EQ(fenetre->Timer1->interval(), 1000);
    for (const QColor& couleur : f.couleurs) {
        tic();
        EXPECT_EQ(carre(), couleur);
        EXPECT_EQ(pixel(214, 116), couleur) << "the whole square";
        EXPECT_EQ(pixel(212, 114), blanc) << "and no more";
    }
    tic();
    EXPECT_EQ(carre(), blanc);
    const QImage fin = vue();
    tic();
    tic();
    EXPECT_EQ(vue(), fin) << "the sequence is over";
}

TEST_P(BoxFlashes, KeyOneToFiveSelectsTheBoxAtTheIntervalInForce)
{
    const Flashes& f = GetParam();
    demarrer(3);
    // The main keyboard's digit, then the keypad's.
    for (Qt::KeyboardModifier clavier : {Qt::NoModifier, Qt::KeypadModifier}) {
        QTest::keyClick(fenetre->page, Qt::Key(Qt::Key_0 + f.boite), clavier);
        EXPECT_EQ(pixel(140, 180), blanc);
        EXPECT_EQ(boites(), boitesAvecGrise(f.boite));
        EXPECT_TRUE(fenetre->Timer1->isEnabled());
        EXPECT_EQ(fenetre->Timer1->interval(), 999) << "nothing set an interval since the window loaded";
        EXPECT_EQ(fenetre->page->drawStyle(), 0);
        tic();
        EXPECT_EQ(carre(), f.couleurs[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxFlashes, ::testing::ValuesIn(flashes));

TEST_F(ColourAnimation, AClickOnAnEdgeBetweenBoxesOrOnTheBandsBorderSelectsNothing)
{
    demarrer(3);
    const QImage avant = vue();
    for (QPoint p : {QPoint(189, 395), QPoint(269, 395), QPoint(349, 395), QPoint(429, 395), QPoint(150, 380),
                     QPoint(150, 410), QPoint(109, 395), QPoint(509, 395)})
        cliquerPage(p.x(), p.y());
    cliquerPage(150, 395, Qt::RightButton);
    EXPECT_EQ(vue(), avant);
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
}

TEST_F(ColourAnimation, AnotherKeyLeavesOnlyTheBlueBoxesAndSolidLines)
{
    for (Qt::Key key : {Qt::Key_A, Qt::Key_6, Qt::Key_Pause, Qt::Key_Return}) {
        demarrer(3);
        touche(key);
        EXPECT_EQ(pixel(140, 180), blanc) << "the bars are cleared";
        EXPECT_EQ(boites(), boitesAvecGrise(0));
        EXPECT_FALSE(fenetre->Timer1->isEnabled());
        EXPECT_EQ(fenetre->page->drawStyle(), 0) << "the next screens draw their lines";
    }
}

TEST_F(ColourAnimation, ASecondSelectionRestartsTheFlashesFromTheNewBox)
{
    demarrer(3);
    cliquerPage(boite(1).x(), boite(1).y());
    tic();
    ASSERT_EQ(carre(), vert);
    cliquerPage(boite(3).x(), boite(3).y());
    EXPECT_EQ(carre(), blanc) << "the page is cleared";
    EXPECT_EQ(boites(), boitesAvecGrise(3));
    tic();
    EXPECT_EQ(carre(), jaune);
}

// --- N°14 --------------------------------------------------------------------------------

// The dot of the square in row r, column c.
QPoint point14(int r, int c) { return {145 + 100 * (c - 1), 115 + 100 * (r - 1)}; }

TEST_F(ColourAnimation, TheDotJumpsAlongItsPathEveryFourSecondsAndStopsOnTheBlueSquare)
{
    demarrer(14);
    EXPECT_EQ(pixel(120, 90), bleu);
    EXPECT_EQ(pixel(470, 340), noir);
    EXPECT_EQ(pixel(340, 200), QColor(78, 118, 112));
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    EXPECT_EQ(fenetre->Timer1->interval(), 999) << "the first jump comes at the interval in force";

    const std::array<std::pair<int, int>, 19> chemin = {{
        {2, 2}, {1, 3}, {3, 2}, {1, 1}, {2, 4}, {3, 1}, {2, 1}, {3, 4}, {2, 2}, {3, 3},
        {2, 1}, {3, 2}, {1, 4}, {3, 1}, {1, 3}, {2, 4}, {1, 2}, {2, 3}, {1, 1},
    }};
    const QImage depart = vue();
    QPoint avant;
    for (const auto& [r, c] : chemin) {
        tic();
        EXPECT_EQ(fenetre->Timer1->interval(), 4000);
        const QPoint ici = point14(r, c);
        EXPECT_EQ(pixel(ici.x(), ici.y()), blanc) << "row " << r << " column " << c;
        EXPECT_EQ(pixel(ici.x() + 19, ici.y()), blanc) << "a dot of radius 20";
        if (!avant.isNull() && avant != ici) {
            EXPECT_EQ(pixel(avant.x(), avant.y()), depart.pixelColor(avant)) << "the last dot is gone";
        }
        avant = ici;
    }
    const QImage fin = vue();
    tic();
    EXPECT_EQ(vue(), fin);
    EXPECT_EQ(pixel(145, 115), blanc);
}

// --- N°112 -------------------------------------------------------------------------------

TEST_F(ColourAnimation, TheRingTurnsYellowRedGreenAndRoundAgainOnceASecond)
{
    demarrer(112);
    EXPECT_EQ(testsupport::countColour(vue(), vue().rect(), blanc), 626 * 430) << "nothing drawn before the first tick";
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    for (const QColor& couleur : {jaune, rouge, vert, jaune, rouge}) {
        tic();
        EXPECT_EQ(fenetre->Timer1->interval(), 1000);
        EXPECT_EQ(pixel(313 + 175, 215), couleur);
        EXPECT_EQ(pixel(313, 215 - 100), couleur);
        EXPECT_EQ(pixel(313 + 35, 215), noir);
        EXPECT_EQ(pixel(313, 215), blanc);
        EXPECT_EQ(pixel(313 + 185, 215), blanc);
    }
}

// --- N°114 -------------------------------------------------------------------------------

TEST_F(ColourAnimation, SevenDiscsWithShadowsAroundTheMiddle)
{
    demarrer(114);
    const std::array<std::pair<QPoint, QColor>, 7> disques = {{
        {{312, 45}, QColor(0, 200, 0)},
        {{439, 102}, jaune},
        {{483, 229}, QColor(255, 128, 0)},
        {{404, 357}, QColor(128, 0, 128)},
        {{252, 374}, QColor(255, 128, 190)},
        {{150, 265}, QColor(0, 0, 200)},
        {{178, 114}, rouge},
    }};
    for (const auto& [centre, couleur] : disques) {
        EXPECT_EQ(pixel(centre.x(), centre.y()), couleur);
        EXPECT_EQ(pixel(centre.x() + 42, centre.y() + 5), QColor(160, 160, 160)) << "its shadow to the lower right";
    }
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
}

TEST_F(ColourAnimation, EachTickPointsTheSpinnerAtADiscDrawnAfterAReseed)
{
    demarrer(114);
    const int reseeds = services.random.randomizes();
    services.random.push({testsupport::rndFor(3, 7)});
    tic();
    EXPECT_EQ(services.random.randomizes(), reseeds + 1);
    EXPECT_EQ(pixel(373, 220), QColor(255, 128, 0)) << "the orange stripe towards disc 3";
    EXPECT_EQ(pixel(425, 224), noir) << "the black spoke beyond it";
    EXPECT_EQ(pixel(313, 170), blanc) << "the spoke towards disc 1 is white";
    EXPECT_EQ(pixel(313, 215), rouge) << "the hub takes the fill colour in force";

    services.random.push({testsupport::rndFor(1, 7)});
    tic();
    EXPECT_EQ(pixel(313, 150), vert) << "the green stripe towards disc 1";
    EXPECT_EQ(pixel(313, 100), noir);
    EXPECT_EQ(pixel(425, 224), blanc) << "disc 3's spoke is wiped";
    EXPECT_EQ(pixel(483, 229), QColor(255, 128, 0)) << "the discs lie over the spokes";
}

} // namespace
} // namespace misctests
