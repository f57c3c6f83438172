// The magician's secret card entry: N°2 shows the typed card in its crystal ball, N°59 in
// front of the ball chosen by X, Y or Z. Keys are pressed on the page as a person types.
#include "scenes_helpers.h"
#include "support/pixels.h"
#include <QTest>

namespace cardtests {
namespace {

const QColor rouge(255, 0, 0);
const QColor gris(128, 128, 128);

class KeyEntry : public CardWindowTest {
protected:
    // Keys by their Qt key, for letters and digits alike.
    void taper(std::initializer_list<Qt::Key> touches, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (Qt::Key k : touches)
            QTest::keyClick(fenetre->page, k, modifiers);
    }
    QPoint place(const char* nom) const { return carte(QString::fromLatin1(nom))->pos(); }
};

// --- N°2 -------------------------------------------------------------------------------

TEST_F(KeyEntry, OrdiPredictionShowsEachTypedCardInFrontOfTheLastInTheBall)
{
    demarrer(2);
    taper({Qt::Key_C, Qt::Key_A});
    // compteur1 remembers the letter of the suit: C hearts, P spades, K diamonds, T clubs. A rank
    // key uses the remembered suit, which is why R alone brings the king of hearts next.
    EXPECT_EQ(fenetre->compteur1, "C");
    EXPECT_EQ(cartesVisibles(), QStringList{"cardah"});
    EXPECT_EQ(place("cardah"), QPoint(269, 134));

    taper({Qt::Key_R});
    EXPECT_EQ(cartesVisibles(), (QStringList{"cardah", "cardkh"}));
    EXPECT_EQ(place("cardkh"), QPoint(269, 134));
    EXPECT_TRUE(estAuDessus(carte("cardkh"), carte("cardah")));

    taper({Qt::Key_P, Qt::Key_A});
    EXPECT_EQ(fenetre->compteur1, "P");
    EXPECT_EQ(cartesVisibles(), (QStringList{"cardah", "cardas", "cardkh"}));
    EXPECT_TRUE(estAuDessus(carte("cardas"), carte("cardkh")));
}

struct Saisie {
    std::vector<Qt::Key> touches;
    const char* carte;
};
// GoogleTest finds this through the namespace of Saisie and prints the card's name for a failing
// case. It has to stay beside the struct.
void PrintTo(const Saisie& s, std::ostream* os) { *os << s.carte; }

// All four suits appear here. D, V and R are queen, jack and king, and 0 is the ten, so each card
// takes two keys.
const Saisie saisies[] = {
    {{Qt::Key_C, Qt::Key_D}, "cardqh"},
    {{Qt::Key_P, Qt::Key_V}, "cardjs"},
    {{Qt::Key_K, Qt::Key_0}, "card10d"},
    {{Qt::Key_T, Qt::Key_9}, "card9c"},
    {{Qt::Key_T, Qt::Key_2}, "card2c"},
    {{Qt::Key_K, Qt::Key_R}, "cardkd"},
};

class EveryRankAndSuit : public KeyEntry, public ::testing::WithParamInterface<Saisie> {};

TEST_P(EveryRankAndSuit, NamesItsCardWithOrWithoutShift)
{
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        // The restart clears the first round's card; otherwise the Shift round would pass on a
        // card that was already showing.
        demarrer(2);
        for (Qt::Key k : GetParam().touches)
            QTest::keyClick(fenetre->page, k, modifiers);
        EXPECT_EQ(cartesVisibles(), QStringList{QString::fromLatin1(GetParam().carte)})
            << (modifiers ? "with Shift" : "without Shift");
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, EveryRankAndSuit, ::testing::ValuesIn(saisies));

TEST_F(KeyEntry, ARankBeforeAnySuitShowsNothingAndOtherKeysAreIgnored)
{
    demarrer(2);
    // A and 7 are valid ranks but come before any suit; the other three keys mean nothing to N°2.
    // compteur1 staying at \"0\" shows that none was taken for a suit.
    taper({Qt::Key_A, Qt::Key_7, Qt::Key_Q, Qt::Key_X, Qt::Key_Space});
    EXPECT_TRUE(cartesVisibles().isEmpty());
    EXPECT_EQ(fenetre->compteur1, "0");
    // The suit stays chosen across other keys.
    taper({Qt::Key_C, Qt::Key_Q, Qt::Key_7});
    EXPECT_EQ(cartesVisibles(), QStringList{"card7h"});
    // The numeric keypad's digits are other keys: they place nothing.
    taper({Qt::Key_3, Qt::Key_0}, Qt::KeypadModifier);
    // Hearts is still chosen, so a keypad 3 taken as a rank would have added card3h.
    EXPECT_EQ(cartesVisibles(), QStringList{"card7h"});
}

TEST_F(KeyEntry, EveryKeyRedrawsTheBallOverTheQuestionMarkUntilTheNextTick)
{
    demarrer(2);
    const QRect dansLaBoule(270, 135, 70, 90);
    ASSERT_TRUE(testsupport::hasColour(pageVue(), dansLaBoule, rouge)) << "the start's ? over the ball";
    // Q places no card, yet it repaints the ball and so wipes the red question mark. The timer is
    // then fired by hand, which spares the test a real wait.
    taper({Qt::Key_Q});
    EXPECT_FALSE(testsupport::hasColour(pageVue(), dansLaBoule, rouge));
    EXPECT_EQ(pageVue().pixelColor(300, 180), gris);
    fenetre->Timer1->fire();
    EXPECT_TRUE(testsupport::hasColour(pageVue(), dansLaBoule, rouge)) << "the tick prints it again";
}

TEST_F(KeyEntry, TheTextPagesOfTheTrickTakeNoCard)
{
    demarrer(2);
    testsupport::triggerItem(*fenetre, QStringLiteral("EFFETPAGE1"));
    // The picture and the cards are recorded once the text page is open, so the comparison covers
    // only what the keys do.
    const QImage page = pageVue();
    const QStringList cartes = cartesVisibles();
    taper({Qt::Key_C, Qt::Key_A});
    EXPECT_EQ(cartesVisibles(), cartes);
    EXPECT_EQ(pageVue(), page) << "no ball drawn over the text";
    EXPECT_EQ(fenetre->compteur1, "0");
}

// --- N°59 ------------------------------------------------------------------------------

TEST_F(KeyEntry, PredictionsPlaceTheCardInFrontOfTheChosenBall)
{
    demarrer(59);
    taper({Qt::Key_X, Qt::Key_C, Qt::Key_7});
    // compteur2 remembers the ball as compteur1 does the suit. X, Y and Z put the card at left 69,
    // 269 and 469, all at top 134.
    EXPECT_EQ(fenetre->compteur2, "X");
    EXPECT_EQ(cartesVisibles(), QStringList{"card7h"});
    EXPECT_EQ(place("card7h"), QPoint(69, 134));

    // Same suit, another slot: the one seven moves there.
    taper({Qt::Key_Z, Qt::Key_7});
    EXPECT_EQ(cartesVisibles(), QStringList{"card7h"});
    EXPECT_EQ(place("card7h"), QPoint(469, 134));

    // Suit before slot works as well.
    taper({Qt::Key_T, Qt::Key_Y, Qt::Key_A});
    EXPECT_EQ(cartesVisibles(), (QStringList{"card7h", "cardac"}));
    EXPECT_EQ(place("cardac"), QPoint(269, 134));
    EXPECT_TRUE(estAuDessus(carte("cardac"), carte("card7h")));
}

TEST_F(KeyEntry, PredictionsNeedASlotAndASuitBeforeARank)
{
    demarrer(59);
    const QImage page = pageVue();
    taper({Qt::Key_7});
    EXPECT_TRUE(cartesVisibles().isEmpty());
    taper({Qt::Key_C, Qt::Key_7});
    EXPECT_TRUE(cartesVisibles().isEmpty()) << "no slot yet";
    EXPECT_EQ(pageVue(), page) << "N°59 draws nothing on a key";
    // The restart drops the hearts chosen above, so this half tests a slot without a suit. The Y
    // is kept until K and 0 complete the entry.
    demarrer(59);
    taper({Qt::Key_Y, Qt::Key_7});
    EXPECT_TRUE(cartesVisibles().isEmpty()) << "no suit yet";
    taper({Qt::Key_K, Qt::Key_0});
    EXPECT_EQ(cartesVisibles(), QStringList{"card10d"});
}

TEST_F(KeyEntry, TheRestartForgetsSlotAndSuit)
{
    demarrer(59);
    taper({Qt::Key_X, Qt::Key_C, Qt::Key_5});
    ASSERT_EQ(cartesVisibles(), QStringList{"card5h"});
    demarrer(59);
    EXPECT_EQ(fenetre->compteur1, "0");
    EXPECT_EQ(fenetre->compteur2, "0");
    taper({Qt::Key_5});
    EXPECT_TRUE(cartesVisibles().isEmpty());
}

} // namespace
} // namespace cardtests
