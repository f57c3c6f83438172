// The picture scenes: the magic hats of N°2 and N°59, the band of N°57, the random number
// of N°77, the seven and the pip of N°121, the pyramid of N°80 and the first set of N°126.
#include "scenes_helpers.h"

namespace cardtests {
namespace {

// Each test starts one trick with demarrer and then judges the opening scene from three sides:
// pixels of a page snapshot, the picture box beside the page, and the card controls that scenes
// reuse for arbitrary pictures. Expected positions are measured from the page corner through
// placeSurPage, while card controls are compared by their own geometry. Timer and focus are
// checked where a scene hands control to ticks or keys, so a start that forgets either fails here
// even when the drawing is right.
const QColor gris(128, 128, 128);
const QColor rouge(255, 0, 0);
const QColor noir(0, 0, 0);
const QColor blanc(255, 255, 255);

// A hat at x: its grey disc, its black stand and the red "?" over it.
void attendreChapeau(const QImage& vue, int x)
{
    // x is the hat's middle, so for x = 305 the disc is probed at 225 and the stand at 305. The
    // probes compare exact colours, so they must stay clear of the red sign and of shape edges.
    EXPECT_EQ(vue.pixelColor(x - 80, 210), gris) << x;
    EXPECT_EQ(vue.pixelColor(x, 240), noir) << x;
    EXPECT_EQ(vue.pixelColor(x, 300), noir) << x;
    EXPECT_EQ(vue.pixelColor(x - 60, 300), blanc) << x << ": the stand is narrower than the disc";
    // A lower bound, not an exact count: how many of the 6600 pixels here are pure red depends on
    // how the font is rendered.
    EXPECT_GT(testsupport::countColour(vue, QRect(x - 25, 117, 60, 110), rouge), 200) << x << ": the red question mark";
}

class HatScenes : public CardWindowTest {};

TEST_F(HatScenes, TrickTwoShowsOneHatAndLetsTheTimerAndKeysTakeOver)
{
    demarrer(2);
    const QImage vue = pageVue();
    attendreChapeau(vue, 305);
    // Trick 59 puts a hat around x 105, so a white pixel here shows that this leftmost hat is
    // absent.
    EXPECT_EQ(vue.pixelColor(105, 210), blanc) << "one hat only";
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    EXPECT_EQ(fenetre->focusWidget(), fenetre->page);
    EXPECT_FALSE(fenetre->imagepage->isVisible());
    EXPECT_TRUE(cartesVisibles().isEmpty());
}

TEST_F(HatScenes, TrickFiftyNineShowsThreeHatsAndNoTimer)
{
    demarrer(59);
    const QImage vue = pageVue();
    for (int x : {105, 305, 505})
        attendreChapeau(vue, x);
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
    EXPECT_EQ(fenetre->focusWidget(), fenetre->page);
    EXPECT_TRUE(cartesVisibles().isEmpty());
}

TEST_F(HatScenes, TrickFiftySevenShowsTheGreenBandOnAnEmptyPage)
{
    demarrer(57);
    EXPECT_TRUE(montreBitmap(*fenetre->imagepage, 374));
    // placeSurPage subtracts the page's position only when the box is not a child of the page, so
    // the expected point holds under either parent.
    EXPECT_EQ(placeSurPage(*fenetre, fenetre->imagepage), QPoint(80, 330));
    EXPECT_EQ(fenetre->imagepage->size(), QSize(450, 60));
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    EXPECT_EQ(fenetre->focusWidget(), fenetre->page);
    // The rows start at 60 to leave out the top of the page. The band covers rows 330 to 389,
    // inside this area, so the full count also relies on pageVue leaving the picture box out.
    EXPECT_EQ(testsupport::countColour(pageVue(), QRect(0, 60, 626, 370), blanc), 626 * 370) << "nothing before the first tick";
}

class RandomNumberOf77 : public CardWindowTest {};

TEST_F(RandomNumberOf77, PrintsTheNumberDrawnHugeBesideTheHat)
{
    struct Tirage { double rnd; int nombre; };
    // 0.0 and 0.99999 pin both ends of the draw: 0.99999 * 52 is 51.99948, which must still give
    // 52 and not 53.
    for (const Tirage t : {Tirage{0.0, 1}, Tirage{testsupport::rndFor(37, 52), 37}, Tirage{0.99999, 52}}) {
        // Queued before demarrer because the number is drawn while the trick starts.
        services.random.push({t.rnd});
        // The window and its services live through all three turns, so only the difference between
        // two readings tells whether this start reseeded.
        const int reseeds = services.random.randomizes();
        demarrer(77);
        EXPECT_EQ(services.random.randomizes(), reseeds + 1) << "reseeded from the clock";
        const platform::Surface& page = *fenetre->page;
        EXPECT_TRUE(seulsTextes(page, {{-60, 20, QStringLiteral(" %1 ").arg(t.nombre),
                                        {QStringLiteral("Times New Roman"), 200, QColor(250, 0, 0)}}}))
            << t.nombre;
        EXPECT_TRUE(montreBitmap(*fenetre->imagepage, 109));
        EXPECT_EQ(placeSurPage(*fenetre, fenetre->imagepage), QPoint(300, 49));
        EXPECT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    }
}

class SevenOf121 : public CardWindowTest {};

TEST_F(SevenOf121, ThePipLiesOnTheHatRightOfTheSeven)
{
    demarrer(121);
    platform::ImageControl* chapeau = carte(QStringLiteral("card7s"));
    platform::ImageControl* pointCoeur = carte(QStringLiteral("card7h"));
    platform::ImageControl* sept = carte(QStringLiteral("card7d"));
    struct Attendu { platform::ImageControl* image; int bitmap; QRect place; };
    // The pip covers x 325 to 352 and y 220 to 249, wholly within the hat's rectangle, while the
    // seven ends at x 268, short of the hat's left edge at 317.
    for (const Attendu& a : {Attendu{chapeau, 109, QRect(317, 49, 220, 280)},
                             Attendu{pointCoeur, 491, QRect(325, 220, 28, 30)},
                             Attendu{sept, 488, QRect(125, 110, 144, 192)}}) {
        EXPECT_TRUE(a.image->isVisible()) << a.bitmap;
        EXPECT_EQ(a.image->bitmapNumber(), a.bitmap);
        EXPECT_EQ(a.image->geometry(), a.place) << a.bitmap;
    }
    // Since the pip lies inside the hat's rectangle, it would be covered if it came earlier among
    // the siblings.
    EXPECT_TRUE(estAuDessus(pointCoeur, chapeau));
    EXPECT_EQ(cartesVisibles().size(), 3);
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
    EXPECT_EQ(fenetre->focusWidget(), fenetre->page);

    // Another trick afterwards finds the three sevens with their own faces back.
    demarrer(80);
    // This control was 220 by 280 while it showed the hat. A start that changed only the picture
    // would stretch the pyramid card.
    EXPECT_EQ(carte(QStringLiteral("card7s"))->size(), QSize(71, 96));
}

class PyramidOf80 : public CardWindowTest {};

TEST_F(PyramidOf80, SevenColouredCardsStandInASymmetricPyramid)
{
    demarrer(80);
    struct Carton { const char* image; int bitmap; QPoint place; };
    const Carton pyramide[7] = {
        {"cardas", 425, {313, 50}}, {"card2s", 426, {233, 170}}, {"card3s", 427, {313, 170}},
        {"card4s", 428, {393, 170}}, {"card5s", 429, {193, 290}}, {"card6s", 430, {313, 290}},
        {"card7s", 431, {433, 290}},
    };
    QStringList attendues;
    for (const Carton& c : pyramide) {
        platform::ImageControl* image = carte(QString::fromLatin1(c.image));
        EXPECT_EQ(image->bitmapNumber(), c.bitmap) << c.image;
        EXPECT_EQ(image->geometry(), QRect(c.place, QSize(71, 96))) << c.image;
        attendues << QString::fromLatin1(c.image);
    }
    // The array follows the pyramid from top to bottom, whereas the comparison with cartesVisibles
    // needs sorted names. Equality also proves that no eighth card is left visible.
    attendues.sort();
    EXPECT_EQ(cartesVisibles(), attendues);
    // Symmetric about x 348.5, the centre of the top card: the centres of each pair of
    // mirrored cards add up to 697.
    auto gauche = [this](const char* nom) { return carte(QString::fromLatin1(nom))->x(); };
    // The 71 is two half widths of 35.5, which turns left edges into centres: 233 + 393 + 71 =
    // 697. The two middle cards are paired with the top card, so they must share its x of 313.
    for (auto [g, d] : {std::pair{"card2s", "card4s"}, {"card5s", "card7s"}, {"card3s", "cardas"}, {"card6s", "cardas"}})
        EXPECT_EQ(gauche(g) + gauche(d) + 71, 697) << g << " " << d;
    EXPECT_FALSE(fenetre->imagepage->isVisible());
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
}

class SixCardSetsOf126 : public CardWindowTest {};

TEST_F(SixCardSetsOf126, StartsOnTheFirstSetWhateverSetWasShown)
{
    // A set number left over from earlier play; the start must overwrite it, and the title's 1/8
    // must agree with the reset counter.
    fenetre->compteur1 = QStringLiteral("5");
    demarrer(126);
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("1"));
    EXPECT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 126 : Divination totale (1/8)"));
    const char* rangee[6] = {"cardah", "card7c", "card5s", "cardjd", "card9d", "card3d"};
    QStringList attendues;
    for (int i = 0; i < 6; ++i) {
        platform::ImageControl* image = carte(QString::fromLatin1(rangee[i]));
        // Cards are 71 wide on a step of 80, leaving gaps of 9; the sixth stands at 20 + 400 =
        // 420.
        EXPECT_EQ(image->geometry(), QRect(20 + 80 * i, 140, 71, 96)) << rangee[i];
        EXPECT_EQ(image->bitmapNumber(), cards::cardFace(QString::fromLatin1(rangee[i]))) << "face up";
        attendues << QString::fromLatin1(rangee[i]);
    }
    attendues.sort();
    EXPECT_EQ(cartesVisibles(), attendues);
    EXPECT_TRUE(montreBitmap(*fenetre->imagepage, 496));
    EXPECT_EQ(placeSurPage(*fenetre, fenetre->imagepage), QPoint(40, 245));
}

} // namespace
} // namespace cardtests
