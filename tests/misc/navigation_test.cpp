// Moving between the tricks, pages and parts of the miscellaneous window: previous and next
// trick over the whole list, the page buttons over the effect and secret pages, the parts
// of N°7 and N°94, and the hidden forcing strip over the restart button.
#include "miscwindow.h"
#include "misc/tricktable.h"
#include "support/printlog.h"
#include <QApplication>

namespace misctests {
namespace {

const std::vector<int> kOrdre = testsupport::trickNumbers(misc::trickTable());   // in menu order

class Navigation : public MiscWindowTest {
protected:
    void SetUp() override
    {
        MiscWindowTest::SetUp();
        fenetre->activateWindow();
        QApplication::setActiveWindow(fenetre);
    }
    // The information boxes shown since the last look (a trick's own questions aside, such
    // as N°62's, which the walk answers Cancel).
    QStringList informations() const
    {
        QStringList prompts;
        for (const testsupport::DialogCall& appel : services.dialogs.calls())
            if (appel.title == QLatin1String("Information!"))
                prompts << appel.prompt;
        return prompts;
    }
    // The information box with this prompt, and no other, since the last look.
    void attendreInformation(const char* prompt)
    {
        EXPECT_EQ(informations(), QStringList{QString::fromUtf8(prompt)});
        services.dialogs.clear();
    }
    void pageSuivante() { boutonGauche(6); }
    void pagePrecedente() { boutonGauche(5); }
};

TEST_F(Navigation, F9AndF8WalkTheWholeListBothWaysAndStopAtTheEndsWithTheirMessages)
{
    demarrer(kOrdre.front());
    for (std::size_t i = 1; i < kOrdre.size(); ++i) {
        if (i % 2)
            QTest::keyClick(fenetre, Qt::Key_F9);
        else
            boutonGauche(3);
        ASSERT_EQ(fenetre->runningTrick(), kOrdre[i]);
        EXPECT_EQ(legende(), fenetre->trickInfo(kOrdre[i])->startCaption);
    }
    EXPECT_TRUE(informations().empty());
    services.dialogs.clear();
    QTest::keyClick(fenetre, Qt::Key_F9);
    attendreInformation("Ce tour est le dernier de la liste. ");
    EXPECT_EQ(fenetre->runningTrick(), kOrdre.back());

    for (int i = int(kOrdre.size()) - 2; i >= 0; --i) {
        if (i % 2)
            QTest::keyClick(fenetre, Qt::Key_F8);
        else
            boutonGauche(2);
        ASSERT_EQ(fenetre->runningTrick(), kOrdre[std::size_t(i)]);
    }
    EXPECT_TRUE(informations().empty());
    services.dialogs.clear();
    boutonGauche(2);
    attendreInformation("Ce tour est le premier de la liste. ");
    EXPECT_EQ(fenetre->runningTrick(), kOrdre.front());
}

// A quick second press on a picture button, which Qt takes for a double click, is one more
// press, as on any push button: two tricks on, two pages on.
TEST_F(Navigation, TwoQuickPressesOnTheNextButtonsMoveTwice)
{
    auto doubleClic = [this](QWidget* bouton) {
        QTest::mouseDClick(fenetre->windowHandle(), Qt::LeftButton, {}, testsupport::pointOver(fenetre, bouton));
    };
    demarrer(kOrdre.front());
    doubleClic(fenetre->Command3DLEFT[3]);
    EXPECT_EQ(fenetre->runningTrick(), kOrdre[2]);

    demarrer(56);
    menu(QStringLiteral("SECRETPAGE1"));
    doubleClic(fenetre->Command3DLEFT[6]);
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 56 : Loterie (secret, page 3/7)"));
    doubleClic(fenetre->Command3DLEFT[5]);
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 56 : Loterie (secret, page 1/7)"));
}

TEST_F(Navigation, NextTrickFromATextPageStartsTheNextTrickScreen)
{
    demarrer(56);
    menu(QStringLiteral("SECRETPAGE3"));
    ASSERT_EQ(legende(), QStringLiteral("Tour N° 56 : Loterie (secret, page 3/7)"));
    menu(QStringLiteral("TOURPROCHAINTOUR"));
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 62 : Astro-coïncidence"));
    EXPECT_EQ(fenetre->titrepage, QString());
}

TEST_F(Navigation, ThePageButtonsWalkEachKindOfPageOnePageAPressAndStopAtItsEnds)
{
    struct Marche {
        int numero;
        const char* premiere;   // the item of the first page
        QStringList legendes;   // the pages in order
    };
    const QString t42 = QStringLiteral("Tour N° 42 : Le voleur de bouteilles (effet, page %1/4)");
    const QString t130 = QStringLiteral("Tour N° 130 : La mémoire du calendrier (secret, page %1/10)");
    const QString t34 = QStringLiteral("Tour N° 34 : Les 30 chapeaux (secret, page %1/2)");
    const QString t105 = QStringLiteral("Tour N° 105 : Magic-tél (secret, page %1/6)");
    const QString t9 = QStringLiteral("Tour N° 9 : Tic tac toe (secret, page %1/5)");
    auto suite = [](const QString& modele, int n) {
        QStringList l;
        for (int k = 1; k <= n; ++k)
            l << modele.arg(k);
        return l;
    };
    const Marche marches[] = {
        {42, "EFFETPAGE1", suite(t42, 4)},     {130, "SECRETPAGE1", suite(t130, 10)},
        {34, "SECRETPAGE1", suite(t34, 2)},    {105, "SECRETPAGE1", suite(t105, 6)},
        {9, "SECRETPAGE1", suite(t9, 5)},
        {64, "EFFETPAGE1", {QStringLiteral("Tour N° 64 : Preditest (effet, page 1/2)"),
                            QStringLiteral("Tour N° 64 : Preditest (effet, page 2/2)")}},
    };
    for (const Marche& m : marches) {
        SCOPED_TRACE(m.numero);
        demarrer(m.numero);
        menu(QLatin1String(m.premiere));
        ASSERT_EQ(legende(), m.legendes.front());
        pagePrecedente();
        EXPECT_EQ(legende(), m.legendes.front());
        for (int k = 1; k < m.legendes.size(); ++k) {
            pageSuivante();
            ASSERT_EQ(legende(), m.legendes[k]);
        }
        // Past the last page nothing moves, and never from the effect to the secret pages.
        pageSuivante();
        EXPECT_EQ(legende(), m.legendes.back());
        for (int k = int(m.legendes.size()) - 2; k >= 0; --k) {
            pagePrecedente();
            ASSERT_EQ(legende(), m.legendes[k]);
        }
    }
    // A trick screen other than a part: nothing.
    demarrer(13);
    pageSuivante();
    pagePrecedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 13 : Coïncidence fatale"));
}

TEST_F(Navigation, FromTheBibliographyPageTheButtonsActOnThePageItWasOpenedFrom)
{
    demarrer(13);
    menu(QStringLiteral("SECRETPAGE2"));
    menu(QStringLiteral("OPTIONSBIBLIO"));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("BIBLIOGRAPHIE :"));
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 13 : Coïncidence fatale (secret, page 2/3)"));
    pageSuivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 13 : Coïncidence fatale (secret, page 3/3)"));
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("SECRET (fin) :"));
    menu(QStringLiteral("OPTIONSBIBLIO"));
    pagePrecedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 13 : Coïncidence fatale (secret, page 2/3)"));
}

TEST_F(Navigation, TheTwoPartsOfN7AreWalkedByThePageButtons)
{
    demarrer(7);
    // Part 2's lines: the numbers from index 46, one line starting with each of 46 to 60.
    auto lignes = [this] {
        int n = 0;
        for (const testsupport::Printed& texte : testsupport::printedOn(*fenetre->page))
            n += texte.text.startsWith(QStringLiteral("(46)")) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(lignes(), 0);
    harness.takeSounds(QStringLiteral("sound\\click.wav"));

    pageSuivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 7 : Les nombres psychiques (2/2)"));
    EXPECT_EQ(fenetre->codetour, QStringLiteral("A7"));
    EXPECT_EQ(fenetre->stylepage, QStringLiteral("BC"));
    EXPECT_EQ(coches(), QStringList{QStringLiteral("7")});
    EXPECT_EQ(lignes(), 1);
    EXPECT_EQ(harness.takeSounds(QStringLiteral("sound\\click.wav")), 1);
    EXPECT_EQ(itemsVisibles("SECRETPAGE", 10), 3);

    pageSuivante();   // part 2 stays, not drawn again
    EXPECT_EQ(lignes(), 1);
    EXPECT_EQ(harness.takeSounds(QStringLiteral("sound\\click.wav")), 0);
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 7 : Les nombres psychiques (2/2)"));

    pagePrecedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 7 : Les nombres psychiques (1/2)"));
    pagePrecedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 7 : Les nombres psychiques (1/2)"));

    // The bibliography page keeps the part's caption: next page shows part 2.
    menu(QStringLiteral("OPTIONSBIBLIO"));
    pageSuivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 7 : Les nombres psychiques (2/2)"));
    EXPECT_EQ(fenetre->titrepage, QString());
    EXPECT_EQ(lignes(), 1);

    // On the text pages the buttons move between text pages only.
    menu(QStringLiteral("SECRETPAGE3"));
    pageSuivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 7 : Les nombres psychiques (secret, page 3/3)"));
    EXPECT_EQ(lignes(), 0);
}

TEST_F(Navigation, ThePageButtonsMoveBetweenTheTwoPartsOfN94)
{
    demarrer(94);
    pagePrecedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 94 : Le crime presque parfait (1/2)"));
    pageSuivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 94 : Le crime presque parfait (2/2)"));
    const QImage partie2 = fenetre->page->snapshot();
    pageSuivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 94 : Le crime presque parfait (2/2)"));
    EXPECT_EQ(fenetre->page->snapshot(), partie2);
    pagePrecedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 94 : Le crime presque parfait (1/2)"));

    // The restart from part 2 brings the start back.
    pageSuivante();
    testsupport::pressOver(fenetre, fenetre->AFFICHERTOUR);
    testsupport::releaseOver(fenetre, fenetre->AFFICHERTOUR);
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 94 : Le crime presque parfait (1/2)"));
}

class Bande : public Navigation {
protected:
    void cliquerBande() { testsupport::clickCentre(fenetre->MASQUEAFFICHERTOUR); }
};

TEST_F(Bande, AForcedOutcomeBringsTheTrickScreenBackFromAnyPageAndHidesTheStrip)
{
    demarrer(8);
    int forces = 0;
    QString legendeVue;
    fenetre->trick(8).forcedScreen.draw = [&] {
        ++forces;
        legendeVue = legende();
    };
    menu(QStringLiteral("SECRETPAGE1"));
    harness.takeSounds(QStringLiteral("sound\\click.wav"));
    ASSERT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());

    cliquerBande();
    EXPECT_EQ(forces, 1);
    EXPECT_EQ(legendeVue, QStringLiteral("Tour N° 8 : De 1 à 12"));
    EXPECT_EQ(fenetre->titrepage, QString());
    EXPECT_EQ(fenetre->stylepage, QStringLiteral("BC"));
    EXPECT_EQ(coches(), QStringList{QStringLiteral("8")});
    EXPECT_EQ(harness.takeSounds(QStringLiteral("sound\\click.wav")), 2);
    EXPECT_FALSE(fenetre->MASQUEAFFICHERTOUR->isVisible());
}

TEST_F(Bande, WithoutAForcedOutcomeTheStripRestartsTheTrick)
{
    // N°69 and N°82 show the strip and force nothing; N°64 forces only from its screen.
    for (int numero : {69, 82, 64}) {
        SCOPED_TRACE(numero);
        demarrer(numero);
        int forces = 0;
        if (numero == 64)
            fenetre->trick(64).forcedScreen.draw = [&forces] { ++forces; };
        else
            fenetre->trick(numero).forcedScreen.draw = nullptr;
        menu(QStringLiteral("SECRETPAGE1"));
        ASSERT_NE(fenetre->titrepage, QString());
        cliquerBande();
        EXPECT_EQ(legende(), fenetre->trickInfo(numero)->startCaption);
        EXPECT_EQ(fenetre->titrepage, QString());
        EXPECT_EQ(forces, 0);
        EXPECT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    }
    // From its trick screen N°64 forces.
    int forces = 0;
    fenetre->trick(64).forcedScreen.draw = [&forces] { ++forces; };
    cliquerBande();
    EXPECT_EQ(forces, 1);
    EXPECT_FALSE(fenetre->MASQUEAFFICHERTOUR->isVisible());
}

TEST_F(Bande, EveryStartHidesTheStripUnlessItUsesIt)
{
    demarrer(8);
    ASSERT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    demarrer(1);
    EXPECT_FALSE(fenetre->MASQUEAFFICHERTOUR->isVisible());
}

} // namespace
} // namespace misctests
