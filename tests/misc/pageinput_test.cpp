// The page's mouse input: one table of rows sends a left or right press to the running
// trick's block, on its trick screen only, with the click point handed over in the
// window's current position and the page's drawing state prepared for the button.
#include "miscwindow.h"
#include "misc/saisiepage.h"
#include "platform/bitmaps.h"

namespace misctests {
namespace {

using misc::Procedure;

class SaisiePage : public MiscWindowTest {
protected:
    // The blocks each record the call, with the click point as the window holds it.
    struct Appel {
        QString bloc;
        int bouton = 0;
        float x = 0;
        float y = 0;
    };
    std::vector<Appel> appels;

    void enregistrer(int numero, Procedure procedure, const char* nom)
    {
        fenetre->blocs(numero).procedures[procedure] = [this, nom] {
            appels.push_back({QLatin1String(nom), 0, fenetre->CurrentX, fenetre->CurrentY});
        };
    }
    void enregistrerEnLigne(int numero)
    {
        fenetre->blocs(numero).clicPage = [this](int bouton) {
            appels.push_back({QStringLiteral("en ligne"), bouton, fenetre->CurrentX, fenetre->CurrentY});
        };
    }
};

TEST_F(SaisiePage, ALeftClickOnTheBoardHandsTheCellOverWithTheNoughtsDrawingState)
{
    demarrer(9);
    enregistrerEnLigne(9);
    fenetre->page->setFillStyle(0);
    fenetre->page->setDrawWidth(1);

    cliquerPage(220, 110);
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].bouton, 1);
    EXPECT_EQ(appels[0].x, 220.f);
    EXPECT_EQ(appels[0].y, 110.f);
    EXPECT_EQ(fenetre->page->fillStyle(), 1);
    EXPECT_EQ(fenetre->page->drawWidth(), 3);

    cliquerPage(300, 300, Qt::RightButton);
    ASSERT_EQ(appels.size(), 2u);
    EXPECT_EQ(appels[1].bouton, 2);
}

TEST_F(SaisiePage, EachRowCallsItsProcedureWithItsColoursForItsButton)
{
    struct Cas {
        int numero;
        Qt::MouseButton bouton;
        Procedure procedure;
        QColor plume;
        int largeur;
    };
    const Cas cas[] = {
        {4, Qt::LeftButton, Procedure::entourercase, QColor(255, 0, 0), 1},
        {13, Qt::RightButton, Procedure::entourercase, QColor(255, 255, 255), 1},
        {63, Qt::RightButton, Procedure::entourercase, QColor(255, 255, 255), 1},
        {32, Qt::LeftButton, Procedure::clicjeu1, QColor(240, 240, 240), 5},
        {32, Qt::RightButton, Procedure::clicjeu1, QColor(0, 0, 0), 5},
        {54, Qt::LeftButton, Procedure::clicjeu2, QColor(255, 255, 255), 1},
        {50, Qt::LeftButton, Procedure::clicjeu2, QColor(0, 0, 0), 1},
        {108, Qt::LeftButton, Procedure::clicjeu3, QColor(78, 118, 112), 1},
        {110, Qt::LeftButton, Procedure::dessinsymboles, QColor(78, 118, 112), 1},
        {105, Qt::LeftButton, Procedure::afficherannuaire, QColor(78, 118, 112), 1},
        {18, Qt::LeftButton, Procedure::choisirheure, QColor(78, 118, 112), 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.numero);
        appels.clear();
        demarrer(c.numero);
        fenetre->blocs(c.numero).procedures.clear();
        enregistrer(c.numero, c.procedure, "bloc");
        // What the scene left does not matter: each row sets what it draws with.
        fenetre->page->setForeColor(QColor(78, 118, 112));
        fenetre->page->setDrawWidth(1);
        cliquerPage(333, 222, c.bouton);
        ASSERT_EQ(appels.size(), 1u);
        EXPECT_EQ(appels[0].x, 333.f);
        EXPECT_EQ(fenetre->page->foreColor(), c.plume);
        EXPECT_EQ(fenetre->page->drawWidth(), c.largeur);
    }
}

TEST_F(SaisiePage, NoBlockRunsOffTheTrickScreenOrForAButtonTheTrickDoesNotPlay)
{
    demarrer(18);
    enregistrer(18, Procedure::choisirheure, "heure");
    cliquerPage(100, 100, Qt::RightButton);   // N°18 plays the left button only
    cliquerPage(100, 100, Qt::MiddleButton);
    EXPECT_TRUE(appels.empty());

    // An effect page changes the caption; the bibliography page keeps it, but it is a text
    // page all the same.
    menu(QStringLiteral("OPTIONSBIBLIO"));
    ASSERT_EQ(legende(), QStringLiteral("Tour N° 18 : L'heure secrète!"));
    cliquerPage(100, 100);
    menu(QStringLiteral("EFFETPAGE1"));
    cliquerPage(100, 100);
    EXPECT_TRUE(appels.empty());

    // Another trick's caption under this trick's code.
    demarrer(18);
    fenetre->setTitrefenetre(QStringLiteral("Tour N° 15 : La pendule du sorcier"));
    cliquerPage(100, 100);
    EXPECT_TRUE(appels.empty());

    demarrer(18);
    cliquerPage(100, 100);
    EXPECT_EQ(appels.size(), 1u);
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
    enregistrerEnLigne(3);
    cliquerPage(109, 395);
    cliquerPage(150, 380);
    cliquerPage(189, 395);   // the border between boxes 1 and 2
    EXPECT_TRUE(appels.empty());
    cliquerPage(190, 395);
    cliquerPage(508, 409);
    EXPECT_EQ(appels.size(), 2u);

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
    demarrer(34);
    enregistrer(34, Procedure::clicjeu1, "chapeau");
    fenetre->compteurdejeu = QStringLiteral("0");
    cliquerPage(100, 100);
    EXPECT_TRUE(appels.empty());
    fenetre->compteurdejeu = QStringLiteral("1");
    cliquerPage(100, 100);
    EXPECT_EQ(appels.size(), 1u);

    // N°39, right button: the plate colour, or black inside the innkeeper's plate.
    demarrer(39);
    fenetre->couleurcompteurdejeu = QColor(12, 34, 56);
    enregistrer(39, Procedure::clicjeu1, "assiette");
    cliquerPage(200, 200, Qt::RightButton);
    EXPECT_EQ(fenetre->page->fillColor(), QColor(12, 34, 56));
    EXPECT_EQ(fenetre->page->foreColor(), QColor(12, 34, 56));
    cliquerPage(500, 210, Qt::RightButton);
    EXPECT_EQ(fenetre->page->fillColor(), QColor(0, 0, 0));
    EXPECT_EQ(fenetre->page->snapshot().pixelColor(500, 210), QColor(0, 0, 0));
    EXPECT_EQ(appels.size(), 3u);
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
