// The card trick timer, fired by hand: the flickering circles of seven tricks, the aces of
// N°57 in the crystal ball, the pip that turns N°121's seven into an eight, and the Pause
// and Enter keys of N°57, 86 and 121.
#include "scenes_helpers.h"
#include "support/pixels.h"
#include <QTest>

namespace cardtests {
namespace {

using testsupport::rndFor;

// Every random draw gives 0.2: colour components 51, a random radius 1 to n gives
// int(0.2 n) + 1.
const QColor couleurTiree(51, 51, 51);
// A colour component is 0.2 x 255 = 51, which gives couleurTiree. Changing this value alone would
// break that match and the radii worked out in the animations table.
constexpr double tirage = 0.2;

// Ticks come from fire(), so no test waits for the real interval. Keys are sent to the page, not
// to the window.
class TrickTimer : public CardWindowTest {
protected:
    void tic() { fenetre->Timer1->fire(); }
    void touche(Qt::Key key) { QTest::keyClick(fenetre->page, key); }
    // Starts a trick whose start asks questions first: the first is cancelled.
    void demarrerSansReponse(int numero)
    {
        // The answer has to be ready before demarrer, because the menu item's trigger asks the
        // question within the call.
        if (numero == 89 || numero == 109)
            services.dialogs.answerMsgBox(platform::AnswerCancel);
        // A missing menu item fails the ASSERT inside demarrer, but that leaves demarrer only: the
        // calling test still runs on.
        demarrer(numero);
    }
    // Takes a fresh snapshot at each call. To compare several points of one moment, keep a single
    // pageVue() instead.
    QColor pixel(QPoint at) const { return pageVue().pixelColor(at); }
};

// --- Circles ---------------------------------------------------------------------------

struct Animation {
    int numero;
    std::vector<QPoint> peints;     // drawn in the random colour by one tick
    std::vector<QPoint> epargnes;   // outside every shape: left as the start drew them
};
// GoogleTest finds this by argument type, so it must stay in the struct's namespace. Failures then
// name the trick instead of dumping bytes.
void PrintTo(const Animation& a, std::ostream* os) { *os << "N" << a.numero; }

// Painted and spared points sit close on either side of an edge. For N°86, centred on (200,220),
// 228 is 28 to the right, inside the ellipse's 30, and 233 is outside. (200,240) is 20 below, past
// the 15 of both ellipse and circle. An empty second list means the tick leaves no point to spare.
const Animation animations[] = {
    // The circle of radius 400 covers the whole page.
    {2, {{2, 2}, {620, 425}, {306, 60}}, {}},
    // Random circle 15 (0.2 x 70 + 1), flat ellipse 30 x 15, circle 15.
    {86, {{200, 220}, {228, 220}, {214, 220}}, {{200, 240}, {233, 220}}},
    {89, {{2, 2}, {312, 213}, {620, 425}}, {}},
    // Random circle 11, flat ellipse 80 x 40, circle 30.
    {91, {{450, 350}, {525, 350}, {450, 385}}, {{450, 395}, {535, 350}}},
    {109, {{100, 100}, {300, 100}, {500, 100}, {100, 300}, {300, 300}, {500, 300}, {175, 300}},
     {{200, 200}, {100, 155}}},
    // One circle of radius 3 (0.2 x 10 + 1).
    {116, {{290, 107}, {292, 107}}, {{296, 107}}},
    {117, {{400, 60}, {455, 60}}, {{400, 125}}},
};

class CircleAnimation : public TrickTimer, public ::testing::WithParamInterface<Animation> {};

TEST_P(CircleAnimation, EachTickPaintsItsShapesInNewColoursOnItsScreenOnly)
{
    const Animation& a = GetParam();
    // Set before the start, so that any draw the start makes is fixed as well as those of the
    // tick.
    services.random.setFallback(tirage);
    demarrerSansReponse(a.numero);
    ASSERT_TRUE(fenetre->Timer1->isEnabled()) << "its start switches the timer on";
    // The picture and both counts are taken after the start, so the differences below belong to
    // the tick alone.
    const QImage avant = pageVue();
    const int reseeds = services.random.randomizes();
    const std::size_t sons = services.sounds->played.size();

    tic();

    const QImage apres = pageVue();
    for (const QPoint& p : a.peints)
        EXPECT_EQ(apres.pixelColor(p), couleurTiree) << "at " << p.x() << "," << p.y();
    for (const QPoint& p : a.epargnes)
        EXPECT_EQ(apres.pixelColor(p), avant.pixelColor(p)) << "outside the shapes at " << p.x() << "," << p.y();
    EXPECT_EQ(services.random.randomizes(), reseeds) << "the circles do not reseed";
    EXPECT_EQ(services.sounds->played.size(), sons) << "the circles are silent";

    // A text page stops the timer; a timer switched on again there draws nothing.
    testsupport::triggerItem(*fenetre, QStringLiteral("EFFETPAGE1"));
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
    // A tick on a stopped timer is expected to change nothing, as the N°121 pause test checks.
    // Without this line the comparison would pass whatever a text page does with a live tick.
    fenetre->Timer1->setEnabled(true);
    const QImage page = pageVue();
    tic();
    EXPECT_EQ(pageVue(), page);
}

INSTANTIATE_TEST_SUITE_P(Tricks, CircleAnimation, ::testing::ValuesIn(animations));

TEST_F(TrickTimer, ShapesTakeAFillThenAnOutlineColourEach)
{
    // Started before the values are queued, so the start cannot use any of the twelve: three
    // components for each of four colours, in drawing order.
    demarrer(117);
    // Circle 60: fill red, outline green; circle 30: fill blue, outline yellow.
    services.random.push({1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0});
    tic();
    const QImage vue = pageVue();
    EXPECT_EQ(vue.pixelColor(400, 60), QColor(0, 0, 255));
    // 445 is 45 from the centre at 400: beyond the inner radius 30, within the outer 60.
    EXPECT_EQ(vue.pixelColor(445, 60), QColor(255, 0, 0)) << "the first circle's fill around the second";
    // The zone spans x 427 to 432, around the inner edge at 400 + 30. The next one does the same
    // around 460. Searching a small zone avoids depending on the exact pixel of a thin line.
    EXPECT_TRUE(testsupport::hasColour(vue, QRect(427, 57, 6, 6), QColor(255, 255, 0))) << "the second outline";
    EXPECT_TRUE(testsupport::hasColour(vue, QRect(457, 57, 6, 6), QColor(0, 255, 0))) << "the first outline";
}

TEST_F(TrickTimer, SmallerRandomCirclesLeaveTheRingsOfEarlierTicks)
{
    demarrer(116);
    services.random.setFallback(0.95);   // radius 10
    tic();
    services.random.setFallback(tirage);  // radius 3, grey
    tic();
    EXPECT_EQ(pixel({290, 107}), couleurTiree);
    // 297 is 7 from the centre at 290: outside the second circle's radius 3, inside the first's
    // 10. It keeps its colour only because a tick does not clear the page.
    const QColor anneau = pixel({297, 107});
    EXPECT_EQ(anneau, QColor(242, 242, 242)) << "the first tick's colour (0.95 x 255) around it";
}

// The circle covers the whole page, so the ball, its stand and the question mark can only show if
// the same tick draws them after it.
TEST_F(TrickTimer, OrdiPredictionRedrawsTheBallAndItsQuestionMarkOverTheCircles)
{
    services.random.setFallback(tirage);
    demarrer(2);
    tic();
    const QImage vue = pageVue();
    EXPECT_EQ(vue.pixelColor(2, 2), couleurTiree);
    EXPECT_EQ(vue.pixelColor(305, 290), QColor(0, 0, 0)) << "the ball's stand";
    EXPECT_EQ(vue.pixelColor(220, 200), QColor(128, 128, 128)) << "the grey ball";
    EXPECT_TRUE(testsupport::hasColour(vue, QRect(270, 110, 70, 110), QColor(255, 0, 0))) << "the red ?";
}

// --- N°57 ------------------------------------------------------------------------------

struct TirageAs {
    // Rank of the ace among four, from 1; rndFor turns it into the draw that picks it.
    int k;
    const char* carte;
    const char* son;
};
void PrintTo(const TirageAs& t, std::ostream* os) { *os << t.carte; }

const TirageAs tiragesAs[] = {
    {1, "cardas", "sound\\as.wav"},
    {2, "cardah", "sound\\ah.wav"},
    {3, "cardad", "sound\\ad.wav"},
    {4, "cardac", "sound\\ac.wav"},
};

class RandomAce : public TrickTimer, public ::testing::WithParamInterface<TirageAs> {};

TEST_P(RandomAce, ShowsTheAceDrawnInTheBallAndSaysItsName)
{
    const TirageAs& t = GetParam();
    demarrer(57);
    const int reseeds = services.random.randomizes();
    services.random.push({rndFor(t.k, 4)});
    const std::size_t sons = services.sounds->played.size();

    tic();

    // Unlike the circles, an ace tick reseeds, exactly once.
    EXPECT_EQ(services.random.randomizes(), reseeds + 1);
    EXPECT_EQ(cartesVisibles(), QStringList{QString::fromLatin1(t.carte)});
    EXPECT_EQ(carte(QString::fromLatin1(t.carte))->pos(), QPoint(269, 134));
    // ASSERT rather than EXPECT: last() below needs a list that is not empty.
    ASSERT_EQ(services.sounds->played.size(), sons + 1);
    EXPECT_EQ(services.sounds->paths().last(), QString::fromLatin1(t.son));
    EXPECT_EQ(fenetre->Timer1->interval(), 3000);
    EXPECT_EQ(pageVue().pixelColor(220, 200), QColor(128, 128, 128)) << "the ball behind the ace";
}

INSTANTIATE_TEST_SUITE_P(Draws, RandomAce, ::testing::ValuesIn(tiragesAs));

TEST_F(TrickTimer, EarlierAcesStayBeneathTheNewOne)
{
    demarrer(57);
    services.random.push({rndFor(4, 4), rndFor(1, 4)});
    tic();
    tic();
    // The names come sorted, so this list says which aces are visible but nothing of their
    // stacking, which estAuDessus checks.
    EXPECT_EQ(cartesVisibles(), (QStringList{"cardac", "cardas"}));
    EXPECT_TRUE(estAuDessus(carte("cardas"), carte("cardac")));

    // Drawn again, the club comes back in front.
    services.random.push({rndFor(4, 4)});
    tic();
    EXPECT_TRUE(estAuDessus(carte("cardac"), carte("cardas")));
}

TEST_F(TrickTimer, WithTheSoundOffTheAcesChangeSilentlyAtTheSamePace)
{
    demarrer(57);
    // "1" means sound off here. With no name to play, the interval stays at 999 instead of going
    // to 3000.
    fenetre->compteurson = QStringLiteral("1");
    const std::size_t sons = services.sounds->played.size();
    services.random.push({rndFor(2, 4)});
    tic();
    EXPECT_EQ(cartesVisibles(), QStringList{"cardah"});
    EXPECT_EQ(services.sounds->played.size(), sons);
    EXPECT_EQ(fenetre->Timer1->interval(), 999);
}

TEST_F(TrickTimer, TheNextScreenRunsAt999MsAgainAfterTheAces)
{
    demarrer(57);
    tic();
    // Makes sure the longer interval was really set; otherwise the check after the next start
    // would prove nothing.
    ASSERT_EQ(fenetre->Timer1->interval(), 3000);
    demarrer(86);
    EXPECT_EQ(fenetre->Timer1->interval(), 999);
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
}

// --- Pause and Enter -------------------------------------------------------------------

class TimerKeys : public TrickTimer, public ::testing::WithParamInterface<int> {};

TEST_P(TimerKeys, PauseStopsTheTimerAndEnterStartsItAgain)
{
    demarrerSansReponse(GetParam());
    // N°121 starts with its timer off, so it is switched on by hand for Pause to have something to
    // stop.
    fenetre->Timer1->setEnabled(true);
    touche(Qt::Key_Pause);
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
    touche(Qt::Key_A);
    EXPECT_FALSE(fenetre->Timer1->isEnabled()) << "no other key touches the timer";
    touche(Qt::Key_Return);
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    // A second Enter must leave the timer running: the key switches on, it does not toggle.
    touche(Qt::Key_Return);
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Tricks, TimerKeys, ::testing::Values(57, 86, 121));

TEST_F(TrickTimer, PauseAndEnterDoNothingToTheOtherTricksTimer)
{
    for (int numero : {2, 91, 116, 117}) {
        demarrer(numero);
        touche(Qt::Key_Pause);
        EXPECT_TRUE(fenetre->Timer1->isEnabled()) << "N°" << numero;
    }
    // The opposite case: a trick whose timer is off, where Enter must not switch it on.
    demarrer(59);
    touche(Qt::Key_Return);
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
}

TEST_F(TrickTimer, EnterOnATextPageStartsATimerThatDrawsNothing)
{
    demarrer(57);
    testsupport::triggerItem(*fenetre, QStringLiteral("SECRETPAGE1"));
    ASSERT_FALSE(fenetre->Timer1->isEnabled());
    // The key handler looks at the trick, which is still N°57, and not at the screen. The tick
    // itself has to notice the text page.
    touche(Qt::Key_Return);
    ASSERT_TRUE(fenetre->Timer1->isEnabled()) << "the keys test the trick alone";
    const QImage page = pageVue();
    // An ace tick would show a card, so the visible cards are compared as well as the page
    // picture.
    const QStringList cartes = cartesVisibles();
    tic();
    EXPECT_EQ(cartesVisibles(), cartes);
    EXPECT_EQ(pageVue(), page);
}

TEST_F(TrickTimer, TheBibliographyPageKeepsTheCaptionButStopsTheAnimation)
{
    demarrer(86);
    testsupport::triggerItem(*fenetre, QStringLiteral("OPTIONSBIBLIO"));
    ASSERT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 86 : Le tour de l'horloge"));
    // The caption still names N°86, so Enter switches the timer on again and the tick below has a
    // live timer to act on.
    touche(Qt::Key_Return);
    const QImage page = pageVue();
    tic();
    EXPECT_EQ(pageVue(), page);
}

// --- N°121 -----------------------------------------------------------------------------

TEST_F(TrickTimer, ThePipSlidesTurnsRedAndCompletesTheEight)
{
    demarrer(121);
    platform::ImageControl* point = carte("card7h");
    platform::ImageControl* sept = carte("card7d");
    ASSERT_FALSE(fenetre->Timer1->isEnabled());
    touche(Qt::Key_Return);   // Enter starts the slide as a click on the hat would

    // Each tick moves the pip 5 to the left: from 325, twenty ticks give 325 - 100 = 225. The
    // bitmap changes on the next one.
    for (int n = 1; n <= 20; ++n)
        tic();
    EXPECT_EQ(point->pos(), QPoint(225, 220));
    EXPECT_EQ(point->bitmapNumber(), 491);
    tic();
    EXPECT_EQ(point->x(), 220);
    EXPECT_EQ(point->bitmapNumber(), 490) << "red after 21 ticks";
    EXPECT_EQ(sept->bitmapNumber(), 488);
    // Up to tick 24 the pip is still visible and the timer on. Tick 25 does three things at once:
    // new bitmap for the seven, pip hidden, timer stopped.
    for (int n = 22; n <= 24; ++n)
        tic();
    EXPECT_TRUE(point->isVisible());
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    tic();
    EXPECT_EQ(sept->bitmapNumber(), 489) << "the eight after 25 ticks";
    EXPECT_FALSE(point->isVisible());
    EXPECT_FALSE(fenetre->Timer1->isEnabled());

    // Started again, the hidden pip goes on sliding and nothing visible changes.
    touche(Qt::Key_Return);
    tic();
    tic();
    // Tick 25 left the pip at 200, and two more give 190: Enter resumes the slide and does not put
    // the pip back at its start.
    EXPECT_EQ(point->x(), 190);
    EXPECT_FALSE(point->isVisible());
    EXPECT_EQ(sept->bitmapNumber(), 489);
    // Passing tick 25 was what stopped the timer; these later ticks leave it running.
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
}

TEST_F(TrickTimer, PauseHoldsThePipWhereItIsAndEnterResumes)
{
    demarrer(121);
    touche(Qt::Key_Return);
    tic();
    tic();
    touche(Qt::Key_Pause);
    // Fired while paused, so it must not count: x stays at 325 - 2 x 5 = 315.
    tic();
    EXPECT_EQ(carte("card7h")->x(), 315);
    touche(Qt::Key_Return);
    tic();
    // One step from 315: the tick fired during the pause is not made up for.
    EXPECT_EQ(carte("card7h")->x(), 310);
}

} // namespace
} // namespace cardtests
