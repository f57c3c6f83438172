// The tricks whose secret is arithmetic: N°64's squares, N°82's rows, N°108's tokens, and
// N°8's number, with the outcomes the hidden strip forces.
#include "boardwindow.h"
#include "misc/tours/tour108.h"
#include "misc/tours/tour64.h"
#include "art/ultrarapide.h"
#include "support/doubles.h"
#include "support/pixels.h"
#include "support/printlog.h"
#include <algorithm>
#include <set>

namespace boardtests {
namespace {

const QColor blanc(255, 255, 255);
const QColor jaune(255, 255, 0);
const QColor bleu(20, 20, 255);
const QString clicSon = QStringLiteral("sound\\click.wav");

int valeur(const char* texte) { return QString::fromLatin1(texte).toInt(); }

// --- N°64 -------------------------------------------------------------------------------

// The numbers take their hundreds from one colour, their tens from another and their units
// from the third, each digit used once: they total 100 a + 10 b + c for the colours' sums.
int totalPreditest(const misc::Placement64& p, int centaines, int dizaines, int unites)
{
    auto somme = [&p](int rangee) { return p[3 * rangee] + p[3 * rangee + 1] + p[3 * rangee + 2]; };
    return 100 * somme(centaines) + 10 * somme(dizaines) + somme(unites);
}

TEST(Preditest64, EveryPlacementOfTheStartGives1665WhateverTheOrderOfTheColours)
{
    for (const misc::Placement64& p : misc::placementsTour64()) {
        EXPECT_EQ(std::set<int>(p.begin(), p.end()), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        std::array<int, 3> ordre = {0, 1, 2};
        do {
            EXPECT_EQ(totalPreditest(p, ordre[0], ordre[1], ordre[2]), 1665);
        } while (std::next_permutation(ordre.begin(), ordre.end()));
    }
}

TEST(Preditest64, TheStripsPlacementsMakeThePredictionFail)
{
    const int attendus[] = {2214, 2556, 1278, 2502};
    for (int r = 0; r < 4; ++r) {
        const misc::Placement64& p = misc::placementsForceesTour64()[r];
        EXPECT_EQ(std::set<int>(p.begin(), p.end()), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(totalPreditest(p, 2, 1, 0), attendus[r]) << "red hundreds, yellow tens, blue units";
        EXPECT_NE(totalPreditest(p, 2, 1, 0), 1665);
    }
}

class Squares64 : public BoardOf<64> {};


TEST_F(Squares64, AClickHidesASquareAndLeavesItsShadow)
{
    EXPECT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    EXPECT_EQ(pixel({85, 45}), QColor(0, 0, 255));
    EXPECT_EQ(pixel({365, 355}), QColor(255, 0, 0));
    const QImage depart = pageVue();
    for (QPoint p : {QPoint(80, 100), QPoint(165, 100), QPoint(200, 100), QPoint(100, 125)})
        clic(p);
    droit({100, 60});
    EXPECT_EQ(pageVue(), depart) << "edges, shadows, gaps and the right button";
    clic({240, 200});
    EXPECT_EQ(pixel({225, 165}), QColor(250, 250, 250));
    EXPECT_EQ(pixel({262, 200}), QColor(250, 250, 250)) << "the digit goes too";
    EXPECT_EQ(pixel({305, 245}), QColor(240, 240, 240)) << "the shadow's band stays";
    const QImage cache = pageVue();
    clic({240, 200});
    EXPECT_EQ(pageVue(), cache);
}

TEST_F(Squares64, TheStripLaysAForcedPlacementOnTheSameSquares)
{
    services.random.push({testsupport::rndFor(2, 4)});
    sons(clicSon);
    clicBande();
    EXPECT_FALSE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    EXPECT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 64 : Preditest"));
    EXPECT_EQ(sons(clicSon), 2);
    EXPECT_TRUE(fenetre->item(QStringLiteral("TOURSTOUR64"))->isChecked());
    EXPECT_EQ(pixel({85, 45}), QColor(0, 0, 255));
    clic({100, 60});
    EXPECT_EQ(pixel({85, 45}), QColor(250, 250, 250)) << "the squares are hidden as before";
}

TEST_F(Squares64, OnATextPageTheStripIsAnOrdinaryRestart)
{
    menu(QStringLiteral("SECRETPAGE1"));
    clicBande();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 64 : Preditest"));
    EXPECT_EQ(pixel({85, 45}), QColor(0, 0, 255));
    EXPECT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible()) << "no forced screen: the strip stays";
}

// --- N°82 -------------------------------------------------------------------------------

TEST(UltraRapide82, TheTotalRuleHoldsForEveryDraw)
{
    const auto& rangees = art::ultrarapide::rows;
    const int constantes[] = {78, 107, 96, 84, 135};
    for (int r = 0; r < 5; ++r)
        for (const char* n : rangees[r])
            EXPECT_EQ(valeur(n) / 10 + 10 * (valeur(n) % 10), constantes[r]) << n;
    for (int code = 0; code < 6 * 6 * 6 * 6 * 6; ++code) {
        int total = 0, u = 0, c = code;
        for (int r = 0; r < 5; ++r, c /= 6) {
            const int n = valeur(rangees[r][c % 6]);
            total += n;
            u += n % 10;
        }
        ASSERT_EQ(total, 100 * (50 - u) + u) << code;
    }
}

class UltraRapide82Screen : public BoardTest {};

// The effect page's picture shows a draw the trick makes: started on those draws, the trick
// prints the very numbers of the picture, and they add up to what the secret page's rule
// reads off their last digits.
TEST_F(UltraRapide82Screen, TheEffectPictureShowsADrawOfTheTrickThatTheRuleAddsUp)
{
    QStringList pictured;
    for (std::size_t r = 0; r < 5; ++r) {
        const int place = art::ultrarapide::pictured[r];
        ASSERT_GE(place, 0);
        ASSERT_LT(place, 6);
        pictured << QString::fromLatin1(art::ultrarapide::rows[r][std::size_t(place)]);
        services.random.push({testsupport::rndFor(place + 1, 6)});
    }
    demarrer(82);
    QStringList printed;
    for (const testsupport::Printed& p : testsupport::printedOn(*fenetre->page))
        printed << p.text.trimmed();
    EXPECT_EQ(printed, pictured);

    int total = 0, u = 0;
    for (const QString& n : pictured) {
        total += n.toInt();
        u += n.toInt() % 10;
    }
    EXPECT_EQ(total, 100 * (50 - u) + u);
}

TEST_F(UltraRapide82Screen, EveryRowIsReadableLeftOfThePicture)
{
    for (int d = 1; d <= 6; ++d) {
        for (int r = 0; r < 5; ++r)
            services.random.push({testsupport::rndFor(d, 6)});
        demarrer(82);
        ASSERT_TRUE(fenetre->imagepage->isVisible());
        const QRect image = fenetre->imagepage->geometry().translated(-fenetre->page->pos());
        const QImage vue = pageVue();
        const QRect encre = testsupport::inkBounds(vue, vue.rect(), blanc);
        EXPECT_LT(encre.right(), image.left()) << "the digits stay clear of the picture";
        EXPECT_GE(encre.left(), 0);
        EXPECT_LT(encre.bottom(), vue.height());
        // Five bands of ink, one per row, with blank lines between them.
        int bandes = 0;
        bool dansBande = false;
        for (int y = 0; y < vue.height(); ++y) {
            const bool encreIci = testsupport::countPixels(vue, QRect(0, y, image.left(), 1),
                                                           [](const QColor& c) { return c != blanc; }) > 0;
            bandes += encreIci && !dansBande;
            dansBande = encreIci;
        }
        EXPECT_EQ(bandes, 5) << d;
    }
    EXPECT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());
}

TEST_F(UltraRapide82Screen, TheStripRestartsWithANewDraw)
{
    demarrer(82);
    for (int r = 0; r < 5; ++r)
        services.random.push({testsupport::rndFor(6, 6)});
    const QImage avant = pageVue();
    clicBande();
    EXPECT_NE(pageVue(), avant);
    EXPECT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 82 : Ultra rapide"));
}

// --- N°108 ------------------------------------------------------------------------------

// The total on the screen with the tokens of 'rouges' (bit j: token j + 1) still red.
int totalAffiche(const misc::Disposition108& d, int rouges)
{
    int total = 0;
    for (int j = 0; j < 12; ++j)
        total += valeur((rouges >> j & 1) ? d.visibles[j] : d.caches[j]);
    return total;
}

TEST(Ordibrivane108, TheAnnouncedTotalIsRightForEveryChoiceOfTokens)
{
    const auto& dispositions = misc::dispositionsTour108();
    for (int l = 0; l < 5; ++l) {
        EXPECT_EQ(totalAffiche(dispositions[l], 0xFFF), 340) << l + 1;
        EXPECT_EQ(totalAffiche(dispositions[l], 0), 400) << l + 1;
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(QString::fromLatin1(dispositions[l].visibles[j]).size(), 2);
    }
    for (int rouges = 0; rouges < 4096; ++rouges) {
        const int k = std::popcount(unsigned(rouges));
        for (int l = 0; l < 4; ++l)
            ASSERT_EQ(totalAffiche(dispositions[l], rouges), 400 - 5 * k) << l + 1 << " " << rouges;
        // Layout "5": 4 per red token of columns 1 and 3, 6 per red token of columns 2 and 4.
        const int impaires = std::popcount(unsigned(rouges & 0x555));
        ASSERT_EQ(totalAffiche(dispositions[4], rouges), 400 - 4 * impaires - 6 * (k - impaires)) << rouges;
    }
}

class Jetons108 : public BoardTest {
protected:
    static QPoint centre(int jeton) { return {110 + 90 * ((jeton - 1) % 4), 100 + 120 * ((jeton - 1) / 4)}; }
    // What the token shows once turned: its black rim, a yellow disc and the hidden number
    // printed on it in the page's font, 20 pixels up and left of its centre.
    ::testing::AssertionResult jetonRetourne(int jeton, const char* nombre) const
    {
        const platform::Surface& page = *fenetre->page;
        const QPoint c = centre(jeton);
        const testsupport::Printed numero{c.x() - 20, c.y() - 20, QString::fromLatin1(nombre), page.fontName(), 30, bleu};
        if (auto montre = testsupport::showsText(page, numero); !montre)
            return montre;
        // The rim and the disc around the number, drawn on a scratch surface.
        platform::Surface brouillon;
        brouillon.resize(100, 100);
        brouillon.setBackColor(blanc);
        brouillon.setFillStyle(0);
        brouillon.setFillColor(QColor(0, 0, 0));
        brouillon.circle(50, 50, 40, QColor(0, 0, 0));
        brouillon.setFillColor(jaune);
        brouillon.circle(50, 50, 34, jaune);
        const QImage disque = brouillon.snapshot().copy(QRect(20, 20, 60, 60)).convertToFormat(QImage::Format_RGB32);
        const QRect texte = testsupport::printedBox(page, numero).translated(-(c - QPoint(30, 30))).adjusted(-2, 0, 2, 0);
        if (!testsupport::differOnlyIn(disque, jetonVu(jeton), texte))
            return ::testing::AssertionFailure() << "the token's rim or disc is not as drawn";
        return ::testing::AssertionSuccess();
    }
    QImage jetonVu(int jeton) const
    {
        return pageVue().copy(QRect(centre(jeton) - QPoint(30, 30), QSize(60, 60))).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(Jetons108, EachStartDrawsOneOfTheFourLayoutsAndNamesIt)
{
    for (int l = 1; l <= 4; ++l) {
        services.random.push({testsupport::rndFor(l, 4)});
        demarrer(108);
        EXPECT_EQ(fenetre->compteurdejeu, QString::number(l));
        EXPECT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());
        EXPECT_EQ(pixel(centre(1) + QPoint(-37, 0)), QColor(0, 0, 0)) << "black rim";
        EXPECT_EQ(pixel(centre(1) + QPoint(-30, 0)), QColor(255, 0, 0));
    }
}

TEST_F(Jetons108, AClickTurnsATokenYellowWithItsHiddenNumber)
{
    services.random.push({testsupport::rndFor(3, 4)});
    demarrer(108);
    clic({200, 100});
    EXPECT_TRUE(jetonRetourne(2, "07"));
    clic({200, 258});
    EXPECT_TRUE(jetonRetourne(6, "17")) << "the middle row reaches y 260";
    const QImage avant = pageVue();
    clic({200, 138});
    clic({145, 100});
    droit({290, 220});
    EXPECT_EQ(pageVue(), avant);
    clic({78, 68});
    EXPECT_TRUE(jetonRetourne(1, "83")) << "the zone's corner, outside the disc";
}

TEST_F(Jetons108, TheStripLaysLayoutFiveWhoseHiddenNumbersDifferBy4Or6)
{
    demarrer(108);
    sons(clicSon);
    clicBande();
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("5"));
    EXPECT_FALSE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    EXPECT_EQ(sons(clicSon), 2);
    EXPECT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 108 : Ordibrivane"));
    clic({200, 100});
    EXPECT_TRUE(jetonRetourne(2, "09"));
    for (int j = 1; j <= 12; ++j)
        clic(centre(j));
    EXPECT_TRUE(jetonRetourne(12, "57"));
}

// --- N°8 --------------------------------------------------------------------------------

class Nombre8 : public BoardTest {
protected:
    // The box round the pixels of exactly this colour, left of the picture.
    static QRect bornes(const QImage& vue, const QColor& couleur)
    {
        QRect box;
        for (int y = 0; y < vue.height(); ++y)
            for (int x = 0; x < 317; ++x)
                if (vue.pixelColor(x, y) == couleur)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
};

TEST_F(Nombre8, EveryNumberFrom1To12CanComeInBlueThenRed)
{
    QImage premiere;
    for (int n = 1; n <= 12; ++n) {
        services.random.push({testsupport::rndFor(n, 12)});
        demarrer(8);
        const QImage vue = pageVue();
        EXPECT_TRUE(testsupport::hasColour(vue, QRect(0, 0, 317, 430), QColor(255, 0, 0))) << n;
        EXPECT_TRUE(testsupport::hasColour(vue, QRect(0, 0, 317, 430), bleu)) << n;
        // The blue copy peeps out at the upper left of the red one.
        EXPECT_EQ(bornes(vue, bleu).topLeft() + QPoint(3, 3), bornes(vue, QColor(255, 0, 0)).topLeft()) << n;
        EXPECT_LT(bornes(vue, QColor(255, 0, 0)).right(), 317) << "clear of the picture";
        EXPECT_TRUE(fenetre->imagepage->isVisible());
        EXPECT_EQ(fenetre->imagepage->geometry().topLeft() - fenetre->page->pos(), QPoint(317, 49));
        if (n == 1)
            premiere = vue;
        else
            EXPECT_NE(vue, premiere);
    }
}

TEST_F(Nombre8, FromASecretPageTheStripBringsTheForcedScreenBack)
{
    services.random.push({testsupport::rndFor(7, 12)});
    demarrer(8);
    const QImage tire = pageVue();
    demarrer(8);
    menu(QStringLiteral("SECRETPAGE2"));
    ASSERT_NE(legende(), QStringLiteral("Tour N° 8 : De 1 à 12"));
    clicBande();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 8 : De 1 à 12"));
    EXPECT_EQ(pageVue(), tire);
}

TEST_F(Nombre8, TheForcedSevenLooksExactlyLikeADrawnSeven)
{
    services.random.push({testsupport::rndFor(7, 12)});
    demarrer(8);
    const QImage tire = pageVue();
    services.random.push({testsupport::rndFor(3, 12)});
    demarrer(8);
    ASSERT_NE(pageVue(), tire);
    sons(clicSon);
    clicBande();
    EXPECT_EQ(pageVue(), tire);
    EXPECT_EQ(sons(clicSon), 2);
    EXPECT_FALSE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    EXPECT_TRUE(fenetre->imagepage->isVisible());
    // The next click on the same spot is an ordinary restart.
    services.random.push({testsupport::rndFor(5, 12)});
    testsupport::clickOver(fenetre, fenetre->AFFICHERTOUR);
    EXPECT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    EXPECT_NE(pageVue(), tire);
}

} // namespace
} // namespace boardtests
