// N°83: two unfolded dice, green plays first, each face played adds its points to the total
// printed on the counter between them.
#include "dicewindow.h"
#include "platform/bitmaps.h"
#include "support/printlog.h"
#include "support/racegame.h"
#include "support/pageshape.h"
#include "app/pages/pagelibrary.h"
#include <QRegularExpression>
#include <map>

namespace dicetests {
namespace {

using testsupport::countColour;

// Points of a face, from a point strictly inside its square.
const QPoint kHaut(90, 30);      // 2
const QPoint kGauche(30, 90);    // 4
const QPoint kCentre(90, 90);    // 6
const QPoint kDroite(150, 90);   // 3
const QPoint kDessous(90, 150);  // 5
const QPoint kBas(90, 225);      // 1
// The face with these points.
const std::map<int, QPoint> kFaces = {{1, kBas}, {2, kHaut}, {3, kDroite}, {4, kGauche}, {5, kDessous}, {6, kCentre}};

const QColor kRouge(255, 0, 0);
const QColor kVert(20, 180, 60);
const QColor kBleu(68, 119, 187);

class RaceTest : public DiceWindowTest {
protected:
    platform::Surface* vert() { return fenetre->dice1; }
    platform::Surface* bleu() { return fenetre->dice3; }
    platform::Surface* compteur() { return fenetre->dice2; }

    void SetUp() override
    {
        DiceWindowTest::SetUp();
        demarrer(83);
    }

    // A player's choice: the pointer comes over the face, then clicks it.
    void jouer(platform::Surface* net, QPoint face)
    {
        survoler(net, face);
        cliquer(net, face);
    }

    // The counter shows bitmap 435 with " total" in Times New Roman 20, red, and nothing else.
    ::testing::AssertionResult compteurAttendu(int total)
    {
        return compteurMontre({{10, 12, QStringLiteral(" %1").arg(total), QStringLiteral("Times New Roman"), 20, kRouge}});
    }
    ::testing::AssertionResult compteurVide() { return compteurMontre({}); }
    ::testing::AssertionResult compteurMontre(const std::vector<testsupport::Printed>& textes)
    {
        const platform::Surface& boite = *compteur();
        if (boite.picture() != platform::bitmap(435).convertToFormat(QImage::Format_ARGB32))
            return ::testing::AssertionFailure() << "the counter does not show bitmap 435";
        return testsupport::showsOnly(boite, 0, boite.height(), textes);
    }
};

TEST_F(RaceTest, BoardShowsTwoNetsAndTheCounterWithGreenToPlay)
{
    EXPECT_EQ(titre(), QStringLiteral("Tour N° 83 : Le premier arrivé à 80"));
    EXPECT_EQ(vert()->geometry(), QRect(80, 100, 183, 243));
    EXPECT_EQ(compteur()->geometry(), QRect(303, 160, 60, 60));
    EXPECT_EQ(bleu()->geometry(), QRect(403, 100, 180, 240));
    for (platform::Surface* box : {vert(), compteur(), bleu()})
        EXPECT_TRUE(box->isVisible() && box->isEnabled());
    for (int numero = 1; numero <= 3; ++numero) {
        EXPECT_FALSE(launcher(numero)->isVisible());
        EXPECT_TRUE(launcher(numero)->isEnabled());
    }
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("1"));
    EXPECT_TRUE(compteurVide());

    // Each net: six coloured squares in a cross with black edges and red pips on white.
    for (auto [net, couleur] : {std::pair{vert(), kVert}, std::pair{bleu(), kBleu}}) {
        const QImage vue = net->snapshot();
        EXPECT_EQ(vue.pixelColor(20, 20), QColor(Qt::white)) << "corner outside the cross";
        EXPECT_EQ(vue.pixelColor(170, 200), QColor(Qt::white));
        for (QPoint dans : {QPoint(95, 20), QPoint(20, 95), QPoint(95, 95), QPoint(170, 95), QPoint(95, 140), QPoint(95, 200)})
            EXPECT_EQ(vue.pixelColor(dans), couleur) << dans.x() << "," << dans.y();
        EXPECT_EQ(vue.pixelColor(60, 95), QColor(Qt::black));
        EXPECT_EQ(vue.pixelColor(90, 210), kRouge) << "the one pip";
        EXPECT_EQ(vue.pixelColor(150, 90), kRouge) << "a pip of the three";
        // 21 dots of line width 8.
        EXPECT_GT(countColour(vue, vue.rect(), kRouge), 21 * 30);
    }
}

TEST_F(RaceTest, PlaysAlternateAndAddUpOnTheCounter)
{
    harness.takeSounds({});
    jouer(vert(), kDroite);
    EXPECT_EQ(fenetre->points.totalpoints, 3);
    EXPECT_EQ(fenetre->points.pointsde1, 3);
    EXPECT_TRUE(compteurAttendu(3));
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("2"));
    EXPECT_EQ(harness.takeSounds(QStringLiteral("sound\\dice3.WAV")), 1);

    // Only blue reacts now.
    jouer(vert(), kCentre);
    EXPECT_EQ(fenetre->points.totalpoints, 3);

    jouer(bleu(), kCentre);
    EXPECT_EQ(fenetre->points.totalpoints, 9);
    EXPECT_EQ(fenetre->points.pointsde3, 6);
    EXPECT_TRUE(compteurAttendu(9));
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("1"));
    EXPECT_EQ(harness.takeSounds(QStringLiteral("sound\\dice6.WAV")), 1);

    const std::pair<QPoint, int> faces[] = {{kHaut, 2}, {kGauche, 4}, {kDessous, 5}, {kBas, 1}};
    int total = 9;
    for (auto [face, valeur] : faces) {
        jouer(vert(), face);
        jouer(bleu(), face);
        total += 2 * valeur;
        EXPECT_EQ(fenetre->points.totalpoints, total);
    }
}

TEST_F(RaceTest, EdgesAndCornersAddNothingAndKeepTheTurn)
{
    const QPoint horsFace[] = {{60, 90}, {90, 60}, {120, 150}, {20, 20}, {170, 200}, {0, 90}};
    for (QPoint point : horsFace) {
        jouer(vert(), point);
        EXPECT_EQ(fenetre->points.totalpoints, 0) << point.x() << "," << point.y();
        EXPECT_EQ(fenetre->compteur1, QStringLiteral("1"));
    }
    EXPECT_TRUE(compteurVide());
}

TEST_F(RaceTest, TotalGoesPastEightyWithNoWinnerAnnounced)
{
    for (int tour = 0; tour < 8; ++tour) {
        jouer(vert(), kCentre);
        jouer(bleu(), kCentre);
    }
    EXPECT_EQ(fenetre->points.totalpoints, 96);
    EXPECT_TRUE(compteurAttendu(96));
    EXPECT_TRUE(services.dialogs.calls().empty());
}

TEST_F(RaceTest, HoverFramesThePointedFaceInRedOnlyOnTheNetWhoseTurnItIs)
{
    const QImage avantBleu = bleu()->snapshot();
    survoler(bleu(), kCentre);
    EXPECT_EQ(bleu()->snapshot(), avantBleu) << "not blue's turn";

    survoler(vert(), kCentre);
    QImage vue = vert()->snapshot();
    EXPECT_EQ(vue.pixelColor(90, 60), kRouge) << "top edge of the centre square";
    EXPECT_EQ(vue.pixelColor(60, 90), kRouge);
    EXPECT_EQ(vue.pixelColor(120, 90), kRouge);
    EXPECT_EQ(vue.pixelColor(90, 120), kRouge);
    EXPECT_EQ(vue.pixelColor(90, 180), QColor(Qt::black));

    // Moving on: the old frame goes back to black, the new one is whole.
    survoler(vert(), kDroite);
    vue = vert()->snapshot();
    EXPECT_EQ(vue.pixelColor(90, 60), QColor(Qt::black));
    EXPECT_EQ(vue.pixelColor(120, 90), kRouge) << "shared edge, framed last";
    EXPECT_EQ(vue.pixelColor(150, 60), kRouge);
    // An edge keeps the last frame.
    survoler(vert(), QPoint(60, 90));
    EXPECT_EQ(vert()->snapshot().pixelColor(150, 60), kRouge);
    // The frames leave the faces' colour inside.
    EXPECT_EQ(vue.pixelColor(95, 95), kVert);
}

TEST_F(RaceTest, ClickWithoutMoveOverTheNetPlaysTheFaceUnderThePress)
{
    survoler(fenetre->page, QPoint(10, 10));
    cliquer(vert(), kBas);
    EXPECT_EQ(fenetre->points.totalpoints, 1);
}

TEST_F(RaceTest, WithSoundOffPlaysAreSilent)
{
    testsupport::triggerItem(*fenetre, QStringLiteral("OPTIONSSONOFF"));
    const std::size_t avant = services.sounds->played.size();
    jouer(vert(), kHaut);
    EXPECT_EQ(fenetre->points.totalpoints, 2);
    EXPECT_EQ(services.sounds->played.size(), avant);
}

TEST_F(RaceTest, RestartBringsANewBoardAtZeroWithGreenToPlay)
{
    jouer(vert(), kCentre);
    ASSERT_EQ(fenetre->compteur1, QStringLiteral("2"));
    testsupport::clickCentre(fenetre->AFFICHERTOUR);
    EXPECT_EQ(fenetre->points.totalpoints, 0);
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("1"));
    EXPECT_TRUE(compteurVide());
    jouer(vert(), kHaut);
    EXPECT_TRUE(compteurAttendu(2));
}

TEST_F(RaceTest, NetsAreOrdinaryDiceAgainOnTheNextTrick)
{
    jouer(vert(), kCentre);
    demarrer(106);
    EXPECT_EQ(vert()->geometry(), QRect(97, 155, 120, 120));
    EXPECT_EQ(compteur()->geometry(), QRect(253, 155, 120, 120));
    EXPECT_EQ(facesVues(), (std::array<int, 3>{0, 0, 0}));
    lancer(2, 4);
    EXPECT_EQ(faceVue(2), 4);
    EXPECT_EQ(fenetre->points.totalpoints, 0);
}

// --- The method of the secret pages ----------------------------------------------------

QString secretText83()
{
    const app::pages::TrickPages* pages = app::pages::PageLibrary::program().find(QStringLiteral("dice"), 83);
    QStringList lines;
    for (int k = 1; pages && k <= pages->secretPages; ++k)
        lines << testsupport::textLinesOf(*pages->find(app::pages::PageKind::Secret, k));
    return lines.join(QLatin1Char(' ')).simplified();
}

// The key totals the pages list, with the 3 the magician opens on.
std::vector<int> keyTotals83()
{
    std::vector<int> keys = {3};
    static const QRegularExpression list(QStringLiteral("(\\d+)(?: - (\\d+))+"));
    const QString text = secretText83();
    const QString found = list.match(text).captured(0);
    for (const QString& n : found.split(QStringLiteral(" - ")))
        keys.push_back(n.toInt());
    keys.pop_back();   // 80, the target
    return keys;
}

// Every reply of the opponent, every opening: the magician who opens with 3 and then
// completes each choice to 7 reaches 80 first; when the opponent opens, his answers of
// page 2 win every game but the one opened with 3, which a single slip gives him.
TEST(Race83Method, KeyTotalsWinEveryGameTheyCanWin)
{
    const QString text = secretText83();
    const std::vector<int> keys = keyTotals83();
    EXPECT_EQ(keys, (std::vector<int>{3, 10, 17, 24, 31, 38, 45, 52, 59, 66, 73}));
    testsupport::RaceGame game(keys, 80, 6, false);
    EXPECT_TRUE(text.contains(QStringLiteral("le magicien commence par 3")));
    EXPECT_TRUE(game.magicianAlwaysWins(game.magicianAdds(0)));
    EXPECT_TRUE(text.contains(QStringLiteral("(sur 2, il clique sur 1)")));
    EXPECT_EQ(game.magicianAdds(2), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("(sur 5, il clique sur 5)")));
    EXPECT_EQ(game.magicianAdds(5), 5);
    for (int opening : {1, 2, 4, 5, 6})
        EXPECT_TRUE(game.afterSpectator(opening)) << opening;
    EXPECT_TRUE(text.contains(QStringLiteral("sur 3, il attend le premier faux pas")));
    EXPECT_FALSE(game.afterSpectator(3));
    EXPECT_TRUE(game.onlyASlipLoses(3));
}

// The example game of the first secret page, played on the board: the magician on the
// green net, the opponent on the blue one; after each click the counter shows the total
// the page gives.
TEST_F(RaceTest, TheExampleGameShowsThePagesTotalsOnTheCounter)
{
    static const QRegularExpression coup(QStringLiteral("clique sur (\\d) : (?:le compteur affiche )?(\\d+)"));
    int coups = 0;
    for (auto it = coup.globalMatch(secretText83()); it.hasNext(); ++coups) {
        const QRegularExpressionMatch match = it.next();
        SCOPED_TRACE(match.captured(0).toStdString());
        jouer(coups % 2 == 0 ? vert() : bleu(), kFaces.at(match.captured(1).toInt()));
        EXPECT_TRUE(compteurAttendu(match.captured(2).toInt()));
    }
    EXPECT_EQ(coups, 5);
}

// Games on the board: the magician opens on the green net, the opponent answers every
// face in turn on the blue one, and the magician's click brings the counter to 80.
TEST_F(RaceTest, PlayedByTheKeyTotalsTheMagiciansClickMakesEighty)
{
    testsupport::RaceGame game(keyTotals83(), 80, 6, false);
    for (int first = 1; first <= 6; ++first) {
        testsupport::clickCentre(fenetre->AFFICHERTOUR);
        int total = 0;
        int his = first;
        while (true) {
            const int mine = game.magicianAdds(total);
            jouer(vert(), kFaces.at(mine));
            total += mine;
            ASSERT_EQ(fenetre->points.totalpoints, total);
            if (total == 80)
                break;
            ASSERT_LT(total, 80);
            jouer(bleu(), kFaces.at(his));
            total += his;
            ASSERT_LT(total, 80) << "the opponent reached 80";
            his = his % 6 + 1;
        }
        EXPECT_TRUE(compteurAttendu(80)) << first;
    }
}

} // namespace
} // namespace dicetests
