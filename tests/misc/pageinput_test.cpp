// The page's mouse input: a left or right press reaches the running trick's click for that
// button, on its screen only, with the click point handed over in the window's current
// position and the page's drawing state prepared for the button.
#include "miscwindow.h"
#include "misc/pageinput.h"
#include "platform/bitmaps.h"

namespace misctests {
namespace {

class SaisiePage : public MiscWindowTest {
protected:
    QImage image() const { return fenetre->page->snapshot(); }
};

TEST_F(SaisiePage, ALeftClickOnTheBoardHandsTheCellOverWithTheNoughtsDrawingState)
{
    demarrer(9);
    fenetre->page->setFillStyle(0);
    fenetre->page->setDrawWidth(1);

    QImage avant = image();
    cliquerPage(220, 110);
    EXPECT_EQ(fenetre->CurrentX, 220.f);
    EXPECT_EQ(fenetre->CurrentY, 110.f);
    EXPECT_NE(image(), avant);
    EXPECT_EQ(fenetre->page->fillStyle(), 1);
    EXPECT_EQ(fenetre->page->drawWidth(), 3);

    avant = image();
    cliquerPage(300, 300, Qt::RightButton);
    EXPECT_NE(image(), avant);
}

TEST_F(SaisiePage, EachClickDrawsWithItsColoursForItsButton)
{
    // A right click wipes what a left click drew at the same point.
    struct Cas {
        int numero;
        Qt::MouseButton bouton;
        QPoint point;
        std::optional<QColor> plume;   // none: the trick draws with its own colours
    };
    const Cas cas[] = {
        {4, Qt::LeftButton, {85, 55}, QColor(255, 0, 0)},
        {13, Qt::RightButton, {85, 55}, QColor(255, 255, 255)},
        {63, Qt::RightButton, {25, 145}, QColor(255, 255, 255)},
        {32, Qt::LeftButton, {85, 70}, QColor(240, 240, 240)},
        {32, Qt::RightButton, {85, 70}, QColor(0, 0, 0)},
        {54, Qt::LeftButton, {175, 40}, QColor(255, 255, 255)},
        {50, Qt::LeftButton, {200, 160}, QColor(0, 0, 0)},
        {108, Qt::LeftButton, {85, 70}, {}},
        {110, Qt::LeftButton, {10, 10}, {}},
        {105, Qt::LeftButton, {25, 10}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.numero);
        demarrer(c.numero);
        if (c.bouton == Qt::RightButton)
            cliquerPage(c.point.x(), c.point.y(), Qt::LeftButton);
        // What the scene left does not matter: each click sets what it draws with.
        fenetre->page->setForeColor(QColor(78, 118, 112));
        fenetre->page->setDrawWidth(1);
        const QImage avant = image();
        cliquerPage(c.point.x(), c.point.y(), c.bouton);
        EXPECT_EQ(fenetre->CurrentX, float(c.point.x()));
        const QImage apres = image();
        int changes = 0;
        int dansLaPlume = 0;
        for (int y = 0; y < apres.height(); ++y)
            for (int x = 0; x < apres.width(); ++x)
                if (apres.pixel(x, y) != avant.pixel(x, y)) {
                    ++changes;
                    dansLaPlume += c.plume && apres.pixelColor(x, y).rgb() == c.plume->rgb() ? 1 : 0;
                }
        EXPECT_GT(changes, 0);
        if (c.plume) {
            EXPECT_GT(dansLaPlume, 0);
        }
    }
}

TEST_F(SaisiePage, NoClickPlaysOffTheTrickScreenOrForAButtonTheTrickDoesNotPlay)
{
    // N°18's hour buttons stop the clock: here the button of 3 o'clock.
    const auto cliquerTroisHeures = [this](Qt::MouseButton bouton) {
        fenetre->Timer1->setEnabled(true);
        cliquerPage(540, 100, bouton);
        return !fenetre->Timer1->isEnabled();
    };
    demarrer(18);
    EXPECT_FALSE(cliquerTroisHeures(Qt::RightButton));   // N°18 plays the left button only
    EXPECT_FALSE(cliquerTroisHeures(Qt::MiddleButton));

    // An effect page changes the caption; the bibliography page keeps it, but it is a text
    // page all the same.
    menu(QStringLiteral("OPTIONSBIBLIO"));
    ASSERT_EQ(legende(), QStringLiteral("Tour N° 18 : L'heure secrète!"));
    EXPECT_FALSE(cliquerTroisHeures(Qt::LeftButton));
    menu(QStringLiteral("EFFETPAGE1"));
    EXPECT_FALSE(cliquerTroisHeures(Qt::LeftButton));

    // Another trick's caption under this trick's code.
    demarrer(18);
    fenetre->setTitrefenetre(QStringLiteral("Tour N° 15 : La pendule du sorcier"));
    EXPECT_FALSE(cliquerTroisHeures(Qt::LeftButton));

    demarrer(18);
    EXPECT_TRUE(cliquerTroisHeures(Qt::LeftButton));
}

TEST_F(SaisiePage, AMiddleClickLeavesTheCurrentPositionAtTheLastMove)
{
    demarrer(4);
    survolerPage(50, 60);
    EXPECT_EQ(fenetre->CurrentX, 50.f);
    EXPECT_EQ(fenetre->CurrentY, 60.f);
    cliquerPage(200, 210, Qt::MiddleButton);
    EXPECT_EQ(fenetre->CurrentX, 50.f);
    EXPECT_EQ(fenetre->CurrentY, 60.f);
}

TEST_F(SaisiePage, RegionsCountOnlyStrictlyInside)
{
    // N°3's five boxes; a click on a border belongs to none.
    demarrer(3);
    const QImage boites = image();
    cliquerPage(109, 395);
    cliquerPage(150, 380);
    cliquerPage(189, 395);   // the border between boxes 1 and 2
    EXPECT_EQ(image(), boites);
    cliquerPage(190, 395);
    EXPECT_NE(image(), boites);
    demarrer(3);
    cliquerPage(508, 409);
    EXPECT_NE(image(), boites);

    // N°56's tiles beep, inside their area only.
    demarrer(56);
    const int avant = services.dialogs.beeps();
    cliquerPage(80, 200);
    cliquerPage(319, 369);
    EXPECT_EQ(services.dialogs.beeps(), avant + 1);
    menu(QStringLiteral("SECRETPAGE3"));
    cliquerPage(200, 200);
    EXPECT_EQ(services.dialogs.beeps(), avant + 1);
}

TEST_F(SaisiePage, FurtherConditionsOfTheHatsAndTheInnkeepersPlate)
{
    // N°34: a click on a hat's crown stars it, once the start has drawn the hats.
    demarrer(34);
    const QImage chapeaux = image();
    fenetre->compteurdejeu = QStringLiteral("0");
    cliquerPage(60, 90);
    EXPECT_EQ(image(), chapeaux);
    fenetre->compteurdejeu = QStringLiteral("1");
    cliquerPage(60, 90);
    EXPECT_NE(image(), chapeaux);

    // N°39, right button: the plate colour, or black inside the innkeeper's plate.
    demarrer(39);
    fenetre->compteurdejeuColour = QColor(12, 34, 56);
    cliquerPage(200, 200, Qt::RightButton);
    EXPECT_EQ(fenetre->page->fillColor(), QColor(12, 34, 56));
    EXPECT_EQ(fenetre->page->foreColor(), QColor(12, 34, 56));
    cliquerPage(500, 210, Qt::RightButton);
    EXPECT_EQ(fenetre->page->fillColor(), QColor(0, 0, 0));
    EXPECT_EQ(fenetre->page->snapshot().pixelColor(500, 210), QColor(0, 0, 0));
}

TEST_F(SaisiePage, AMoveEmptiesTheStatusLineAndSetsThePointerOverTheTiles)
{
    demarrer(56);
    fenetre->LABELPANEL3DBOTTOM->setText(QStringLiteral("Effet"));
    survolerPage(200, 200);
    EXPECT_EQ(fenetre->LABELPANEL3DBOTTOM->text(), QString());
    EXPECT_EQ(fenetre->abscisse, QStringLiteral("200"));
    EXPECT_EQ(fenetre->page->cursor().shape(), Qt::PointingHandCursor);
    survolerPage(300, 400);   // clear of the tiles and their area
    EXPECT_EQ(fenetre->page->cursor().shape(), Qt::ArrowCursor);

    demarrer(4);
    survolerPage(200, 200);
    EXPECT_EQ(fenetre->page->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace misctests
