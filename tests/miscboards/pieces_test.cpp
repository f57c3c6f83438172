// The boards of pieces: N°17's lettered discs, N°32's counters, N°33's marbles and N°39's
// plates, marked and restored by clicks.
#include "boardwindow.h"
#include "support/doubles.h"

namespace boardtests {
namespace {

const QColor blanc(255, 255, 255);
const QColor noir(0, 0, 0);
const QColor rouge(255, 0, 0);
const QColor gris(128, 128, 128);
const QColor jaune(255, 255, 0);
const QColor vert(0, 255, 0);
const QColor bleuClair(128, 128, 255);
const QString clicSon = QStringLiteral("sound\\click.wav");

// --- N°17 -------------------------------------------------------------------------------

class Disques17 : public BoardOf<17> {
protected:
    // The colour of disc's ring part, left of the hub and clear of the letter.
    QColor couleur(QPoint centre) const { return pixel(centre + QPoint(-20, 0)); }
};

const QPoint discA(250, 68);
const QPoint discF(375, 362);

TEST_F(Disques17, TheStartLaysTenBlueDiscsOnAGreyRingAndRunsTheTimer)
{
    EXPECT_EQ(pixel({313, 215}), blanc) << "the middle of the ring";
    EXPECT_EQ(pixel({313, 215 - 150}), QColor(192, 192, 192));
    for (QPoint centre : {discA, QPoint(376, 68), QPoint(451, 134), QPoint(473, 215), QPoint(449, 300), discF,
                          QPoint(250, 362), QPoint(177, 300), QPoint(153, 215), QPoint(175, 134)}) {
        EXPECT_EQ(couleur(centre), bleuClair) << centre.x() << "," << centre.y();
        EXPECT_EQ(pixel(centre + QPoint(-3, -3)), noir) << "hub";
        EXPECT_TRUE(testsupport::hasColour(pageVue(), QRect(centre, QSize(14, 22)), jaune)) << "letter";
    }
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
}

TEST_F(Disques17, ARingClickMarksADiscAndAHubClickGivesItBack)
{
    clic(discA + QPoint(-25, 10));
    EXPECT_EQ(couleur(discA), vert);
    EXPECT_TRUE(testsupport::hasColour(pageVue(), QRect(discA, QSize(14, 22)), QColor(0, 0, 128)));
    EXPECT_EQ(couleur(discF), bleuClair) << "only the clicked disc";
    clic(discA + QPoint(5, -5));
    EXPECT_EQ(couleur(discA), bleuClair);
    EXPECT_TRUE(testsupport::hasColour(pageVue(), QRect(discA, QSize(14, 22)), jaune));
    clic(discF);
    EXPECT_EQ(couleur(discF), bleuClair) << "a hub click on a blue disc leaves it blue";
}

TEST_F(Disques17, TheTimerPaintsTheMiddleOfTheRingAndNeverTheDiscs)
{
    const QImage depart = pageVue();
    const QRect anneau(313 - 110, 215 - 110, 221, 221);
    services.random.setFallback(0.99);
    clic(discA);
    for (int tic = 0; tic < 5; ++tic)
        fenetre->Timer1->fire();
    clic(discA);
    const QImage vue = pageVue();
    EXPECT_NE(vue.pixelColor(313, 215), blanc);
    EXPECT_EQ(vue.pixelColor(313 + 95, 215), blanc) << "the art stays inside the white disc";
    for (int y = 0; y < vue.height(); ++y)
        for (int x = 0; x < vue.width(); ++x)
            if (!anneau.contains(x, y) && vue.pixel(x, y) != depart.pixel(x, y))
                FAIL() << "changed at " << x << "," << y;
}

TEST_F(Disques17, EdgesAndTheRightButtonChangeNothing)
{
    const QImage avant = pageVue();
    clic({220, 68});
    clic({250, 38});
    droit(discA + QPoint(-20, 0));
    EXPECT_EQ(pageVue(), avant);
}

// --- N°32 -------------------------------------------------------------------------------

class Jetons32 : public BoardTest {};

TEST_F(Jetons32, CountersAreTakenAwayAndPutBack)
{
    demarrer(32);
    EXPECT_EQ(sons(clicSon), 3) << "the reset, the start, then once more after the counters";
    const QPoint premierDuMilieu(110, 220);
    EXPECT_EQ(pixel(premierDuMilieu), gris);
    clic({110, 137});
    EXPECT_EQ(pixel({110, 100}), gris) << "between the rows: nothing";
    clic({110, 257});
    EXPECT_EQ(pixel(premierDuMilieu), blanc) << "the second row's band reaches y 260";
    EXPECT_EQ(pixel(premierDuMilieu + QPoint(40, 0)), QColor(240, 240, 240)) << "a faint rim stays";
    const QImage prise = pageVue();
    clic(premierDuMilieu);
    EXPECT_EQ(pageVue(), prise) << "a taken counter stays taken";
    droit(premierDuMilieu + QPoint(30, 30));
    EXPECT_EQ(pixel(premierDuMilieu), gris);
    EXPECT_EQ(pixel(premierDuMilieu + QPoint(40, 0)), noir);
    for (QPoint p : {QPoint(560, 100), QPoint(380, 340), QPoint(470, 220)}) {
        clic(p);
        EXPECT_EQ(pixel(p), blanc) << p.x() << "," << p.y();
    }
    EXPECT_EQ(pixel({560, 220}), blanc) << "no counter there";
}

TEST_F(Jetons32, ARightClickOnACounterInPlaceShowsNoChange)
{
    demarrer(32);
    const QImage avant = pageVue();
    droit({200, 100});
    EXPECT_EQ(pageVue(), avant);
}

// --- N°33 -------------------------------------------------------------------------------

class Billes33 : public BoardTest {};

TEST_F(Billes33, ALeftClickCrossesAMarbleOutAndARightClickUncrossesIt)
{
    demarrer(33);
    EXPECT_EQ(sons(clicSon), 2);
    const QImage depart = pageVue();
    const QPoint bille(300, 210);
    EXPECT_EQ(pixel(bille), noir);
    EXPECT_EQ(pixel(bille + QPoint(28, 0)), jaune);
    clic(bille + QPoint(19, -19));
    EXPECT_EQ(pixel(bille), rouge);
    EXPECT_EQ(pixel(bille + QPoint(24, 0)), rouge);
    EXPECT_EQ(pixel(bille + QPoint(10, 10)), noir);
    droit(bille);
    EXPECT_EQ(pageVue(), depart) << "the black cross covers the red one";
    droit({140, 150});
    EXPECT_EQ(pageVue(), depart);
    clic({220 + 20, 90});
    EXPECT_EQ(pageVue(), depart) << "20 pixels from the centre is outside";
}

// --- N°39 -------------------------------------------------------------------------------

class Assiettes39 : public BoardTest {};

TEST_F(Assiettes39, ThePlatesTakeTheDrawnColourAndTheClicksTakeThemAwayAndBack)
{
    // 0.5 x 250 = 125; 0.002 x 250 = 0.5, rounded to the even 0; 0.999 x 250 = 249.75.
    services.random.push({0.5, 0.002, 0.999});
    demarrer(39);
    const QColor assiette(125, 0, 250);
    const QPoint plateau(130, 100);
    const QPoint aubergiste(500, 210);
    EXPECT_EQ(pixel(plateau), assiette);
    EXPECT_EQ(pixel({70, 260}), assiette);
    EXPECT_EQ(pixel(aubergiste), noir);
    EXPECT_EQ(pixel(plateau + QPoint(17, 17)), QColor(100, 100, 100)) << "shadow";
    EXPECT_EQ(pixel({280, 130}), noir) << "the table";

    const QImage depart = pageVue();
    droit(plateau);
    EXPECT_EQ(pageVue(), depart) << "a plate never taken is redrawn unchanged";
    clic(plateau + QPoint(19, 19));
    EXPECT_EQ(pixel(plateau), QColor(245, 245, 245));
    EXPECT_EQ(pixel(plateau + QPoint(17, 17)), QColor(100, 100, 100)) << "the shadow's crescent stays";
    droit(plateau);
    EXPECT_EQ(pixel(plateau), assiette);

    clic(aubergiste + QPoint(25, -25));
    EXPECT_EQ(pixel(aubergiste), QColor(245, 245, 245));
    droit(aubergiste);
    EXPECT_EQ(pixel(aubergiste), noir);

    // A new start draws a new colour, and the right button gives back that one.
    services.random.push({0.2, 0.4, 0.6});
    demarrer(39);
    clic({70, 210});
    EXPECT_EQ(pixel({70, 210}), QColor(245, 245, 245));
    droit({70, 210});
    EXPECT_EQ(pixel({70, 210}), QColor(50, 100, 150));
}

TEST_F(Assiettes39, TheComponentsNeverExceed250)
{
    services.random.push({0.9999999, 0.9999999, 0.9999999});
    demarrer(39);
    EXPECT_EQ(pixel({130, 100}), QColor(250, 250, 250));
    EXPECT_EQ(fenetre->compteurdejeuColour, QColor(250, 250, 250));
}

} // namespace
} // namespace boardtests
