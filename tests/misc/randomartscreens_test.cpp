// The scenes that the timer fills with random art, ticked by hand: the letter dials of N°15
// and N°16 and the ring of cities of N°40, with the random city of N°40's second secret
// page.
#include "miscwindow.h"
#include "app/pages/windowpages.h"
#include "support/printlog.h"
#include "misc/tours/tour40.h"
#include "support/pixels.h"

namespace misctests {
namespace {

using testsupport::rndFor;

const QColor blanc(255, 255, 255), noir(0, 0, 0), rouge(255, 0, 0), jaune(255, 255, 0);
const QColor faceJaune(255, 255, 145);

class RandomArtScreen : public MiscWindowTest {
protected:
    QImage vue() const { return fenetre->page->snapshot(); }
    QColor pixel(int x, int y) const { return vue().pixelColor(x, y); }
    void tic() { fenetre->Timer1->fire(); }
};

struct Cadran {
    int numero;
    QColor trait;
    QColor disque;
    QPoint centre;
    int ellipse;
};
void PrintTo(const Cadran& c, std::ostream* os) { *os << "N" << c.numero; }

const Cadran cadrans[] = {
    {15, noir, QColor(128, 128, 128), {300, 220}, 30},
    {16, rouge, jaune, {300, 220}, 20},
    {40, QColor(210, 210, 210), blanc, {313, 215}, 30},
};

class ArtScreen : public RandomArtScreen, public ::testing::WithParamInterface<Cadran> {};

TEST_P(ArtScreen, EachTickPaintsThreeNestedShapesInTheMiddleAtTheIntervalInForce)
{
    const Cadran& c = GetParam();
    demarrer(c.numero);
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    EXPECT_EQ(fenetre->Timer1->interval(), 999);
    EXPECT_EQ(pixel(c.centre.x(), c.centre.y()), c.disque);
    EXPECT_EQ(pixel(c.centre.x() + 160, c.centre.y()), c.trait) << "the dial's rim";
    EXPECT_EQ(fenetre->page->fillStyle(), 0);

    const int reseeds = services.random.randomizes();
    // Radius int(0.5 x 90) + 1 = 46, red; the ellipse blue; the small circle green.
    services.random.push({0.5, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0});
    tic();
    EXPECT_EQ(services.random.randomizes(), reseeds) << "the art never reseeds";
    EXPECT_EQ(services.random.pending(), 0) << "nineteen draws";
    EXPECT_EQ(pixel(c.centre.x(), c.centre.y()), QColor(0, 255, 0));
    EXPECT_EQ(pixel(c.centre.x() + c.ellipse - 4, c.centre.y()), QColor(0, 0, 255));
    EXPECT_EQ(pixel(c.centre.x(), c.centre.y() + 30), rouge);
    EXPECT_EQ(pixel(c.centre.x() + 60, c.centre.y()), c.disque) << "beyond the circle of radius 46";

    touche(Qt::Key_Pause);
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
    touche(Qt::Key_Return);
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Dials, ArtScreen, ::testing::ValuesIn(cadrans));

TEST_F(RandomArtScreen, AfterN14TheArtComesEveryFourSeconds)
{
    demarrer(14);
    tic();
    demarrer(15);
    EXPECT_EQ(fenetre->Timer1->interval(), 4000);
}

TEST_F(RandomArtScreen, TheTwoDialsHaveTheirOwnLettersAndColours)
{
    demarrer(15);
    const QImage quinze = vue();
    demarrer(16);
    const QImage seize = vue();
    // The top-left letter: "Z" on N°15, "M" on N°16, both in the page's text colour.
    const QRect lettre(260, 96, 20, 20);
    EXPECT_TRUE(testsupport::hasColour(quinze, lettre, QColor(78, 118, 112)));
    EXPECT_NE(quinze.copy(lettre), seize.copy(lettre));
    EXPECT_EQ(quinze.pixelColor(300, 100), noir) << "N°15's upright diameter";
    EXPECT_EQ(seize.pixelColor(300, 100), rouge);
    EXPECT_EQ(seize.pixelColor(300 + 80, 220), rouge) << "N°16's disc is outlined in red";
}

// --- N°40 ----------------------------------------------------------------------------------

const std::array<QPoint, 9> centres = {{
    {314, 35}, {432, 79}, {487, 170}, {485, 271}, {412, 365}, {213, 365}, {141, 271}, {138, 170}, {195, 79},
}};
const std::array<QColor, 9> rebords = {{
    rouge, QColor(0, 0, 255), QColor(0, 128, 0), QColor(255, 128, 192), QColor(128, 64, 0), QColor(128, 0, 128),
    QColor(217, 210, 0), blanc, noir,
}};

class Placement40 : public RandomArtScreen, public ::testing::WithParamInterface<int> {};

TEST_P(Placement40, TheStartDrawsThePlacementOfTheNumberDrawnAfterAReseed)
{
    const int k = GetParam();
    const int reseeds = services.random.randomizes();
    services.random.push({rndFor(k, 9)});
    demarrer(40);
    EXPECT_EQ(services.random.randomizes(), reseeds + 1);
    EXPECT_EQ(fenetre->compteurdejeu, QString::number(k));
    for (std::size_t m = 0; m < 9; ++m) {
        const QPoint c = centres[m];
        EXPECT_EQ(pixel(c.x() + 57, c.y()), rebords[m]) << "the rim of medallion " << m + 1;
        EXPECT_EQ(pixel(c.x() + 63, c.y() + 5), QColor(192, 192, 192)) << "its shadow";
        EXPECT_TRUE(testsupport::hasColour(vue(), QRect(c.x() - 40, c.y() - 10, 80, 20), noir))
            << "a name on medallion " << m + 1;
    }
    // The name inside the prediction's medallion is the placement's ninth city.
    const QPoint place = k == 9 ? QPoint(152, 71) : QPoint(162, 75);   // NEW-YORK has its own
    EXPECT_TRUE(testsupport::showsText(*fenetre->page, {place.x(), place.y(), misc::villesDuPlacement(k)[8],
                                                        QStringLiteral("Times New Roman"), 12, noir}));
}

INSTANTIATE_TEST_SUITE_P(Placements, Placement40, ::testing::Range(1, 10));

TEST_F(RandomArtScreen, TheSecondSecretPageNamesACityDrawnAfterAReseedAtEveryTick)
{
    demarrer(40);
    menu(QStringLiteral("SECRETPAGE2"));
    ASSERT_TRUE(app::pages::onTextPage(*fenetre, app::pages::PageKind::Secret, 2)) << legende().toStdString();
    EXPECT_EQ(pixel(283, 108), faceJaune) << "the medallion";
    EXPECT_EQ(pixel(283 + 38, 108), noir) << "its black rim";
    EXPECT_EQ(pixel(283 + 43, 113), QColor(192, 192, 192)) << "its shadow";
    ASSERT_TRUE(fenetre->Timer1->isEnabled());

    const QRect nom(258, 102, 48, 11);
    std::vector<QImage> villes;
    for (int k : {9, 6, 9}) {
        const int reseeds = services.random.randomizes();
        services.random.push({rndFor(k, 9)});
        tic();
        EXPECT_EQ(services.random.randomizes(), reseeds + 1);
        EXPECT_TRUE(testsupport::hasColour(vue(), nom, noir));
        villes.push_back(vue().copy(nom));
    }
    EXPECT_NE(villes[0], villes[1]) << "PARIS, then NEW-YORK";
    EXPECT_EQ(villes[0], villes[2]) << "the name before is wiped";

    menu(QStringLiteral("SECRETPAGE3"));
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
    menu(QStringLiteral("SECRETPAGE2"));
    EXPECT_TRUE(fenetre->Timer1->isEnabled()) << "coming back starts the cities again";
}

} // namespace
} // namespace misctests
