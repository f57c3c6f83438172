// N°18's clock, ticked by hand: the hand moves one hour a tick, and an hour button stops it
// on the chosen hour.
#include "miscwindow.h"
#include "support/pixels.h"

namespace misctests {
namespace {

const QColor rouge(255, 0, 0), blanc(255, 255, 255), noir(0, 0, 0);

// Hours 1 to 12: a point on the hand towards the hour, and the hour number's box.
const std::array<QPoint, 12> mains = {{
    {349, 132}, {389, 170}, {401, 220}, {387, 273}, {351, 308}, {300, 320},
    {247, 308}, {212, 273}, {197, 220}, {211, 170}, {248, 132}, {300, 120},
}};
const std::array<QPoint, 12> chiffres = {{
    {355, 93}, {408, 142}, {424, 209}, {404, 273}, {362, 324}, {290, 338},
    {225, 321}, {180, 276}, {162, 210}, {172, 144}, {220, 94}, {288, 78},
}};

class Clock : public MiscWindowTest {
protected:
    void SetUp() override
    {
        MiscWindowTest::SetUp();
        demarrer(18);
    }
    QImage vue() const { return fenetre->page->snapshot(); }
    void tic() { fenetre->Timer1->fire(); }
    // Halfway along the hand of hour h, between its point and the centre.
    static QPoint surLaMain(int h)
    {
        const QPoint p = mains[std::size_t(h - 1)];
        return {(p.x() + 300) / 2, (p.y() + 220) / 2};
    }
    bool mainSur(int h) const { return vue().pixelColor(surLaMain(h)) == rouge; }
    std::vector<int> heuresMontrees() const
    {
        std::vector<int> heures;
        for (int h = 1; h <= 12; ++h)
            if (mainSur(h))
                heures.push_back(h);
        return heures;
    }
    bool chiffreRouge(int h) const
    {
        const QPoint p = chiffres[std::size_t(h - 1)];
        return testsupport::hasColour(vue(), QRect(p, QSize(24, 22)), rouge);
    }
    static QPoint bouton(int h) { return {540, 30 * h + 15}; }
    QColor faceDuBouton(int h) const { return vue().pixelColor(524, 30 * h + 4); }
};

TEST_F(Clock, TheStartShowsTheDialAndTwelveGreyButtonsButNoHand)
{
    EXPECT_TRUE(heuresMontrees().empty());
    EXPECT_EQ(vue().pixelColor(300, 220), rouge) << "the hub";
    EXPECT_EQ(vue().pixelColor(300, 60), noir) << "the dial's rim";
    EXPECT_TRUE(testsupport::hasColour(vue(), QRect(336, 72, 6, 5), noir)) << "a tick between the rims";
    for (int h = 1; h <= 12; ++h) {
        EXPECT_EQ(faceDuBouton(h), QColor(110 + 10 * h, 110 + 10 * h, 110 + 10 * h)) << "button " << h;
        EXPECT_EQ(vue().pixelColor(521, 30 * h + 1), blanc);
        EXPECT_TRUE(testsupport::hasColour(vue(), QRect(528, 30 * h + 8, 26, 16), rouge)) << "label " << h;
        EXPECT_FALSE(chiffreRouge(h));
    }
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    EXPECT_EQ(fenetre->compteurtimer1, QStringLiteral("0"));
}

TEST_F(Clock, EachTickMovesTheHandOneHourAndTwelveGoesBackToOne)
{
    for (int tour = 0; tour < 2; ++tour)
        for (int h = 1; h <= 12; ++h) {
            tic();
            EXPECT_EQ(heuresMontrees(), std::vector<int>{h});
            EXPECT_TRUE(chiffreRouge(h));
            EXPECT_FALSE(chiffreRouge(h == 1 ? 12 : h - 1)) << "the last hour's number is black again";
            EXPECT_EQ(fenetre->Timer1->interval(), 1000);
        }
}

class HourButton : public Clock, public ::testing::WithParamInterface<int> {};

TEST_P(HourButton, StopsTheClockWithTheHandOnItsHourAndKeepsItsNewGrey)
{
    const int h = GetParam();
    tic();
    tic();
    tic();   // the hand on three o'clock
    cliquerPage(bouton(h).x(), bouton(h).y());

    EXPECT_FALSE(fenetre->Timer1->isEnabled());
    EXPECT_EQ(heuresMontrees(), std::vector<int>{h});
    EXPECT_TRUE(chiffreRouge(h));
    EXPECT_EQ(faceDuBouton(h), QColor(240 - 10 * h, 240 - 10 * h, 240 - 10 * h));
    EXPECT_TRUE(testsupport::hasColour(vue(), QRect(528, 30 * h + 8, 26, 16), rouge)) << "its label again";
    for (int autre = 1; autre <= 12; ++autre)
        if (autre != h) {
            EXPECT_EQ(faceDuBouton(autre), QColor(110 + 10 * autre, 110 + 10 * autre, 110 + 10 * autre));
        }

    // Enter moves on from the hour after the last one the timer showed.
    touche(Qt::Key_Return);
    ASSERT_TRUE(fenetre->Timer1->isEnabled());
    tic();
    EXPECT_EQ(heuresMontrees(), std::vector<int>{4});
    EXPECT_EQ(faceDuBouton(h), QColor(240 - 10 * h, 240 - 10 * h, 240 - 10 * h));
}

INSTANTIATE_TEST_SUITE_P(Hours, HourButton, ::testing::Range(1, 13));

TEST_F(Clock, AClickOnAButtonsBorderOrElsewhereChangesNothing)
{
    tic();
    const QImage avant = vue();
    for (QPoint p : {QPoint(540, 60), QPoint(520, 45), QPoint(560, 45), QPoint(540, 30), QPoint(540, 390),
                     QPoint(300, 220)})
        cliquerPage(p.x(), p.y());
    EXPECT_EQ(vue(), avant);
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
}

TEST_F(Clock, PauseFreezesTheHandAndEnterMovesItOn)
{
    tic();
    tic();
    touche(Qt::Key_Pause);
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
    touche(Qt::Key_Return);
    tic();
    EXPECT_EQ(heuresMontrees(), std::vector<int>{3});
}

TEST_F(Clock, ASecondChoiceGreysItsButtonToo)
{
    cliquerPage(bouton(6).x(), bouton(6).y());
    cliquerPage(bouton(12).x(), bouton(12).y());
    EXPECT_EQ(heuresMontrees(), std::vector<int>{12});
    EXPECT_EQ(faceDuBouton(6), QColor(180, 180, 180));
    EXPECT_EQ(faceDuBouton(12), QColor(120, 120, 120));
}

} // namespace
} // namespace misctests
