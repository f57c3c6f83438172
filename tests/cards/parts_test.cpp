// The parts, steps and card sets of the multi-part card tricks, walked with the left
// panel's page buttons as the magician walks them.
#include "app/lock.h"
#include "app/pages/pagelibrary.h"
#include "cardwindow.h"
#include "scenes_helpers.h"
#include "cards/deck.h"
#include "cards/tours/tour70.h"
#include "platform/bitmaps.h"
#include "support/mouse.h"
#include "support/pageshape.h"
#include "support/pixels.h"
#include <QAction>
#include <QRegularExpression>
#include <QTest>
#include <array>

namespace {

using cardtests::CardWindowTest;

// A card image's object name and the top left corner it must have, in the coordinates of its
// parent widget.
struct Place {
    const char* card;
    int left;
    int top;
};

class PartsTest : public CardWindowTest {
protected:
    void SetUp() override
    {
        // The secrets lock outlives a window, so it is cleared before the base class builds the
        // fixture, and again in TearDown so that a test that calls lockSecrets() can't affect the
        // next one.
        app::resetLock();
        CardWindowTest::SetUp();
    }
    void TearDown() override { app::resetLock(); }

    // Both helpers click the real panel buttons, index 6 for next and 5 for previous, so the tests
    // go through the window's own click handling rather than call a trick's code directly.
    void suivante() { testsupport::clickCentre(fenetre->Command3DLEFT[6]); }
    void precedente() { testsupport::clickCentre(fenetre->Command3DLEFT[5]); }
    QString legende() const { return fenetre->titrefenetre(); }

    // Checks the listed cards and no others: an extra visible card goes unnoticed here, which is
    // why the tests also count cartesVisibles(). A missing image ends this helper at once, but the
    // calling test goes on.
    void expectPlaced(const std::vector<Place>& places)
    {
        for (const Place& p : places) {
            platform::ImageControl* image = carte(QString::fromLatin1(p.card));
            ASSERT_NE(image, nullptr) << p.card;
            EXPECT_TRUE(image->isVisible()) << p.card;
            EXPECT_EQ(image->pos(), QPoint(p.left, p.top)) << p.card;
        }
    }
    // The image is used without a null check, so the name must be that of an existing card
    // control.
    bool montreFace(const char* card) const
    {
        return carte(QString::fromLatin1(card))->bitmapNumber() == cards::cardFace(QString::fromLatin1(card));
    }
    bool montreDos(const char* card) const { return carte(QString::fromLatin1(card))->bitmapNumber() == 279; }
    // Taken relative to the page, so the expected offsets don't depend on where the page lies in
    // the window.
    QPoint imagepageSurPage() const { return fenetre->imagepage->pos() - fenetre->page->pos(); }
    void expectImagepage(int bitmap, QPoint offset) const
    {
        EXPECT_TRUE(fenetre->imagepage->isVisible());
        // QImage equality also compares the pixel format, hence the conversion. picture() is the
        // bitmap without the text written over it; tests that care about the text compare
        // snapshot() instead.
        EXPECT_EQ(fenetre->imagepage->picture(), platform::bitmap(bitmap).convertToFormat(QImage::Format_ARGB32))
            << "bitmap " << bitmap;
        EXPECT_EQ(imagepageSurPage(), offset);
    }
};

// --- N°47 ---------------------------------------------------------------------------------

TEST_F(PartsTest, Trick47NextLaysFivePacketsOnABlackPageAndPreviousRestarts)
{
    demarrer(47);
    // On the first part there is nothing before, so the click must leave the caption at 1/2.
    precedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 47 : Deviner les 5 (1/2)"));

    suivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 47 : Deviner les 5 (2/2)"));
    EXPECT_EQ(fenetre->page->backColor(), QColor(0, 0, 0));
    EXPECT_TRUE(fenetre->item(QStringLiteral("TOURSTOUR47"))->isChecked());
    // Five packets of five. Card k of packet p has its corner at (10 + 110(p-1) + 5(k-1), 40 +
    // 36(k-1)): the six of diamonds, fifth of the fifth packet, is at (470, 184).
    EXPECT_EQ(cartesVisibles().size(), 25);
    // Packet A headed by the ten of spades; the k-th packet of part 1 gives the k-th cards.
    expectPlaced({{"card10s", 10, 40}, {"cardkc", 15, 76}, {"cardkh", 20, 112}, {"card5h", 25, 148},
                  {"card3c", 30, 184}, {"card9d", 120, 40}, {"cardqd", 230, 40}, {"card4c", 340, 40},
                  {"card7h", 450, 40}, {"card6d", 470, 184}});
    // Cards of a packet overlap, so the lower one has to lie over the one before it for both to be
    // readable.
    EXPECT_TRUE(cardtests::estAuDessus(carte("card3c"), carte("card5h")));
    expectImagepage(344, {90, 325});

    suivante();   // the last part: nothing further
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 47 : Deviner les 5 (2/2)"));

    precedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 47 : Deviner les 5 (1/2)"));
    // These two cards have exchanged places: in part 2 the king was at (15, 76) and the nine at
    // (120, 40). Going back undoes the swap of packet and rank.
    expectPlaced({{"cardkc", 120, 40}, {"card9d", 15, 76}});
}

// The rule of the secret pages, for each of the 25 cards: the card thought of in the k-th
// packet from the left is, once the cards are laid again, the k-th card from the top of the
// packet that holds it.
TEST_F(PartsTest, Trick47TheCardOfTheKthPacketIsTheKthOfItsNewPacket)
{
    demarrer(47);
    // Integer division drops the small shift to the right inside a packet, at most 20 against a
    // step of 110: x = 470 gives 460 / 110 = 4, so packet 5. In the same way y = 184 gives 144 /
    // 36 = 4, so rank 5.
    auto paquet = [](const QPoint& coin) { return (coin.x() - 10) / 110 + 1; };
    auto rang = [](const QPoint& coin) { return (coin.y() - 40) / 36 + 1; };
    QHash<QString, int> paquetPense;
    // The packets have to be noted before the next click, because the same image controls are then
    // moved to their new places.
    for (platform::ImageControl* image : fenetre->cards52())
        if (image->isVisible())
            paquetPense[image->objectName()] = paquet(image->pos());
    // Stops the test if a card is missing, since the loop below would otherwise pass without
    // having checked all 25.
    ASSERT_EQ(paquetPense.size(), 25);
    suivante();
    for (auto it = paquetPense.cbegin(); it != paquetPense.cend(); ++it)
        EXPECT_EQ(rang(carte(it.key())->pos()), it.value()) << it.key().toStdString();
}

// --- N°68 ---------------------------------------------------------------------------------

struct Layout68 {
    // The number handed to the random source, which decides the layout the trick picks.
    double draw;
    // Expected content of compteurdejeu after the start. It also ends the test's name, so it may
    // hold only letters, digits or underscores.
    const char* layout;
    std::vector<Place> grid;    // part 2/2
    std::vector<Place> pairs;   // part 1/2
};

// PartsTest already descends from the test base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class Parts68Test : public PartsTest, public ::testing::WithParamInterface<Layout68> {};

TEST_P(Parts68Test, NextPreviousNextShowTheSameTwentyCards)
{
    const Layout68& c = GetParam();
    // The value must be queued before the trick starts, because the layout is drawn during the
    // start.
    services.random.push({c.draw});
    demarrer(68);
    ASSERT_EQ(fenetre->compteurdejeu, QString::fromLatin1(c.layout));
    const QStringList cartes = cartesVisibles();
    ASSERT_EQ(cartes.size(), 20);

    // The first round goes to part 2 and back, the second goes to part 2 again and stays there.
    // This shows that going back leaves nothing behind that alters the next pass, and the page
    // colour below is that of part 2.
    for (int round = 0; round < 2; ++round) {
        suivante();
        EXPECT_EQ(legende(), QStringLiteral("Tour N° 68 : Le tour des 20 cartes (2/2)"));
        // The lists are compared in order as well as in content, so the twenty cards must be the
        // same ones although their places change.
        EXPECT_EQ(cartesVisibles(), cartes);
        // The corners fit five columns 105 apart from x = 30 and four rows 102 apart from y = 4.
        // In the pairs of part 1 the second card sits 20 to the right of the first and 36 below
        // it.
        expectPlaced(c.grid);
        expectImagepage(408, {590, 10});
        if (round == 0) {
            precedente();
            EXPECT_EQ(legende(), QStringLiteral("Tour N° 68 : Le tour des 20 cartes (1/2)"));
            EXPECT_EQ(cartesVisibles(), cartes);
            expectPlaced(c.pairs);
            expectImagepage(407, {100, 320});
        }
    }
    EXPECT_EQ(fenetre->page->backColor(), QColor(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Parts68Test,
    ::testing::Values(
        Layout68{testsupport::rndFor(1, 3), "1",
                 {{"cardqs", 30, 4}, {"card9d", 450, 4}, {"cardac", 30, 208}, {"cardjc", 450, 310}},
                 {{"cardqs", 10, 20}, {"card7d", 30, 56}, {"cardks", 470, 226}}},
        Layout68{testsupport::rndFor(2, 3), "2",
                 {{"cardjs", 30, 4}, {"cardas", 135, 4}, {"card7s", 30, 310}, {"card8c", 450, 310}},
                 {{"cardkh", 10, 20}, {"card8c", 30, 56}, {"cardjs", 30, 190}}},
        Layout68{testsupport::rndFor(3, 3), "3",
                 {{"card8h", 30, 4}, {"cardqh", 450, 4}, {"cardjs", 30, 310}, {"card10s", 450, 310}},
                 {{"cardjd", 10, 20}, {"card10d", 30, 56}, {"cardks", 470, 226}}}),
    [](const ::testing::TestParamInfo<Layout68>& info) { return std::string("Layout") + info.param.layout; });

// --- N°70 ---------------------------------------------------------------------------------

TEST_F(PartsTest, Trick70SecondPartShowsFortyBacksAndTheFirstPartTheirFacesAgain)
{
    demarrer(70);
    suivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 70 : La carte sympathique (2/2)"));
    // Here compteurdejeu tells the part, 0 for the first and 1 for the second, whereas trick 68
    // keeps its layout number in it.
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("1"));
    EXPECT_EQ(cartesVisibles().size(), 40);
    // The program's own table supplies the card names, while the places are checked against
    // numbers written here: ten columns 36 apart from x = 12 and four rows 105 apart from y = 11,
    // so the last corner is (336, 326).
    for (const cards::CardPlace& place : cards::faceDownRows70())
        EXPECT_TRUE(montreDos(place.card)) << place.card;
    expectPlaced({{"card8d", 12, 11}, {"card9c", 48, 11}, {"card7h", 12, 326}, {"card10s", 336, 326}});
    EXPECT_TRUE(cardtests::estAuDessus(carte("card9c"), carte("card8d")));
    expectImagepage(413, {420, 140});

    precedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 70 : La carte sympathique (1/2)"));
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0"));
    EXPECT_EQ(cartesVisibles().size(), 40);
    for (const cards::CardPlace& place : cards::suitRows70())
        EXPECT_TRUE(montreFace(place.card)) << place.card;
    expectPlaced({{"cardas", 12, 11}, {"card10s", 336, 11}, {"cardah", 12, 116}, {"card10d", 336, 326}});
    expectImagepage(412, {420, 140});
    EXPECT_EQ(fenetre->cardjok->bitmapNumber(), 269);
}

TEST_F(PartsTest, Trick70PanelShowsTheSuitValuesAlikeAtEveryPass)
{
    demarrer(70);
    suivante();
    // snapshot() includes what is written over the panel's bitmap. Each part's first image is
    // kept, so that the second pass can be compared with it pixel by pixel.
    const QImage partie2 = fenetre->imagepage->snapshot();
    // Hearts and diamonds in red over the panel.
    EXPECT_TRUE(testsupport::hasColour(partie2, partie2.rect(), QColor(255, 0, 0)));
    precedente();
    const QImage partie1 = fenetre->imagepage->snapshot();
    EXPECT_TRUE(testsupport::hasColour(partie1, partie1.rect(), QColor(255, 0, 0)));
    suivante();
    EXPECT_EQ(fenetre->imagepage->snapshot(), partie2);
    precedente();
    EXPECT_EQ(fenetre->imagepage->snapshot(), partie1);
}

// --- N°122 --------------------------------------------------------------------------------

TEST_F(PartsTest, Trick122TurnsTheGridAboutItsDiagonalAndKeepsTheGreenPage)
{
    demarrer(122);
    // The colour is read at the start instead of being fixed here; what matters is that neither
    // part change turns the page black, as tricks 47 and 68 do.
    const QColor vert = fenetre->page->backColor();
    suivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 122 : Le paquet des 25 (2/2)"));
    EXPECT_EQ(fenetre->page->backColor(), vert);
    EXPECT_EQ(cartesVisibles().size(), 25);
    // Columns are 105 apart and rows 62. The seven of hearts goes from row 1, column 2 at (135,
    // 10) to row 2, column 1 at (30, 72), and the three of clubs the other way. The queen of clubs
    // and the six of spades are on the diagonal and stay put.
    expectPlaced({{"cardqc", 30, 10}, {"card3c", 135, 10}, {"cardkd", 450, 10}, {"card7h", 30, 72},
                  {"card9h", 30, 258}, {"card6s", 450, 258}});
    EXPECT_TRUE(cardtests::estAuDessus(carte("card7h"), carte("cardqc")));
    EXPECT_FALSE(fenetre->imagepage->isVisible());

    suivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 122 : Le paquet des 25 (2/2)"));

    precedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 122 : Le paquet des 25 (1/2)"));
    EXPECT_EQ(fenetre->page->backColor(), vert);
    expectPlaced({{"cardqc", 30, 10}, {"card7h", 135, 10}, {"card3c", 30, 72}, {"card6s", 450, 258}});
    precedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 122 : Le paquet des 25 (1/2)"));
}

// --- N°74 ---------------------------------------------------------------------------------

TEST_F(PartsTest, Trick74WalksItsSixStepsForwardOnlyOnTheBand)
{
    demarrer(74);
    platform::ImageControl* enleve = carte("cardks");
    enleve->hide();   // as a click of the spectator leaves it
    const QImage etape1 = fenetre->imagepage->snapshot();
    precedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 74 : Elimination parfaite (1/6)"));
    EXPECT_EQ(fenetre->imagepage->snapshot(), etape1);

    QImage avant = etape1;
    // Every step is tried in both directions: next must change the band, then previous must leave
    // the caption on the same step. Each band is compared with the one just before it.
    for (int k = 2; k <= 6; ++k) {
        suivante();
        EXPECT_EQ(legende(), QStringLiteral("Tour N° 74 : Elimination parfaite (%1/6)").arg(k));
        EXPECT_NE(fenetre->imagepage->snapshot(), avant) << "step " << k;
        avant = fenetre->imagepage->snapshot();
        precedente();
        EXPECT_EQ(legende(), QStringLiteral("Tour N° 74 : Elimination parfaite (%1/6)").arg(k));
    }
    // No page reset: what the spectator removed stays removed.
    EXPECT_FALSE(enleve->isVisible());
    EXPECT_EQ(cartesVisibles().size(), 25);

    // The last step's band, as the magician reads it.
    const platform::Surface& bande = *fenetre->imagepage;
    EXPECT_EQ(bande.picture(), platform::bitmap(418).convertToFormat(QImage::Format_ARGB32));
    // The weight is read from the band itself, so it is not under test; the wording, place, size
    // and colours are. The empty fourth entry keeps the blank line, and the last line has its own
    // red in place of the white.
    EXPECT_TRUE(testsupport::showsOnly(
        bande, 0, bande.height(),
        testsupport::linesAt(0, 0, QStringLiteral("Times New Roman"), 12, bande.fontBold(), QColor(255, 255, 255),
                             {{5, "Combien de cartes sont désormais alignées dans"}, {5, "la rangée du bas ?"},
                              {5, "Maintenant, à vous de jouer Monsieur le Magicien."}, {5, ""},
                              {5, "Fin du tour 6/6", QColor(250, 10, 30)}})));

    suivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 74 : Elimination parfaite (6/6)"));
    EXPECT_EQ(fenetre->imagepage->snapshot(), avant);
}

// --- N°72 ---------------------------------------------------------------------------------

const std::array<const char*, 16> cellules72 = {
    "cardas", "card2s", "card3s", "card4s", "card5s", "card6s", "card7s", "card8s",
    "cardah", "card2h", "card3h", "card4h", "card5h", "card6h", "card7h", "card8h",
};

// The value a cell shows: the joker 0, ace 1, two to ten, jack 11, queen 12, king 13.
int valeurMontree(int bitmap)
{
    // The joker has to be handled first, because the formula below would give 14 for 269.
    if (bitmap == 269)
        return 0;
    // Each rank takes four consecutive numbers from 217 on, and the division drops the suit: 217
    // to 220 give 0, a two; 253 gives 9, the ace; 265 gives 12, the king. It holds for faces from
    // 217 to 268; a back, 279, would come out as 16.
    const int rang = (bitmap - 217) / 4;   // 2..10, ace, jack, queen, king
    if (rang <= 8)
        return rang + 2;
    return rang == 9 ? 1 : rang + 1;
}

class Parts72Test : public PartsTest {
protected:
    // A press inside band "21 à 25" (second) or "26 à 30" (third) at the column of total.
    void choisirTotal(int total)
    {
        // The total must be from 21 to 30, with part 3 on screen. For 28, (28 - 21) % 5 = 2
        // selects x = 118, and y is 243 because 28 is in the second band; 23 uses the same column
        // at y = 207.
        const int colonnes[5] = {46, 82, 118, 153, 190};
        const int y = total <= 25 ? 207 : 243;
        const int x = colonnes[(total - 21) % 5];
        QTest::mousePress(fenetre->imagepage, Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseRelease(fenetre->imagepage, Qt::LeftButton, {}, QPoint(x, y));
    }
    // Counts the sixteen cells alone, unlike cartesVisibles(), so other cards on the page have no
    // influence.
    int visibles() const
    {
        int n = 0;
        for (const char* c : cellules72)
            n += carte(QString::fromLatin1(c))->isVisible() ? 1 : 0;
        return n;
    }
    std::array<int, 16> valeurs() const
    {
        // The cell in row r and column c, both from 0, is at index 4r + c. The cells must be face
        // up for the values to mean anything.
        std::array<int, 16> v{};
        for (std::size_t i = 0; i < 16; ++i)
            v[i] = valeurMontree(carte(QString::fromLatin1(cellules72[i]))->bitmapNumber());
        return v;
    }
    bool toutesDeDos() const
    {
        // Looks at the pictures and not at visibility, so a hidden cell with a back also passes;
        // visibles() covers the rest.
        for (const char* c : cellules72)
            if (!montreDos(c))
                return false;
        return true;
    }
};

TEST_F(Parts72Test, ThreeNextClicksReachTheSquareAndThreePreviousClicksComeBack)
{
    demarrer(72);
    EXPECT_EQ(visibles(), 4);
    const QImage planche1 = fenetre->imagepage->snapshot();

    suivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 72 : Le mystérieux carré (2/4)"));
    EXPECT_EQ(visibles(), 16);
    EXPECT_TRUE(toutesDeDos());
    EXPECT_NE(fenetre->imagepage->snapshot(), planche1);
    expectImagepage(415, {390, 10});
    const QImage planche2 = fenetre->imagepage->snapshot();

    suivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 72 : Le mystérieux carré (3/4)"));
    expectImagepage(416, {390, 10});
    // Taken before the total is chosen. The later comparison therefore also shows that the panel
    // comes back without a trace of the choice, even though etattour still holds it.
    const QImage planche3 = fenetre->imagepage->snapshot();
    choisirTotal(21);
    ASSERT_EQ(fenetre->etattour, QStringLiteral("21"));

    suivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 72 : Le mystérieux carré (4/4)"));
    expectImagepage(415, {390, 10});
    // Rows Ac Ah Qc 7c / Jd 8s joker 2s / 5d 10s 3s 3h / 4s 2h 6d 9d.
    const char* attendues[16] = {"cardac", "cardah", "cardqc", "card7c", "cardjd", "card8s", nullptr, "card2s",
                                 "card5d", "card10s", "card3s", "card3h", "card4s", "card2h", "card6d", "card9d"};
    for (std::size_t i = 0; i < 16; ++i) {
        const int face = attendues[i] ? cards::cardFace(QString::fromLatin1(attendues[i])) : 269;
        EXPECT_EQ(carte(QString::fromLatin1(cellules72[i]))->bitmapNumber(), face) << "cell " << i;
    }
    suivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 72 : Le mystérieux carré (4/4)"));

    precedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 72 : Le mystérieux carré (3/4)"));
    EXPECT_TRUE(toutesDeDos());
    EXPECT_EQ(fenetre->imagepage->snapshot(), planche3);
    EXPECT_EQ(fenetre->etattour, QStringLiteral("21"));

    precedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 72 : Le mystérieux carré (2/4)"));
    EXPECT_EQ(visibles(), 16);
    EXPECT_EQ(fenetre->imagepage->snapshot(), planche2);

    precedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 72 : Le mystérieux carré (1/4)"));
    EXPECT_EQ(visibles(), 4);
    // The count survived the step from 4 back to 3, but it must be gone once the first part is
    // shown again.
    EXPECT_TRUE(fenetre->etattour.isEmpty());
    EXPECT_EQ(fenetre->imagepage->snapshot(), planche1);
}

TEST_F(Parts72Test, EveryCountFrom21To30GivesAMagicSquare)
{
    for (int total = 21; total <= 30; ++total) {
        SCOPED_TRACE(total);
        // The trick is started afresh for each total in the same window, so a count left by the
        // previous round must not leak into this one.
        demarrer(72);
        suivante();
        suivante();
        choisirTotal(total);
        ASSERT_EQ(fenetre->etattour, QString::number(total));
        suivante();
        const std::array<int, 16> v = valeurs();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(v[4 * i] + v[4 * i + 1] + v[4 * i + 2] + v[4 * i + 3], total) << "row " << i;
            EXPECT_EQ(v[i] + v[i + 4] + v[i + 8] + v[i + 12], total) << "column " << i;
        }
        // The two diagonals. With rows and columns they make ten lines, and each contains exactly
        // one of the cells 0, 6, 11 and 13. Raising those four cells by one therefore raises every
        // sum by one, which is how a single square serves all ten totals.
        EXPECT_EQ(v[0] + v[5] + v[10] + v[15], total);
        EXPECT_EQ(v[3] + v[6] + v[9] + v[12], total);
    }
    // T = 30: ten of diamonds, nine of hearts, queen of diamonds, jack of clubs.
    EXPECT_EQ(carte("cardas")->bitmapNumber(), cards::cardFace("card10d"));
    EXPECT_EQ(carte("card7s")->bitmapNumber(), cards::cardFace("card9h"));
    EXPECT_EQ(carte("card4h")->bitmapNumber(), cards::cardFace("cardqd"));
    EXPECT_EQ(carte("card6h")->bitmapNumber(), cards::cardFace("cardjc"));
}

TEST_F(Parts72Test, SquareWithoutACountStaysFaceDownAndComesBackAfterABandClick)
{
    demarrer(72);
    suivante();
    suivante();
    suivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 72 : Le mystérieux carré (4/4)"));
    EXPECT_TRUE(toutesDeDos());

    // The total can be chosen on part 3 only after stepping back, since the band is not on the
    // square's own page.
    precedente();
    choisirTotal(26);
    suivante();
    // The first cell is an ace for 21 and gains one for each further unit, so 26 gives 1 + 5 = 6.
    EXPECT_EQ(valeurs()[0], 6);
    // The count survives the way back: the same square again.
    const std::array<int, 16> carre = valeurs();
    precedente();
    suivante();
    EXPECT_EQ(valeurs(), carre);
}

// The deck the first secret page prepares, from the top: "x" an indifferent card, "joker",
// or a card image's name.
std::vector<QString> jeuPrepare72()
{
    const app::pages::TrickPages* pages = app::pages::PageLibrary::program().find(QStringLiteral("cards"), 72);
    // The lines are joined with spaces so that a card name broken over two lines is still found.
    const QString texte = testsupport::textLinesOf(*pages->find(app::pages::PageKind::Secret, 1)).join(QLatin1Char(' '));
    // Group 1 is a number of indifferent cards and group 2 marks a joker; the groups of the
    // written card pattern follow these. Matches come in the order of the text, which is the order
    // of the deck from the top.
    static const QRegularExpression carte(QStringLiteral("(\\d+) cartes indifférentes|(un|second) joker|") +
                                          cardtests::carteEcrite().pattern());
    std::vector<QString> jeu;
    for (auto m = carte.globalMatch(texte); m.hasNext();) {
        const QRegularExpressionMatch trouve = m.next();
        // A group that took no part in the match is empty, which tells the three cases apart. A
        // number n adds n entries "x". A written card is matched again by its own pattern, because
        // its group numbers are shifted in the combined one.
        if (!trouve.captured(1).isEmpty())
            jeu.insert(jeu.end(), trouve.captured(1).toInt(), QStringLiteral("x"));
        else if (!trouve.captured(2).isEmpty())
            jeu.push_back(QStringLiteral("joker"));
        else
            jeu.push_back(cardtests::nomDeCarteEcrite(cardtests::carteEcrite().match(trouve.captured(0))));
    }
    return jeu;
}

int valeurDeCarte72(const QString& carte)
{
    // Accepts the joker or a card image's name, not the "x" of an indifferent card; the caller
    // looks for the key card first.
    return carte == QLatin1String("joker") ? 0 : valeurMontree(cards::cardFace(carte));
}

// The prepared deck, cut and dealt as the secret pages teach: for every cut of 21 to 30
// cards the key card gives the count (21 plus its value, the joker 0), and the four cards,
// the 10 less its value passed under and the twelve dealt next make on the table the square
// that the screen turns up for that count. Any other cut shows on top of the magician's
// packet a card that is neither the joker nor one of the nine after it, so he has the deck
// cut again (from 47 cards on, the second joker: he would hold a mere seven cards).
TEST_F(Parts72Test, TheDealOfTheSecretPagesMakesTheScreensSquareForEveryCut)
{
    const std::vector<QString> jeu = jeuPrepare72();
    // 52 cards and two jokers. The size must be certain before iterators 21 and 31 are formed
    // below.
    ASSERT_EQ(jeu.size(), 54u);
    // A cut of c cards leaves entry c on top, so entries 21 to 30 are what the cuts of 21 to 30
    // cards uncover.
    const std::vector<QString> cartesCles(jeu.begin() + 21, jeu.begin() + 31);
    ASSERT_EQ(cartesCles.front(), QStringLiteral("joker"));
    // Places (1) to (4) of the third secret page, in the cells' order row by row.
    const int placesDesQuatre[4] = {6, 0, 13, 11};

    for (int coupe = 1; coupe <= 46; ++coupe) {
        SCOPED_TRACE(coupe);
        // The cut takes the top cards away and the magician works with what remains, 54 - coupe
        // cards.
        std::vector<QString> paquet(jeu.begin() + coupe, jeu.end());
        const QString cle = paquet.front();
        const bool reconnue = std::find(cartesCles.begin(), cartesCles.end(), cle) != cartesCles.end();
        EXPECT_EQ(reconnue, coupe >= 21 && coupe <= 30) << cle.toStdString();
        if (!reconnue)
            continue;
        const int valeur = valeurDeCarte72(cle);
        EXPECT_EQ(coupe, 21 + valeur);

        std::array<QString, 16> table;
        for (int i = 0; i < 4; ++i)
            table[std::size_t(placesDesQuatre[i])] = paquet[std::size_t(i)];
        paquet.erase(paquet.begin(), paquet.begin() + 4);
        // Moves the top 10 - valeur cards to the bottom, after the first four have been dealt. The
        // next card is then entry (21 + valeur) + 4 + (10 - valeur) = 35 of the deck whatever the
        // cut, so the same twelve cards always follow and only the first four vary.
        std::rotate(paquet.begin(), paquet.begin() + (10 - valeur), paquet.end());
        auto prochaine = paquet.begin();
        // An empty name marks a cell that the first four cards left free; the twelve next cards
        // fill these in row order.
        for (QString& place : table)
            if (place.isEmpty())
                place = *prochaine++;

        demarrer(72);
        suivante();
        suivante();
        choisirTotal(coupe);
        suivante();
        // Faces are compared, so the suits must agree too, not just the values that make the sums.
        for (std::size_t i = 0; i < 16; ++i) {
            const int face = table[i] == QLatin1String("joker") ? 269 : cards::cardFace(table[i]);
            EXPECT_EQ(carte(QString::fromLatin1(cellules72[i]))->bitmapNumber(), face)
                << "cell " << i << ": " << table[i].toStdString();
        }
    }
}

// --- N°126 --------------------------------------------------------------------------------

TEST_F(PartsTest, Trick126WalksItsEightSetsOverTheBand)
{
    demarrer(126);
    precedente();   // set 1: no set before it, the band comes back
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 126 : Divination totale (1/8)"));
    expectImagepage(496, {40, 245});

    for (int s = 2; s <= 8; ++s) {
        suivante();
        EXPECT_EQ(legende(), QStringLiteral("Tour N° 126 : Divination totale (%1/8)").arg(s));
        EXPECT_EQ(fenetre->compteur1, QString::number(s));
        expectImagepage(496, {40, 245});
        // No trick is left checked in the menu on these sets, unlike trick 47, whose item stays
        // checked on its second part.
        EXPECT_EQ(tricksChecked(), 0);
    }
    EXPECT_EQ(fenetre->page->backColor(), QColor(0, 0, 0));
    // Seven cards in one row, 80 apart from x = 20, so the last is at 20 + 6 × 80 = 500.
    expectPlaced({{"card8h", 20, 140}, {"cardkh", 100, 140}, {"card4h", 180, 140}, {"card7s", 260, 140},
                  {"card4d", 340, 140}, {"cardas", 420, 140}, {"card10h", 500, 140}});
    EXPECT_EQ(cartesVisibles().size(), 7);

    suivante();   // set 8 is the last
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 126 : Divination totale (8/8)"));
    expectImagepage(496, {40, 245});

    // Six clicks, from set 8 back to set 2.
    for (int s = 7; s >= 2; --s)
        precedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 126 : Divination totale (2/8)"));
    EXPECT_EQ(cartesVisibles().size(), 6);
    expectPlaced({{"cardjh", 20, 140}, {"card10c", 100, 140}, {"card2s", 180, 140}, {"card6s", 260, 140},
                  {"card7d", 340, 140}, {"card3c", 420, 140}});
}

TEST_F(PartsTest, EveryCardBelongsToExactlyOneSetOf126)
{
    demarrer(126);
    QStringList vues = cartesVisibles();
    for (int s = 2; s <= 8; ++s) {
        suivante();
        vues << cartesVisibles();
    }
    // 52 different names over the eight sets means that together they show the whole deck.
    vues.removeDuplicates();
    EXPECT_EQ(vues.size(), 52);
}

// --- Where the buttons do nothing -----------------------------------------------------------

TEST_F(PartsTest, NoTrickRunningButtonsDoNothingAndSayNothing)
{
    // No trick has been started here, so both clicks must leave the caption alone and open no
    // dialog.
    const QString avant = legende();
    suivante();
    precedente();
    EXPECT_EQ(legende(), avant);
    EXPECT_TRUE(services.dialogs.calls().empty());
}

// The bibliography page keeps the trick's caption; its text is not drawn over.
TEST_F(PartsTest, BibliographyPageKeepsItsTextWhereThePartsWouldChange)
{
    for (int number : {47, 70, 72, 74, 122}) {
        SCOPED_TRACE(number);
        demarrer(number);
        const QString ecran = legende();
        testsupport::triggerItem(*fenetre, QStringLiteral("OPTIONSBIBLIO"));
        ASSERT_EQ(fenetre->titrepage, QStringLiteral("BIBLIOGRAPHIE :"));
        ASSERT_EQ(legende(), ecran);
        // Kept as an image because the caption alone would not reveal a part's cards or text drawn
        // over the bibliography.
        const QImage page = pageVue();
        suivante();
        precedente();
        EXPECT_EQ(legende(), ecran);
        EXPECT_EQ(pageVue(), page);
        EXPECT_TRUE(cartesVisibles().isEmpty());
    }
}

TEST_F(PartsTest, Trick126TextPagesWalkTheirSecretPagesNotTheSets)
{
    demarrer(126);
    testsupport::triggerItem(*fenetre, QStringLiteral("SECRETPAGE1"));
    suivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 126 : Divination totale (secret, page 2/3)"));
    // The set counter stays at 0: on a text page the next button turns the secret pages and must
    // not advance the sets.
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("0"));
    EXPECT_TRUE(cartesVisibles().isEmpty());
}

// The lock hides the secret pages, never the parts of a trick.
TEST_F(PartsTest, LockedSecretsLeaveThePartChangesWorking)
{
    app::lockSecrets();
    demarrer(122);
    suivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 122 : Le paquet des 25 (2/2)"));
    precedente();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 122 : Le paquet des 25 (1/2)"));
    // With the lock on, asking for the secret page changes nothing. The next click then still
    // moves to part 2, which shows that the buttons were not switched over to walking secret
    // pages.
    testsupport::triggerItem(*fenetre, QStringLiteral("SECRETPAGE1"));
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 122 : Le paquet des 25 (1/2)"));
    suivante();
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 122 : Le paquet des 25 (2/2)"));
}

} // namespace
