// The drawn scenes: the twelve-hour clock of N°53 box by box, the dial of N°43, and the
// arithmetic of N°67 and N°133 from scripted draws.
#include "cardwindow.h"
#include "support/mouse.h"
#include <array>

namespace cardtests {
namespace {

const QColor gris(128, 128, 128);
const QColor jaune(255, 255, 0);
const QColor rouge(255, 0, 0);

// Top-left corner of each number on the dial, shared by N°53 and N°43. The hour itself is the
// index, so slot 0 holds an empty point and only 1 to 12 may be asked for.
const std::array<QPoint, 13> chiffres = {
    QPoint(), {355, 93}, {408, 142}, {424, 209}, {404, 273}, {362, 324}, {290, 338},
    {225, 321}, {180, 276}, {162, 210}, {172, 144}, {220, 94}, {288, 78}};

QRect zoneDuChiffre(int heure)
{
    return QRect(chiffres[heure], QSize(30, 28));
}

class ClockOf53 : public CardWindowTest {};

TEST_F(ClockOf53, CancelAtTheFirstBoxLeavesAnEmptyWhitePage)
{
    services.dialogs.answerMsgBox(platform::AnswerCancel);
    demarrer(53);
    ASSERT_EQ(services.dialogs.calls().size(), 1u);
    EXPECT_EQ(services.dialogs.lastCall().prompt, QStringLiteral(" Voulez-vous commencer ?"));
    EXPECT_EQ(services.dialogs.lastCall().style, 33);
    EXPECT_EQ(services.dialogs.lastCall().title, QStringLiteral("Instructions pour le magicien"));
    EXPECT_FALSE(fenetre->imagepage->isVisible()) << "no glow";
    const QImage vue = pageVue();
    for (QPoint p : {QPoint(300, 60), QPoint(300, 120), QPoint(341, 66), zoneDuChiffre(12).center()})
        EXPECT_EQ(vue.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
}

TEST_F(ClockOf53, HoursTurnYellowOneByOneAndSevenRedLast)
{
    services.dialogs.answerMsgBox(platform::AnswerOk);
    // Eight instruction boxes follow the opening question. The checks travel with the queued
    // answers, so they see the page in the middle of the start; by the time demarrer returns only
    // the finished clock is left. The index is captured by value because the lambdas run after
    // this loop has ended.
    for (int i = 0; i < 8; ++i)
        services.dialogs.answerMsgBox(platform::AnswerOk, [this, i] {
            if (i == 0) {
                EXPECT_TRUE(fenetre->imagepage->isVisible()) << "the glow comes with the first instruction";
                EXPECT_EQ(fenetre->imagepage->size(), QSize(160, 160));
            }
            EXPECT_FALSE(testsupport::hasColour(pageVue(), zoneDuChiffre(12), gris)) << "no clock before the instructions end";
        });
    const int ordre[11] = {5, 8, 2, 3, 6, 10, 1, 4, 11, 9, 12};
    for (int i = 0; i < 11; ++i)
        services.dialogs.answerMsgBox(platform::AnswerOk, [this, &ordre, i] {
            const QImage vue = pageVue();
            for (int h = 1; h <= 12; ++h) {
                // The search covers only the hours named in earlier boxes, so the hour of the
                // current box still counts as grey. In box 0 the range is empty and all twelve are
                // grey; in box 2, which asks for the 2, just 5 and 8 are yellow.
                const bool deja = std::find(ordre, ordre + i, h) != ordre + i;
                EXPECT_EQ(testsupport::hasColour(vue, zoneDuChiffre(h), jaune), deja) << "box " << i << ", hour " << h;
                EXPECT_EQ(testsupport::hasColour(vue, zoneDuChiffre(h), gris), !deja) << "box " << i << ", hour " << h;
            }
        });
    services.dialogs.answerMsgBox(platform::AnswerOk, [this] {
        EXPECT_TRUE(testsupport::hasColour(pageVue(), zoneDuChiffre(7), gris));
        EXPECT_FALSE(testsupport::hasColour(pageVue(), zoneDuChiffre(7), rouge)) << "red only once the box is closed";
    });
    services.dialogs.answerMsgBox(platform::AnswerOk, [this] {
        EXPECT_TRUE(testsupport::hasColour(pageVue(), zoneDuChiffre(7), rouge));
    });
    demarrer(53);

    const auto& appels = services.dialogs.calls();
    // One question, eight instructions, eleven hours and two closing boxes make 22. A shorter run
    // stops here, since the fixed indexes below would run off the list.
    ASSERT_EQ(appels.size(), 22u);
    EXPECT_EQ(appels[1].prompt, QStringLiteral(" Veuillez prendre un jeu de cartes et mélangez-le conscienceusement."));
    EXPECT_EQ(appels[3].title, QStringLiteral("Instructions pour le spectateur"));
    EXPECT_EQ(appels[4].title, QStringLiteral("Instructions pour le magicien"));
    EXPECT_EQ(appels[9].prompt, QStringLiteral("J'ai été programmé pour vous surprendre, aussi, veuillez, je vous prie "
                                               "retourner la carte qui marque 5 heures."));
    EXPECT_EQ(appels[15].prompt, QStringLiteral("Veuillez, je vous prie retourner la carte qui marque 1 heure."));
    for (std::size_t i = 1; i < appels.size(); ++i)
        EXPECT_EQ(appels[i].style, 64) << i;
    for (std::size_t i = 9; i < appels.size(); ++i)
        EXPECT_EQ(appels[i].title, QStringLiteral("Instructions pour le spectateur")) << i;

    const QImage vue = pageVue();
    EXPECT_FALSE(testsupport::hasColour(vue, zoneDuChiffre(7), jaune)) << "7 is never named";
    EXPECT_EQ(vue.pixelColor(300, 120), rouge) << "the pin below the 12";
    EXPECT_EQ(vue.pixelColor(300, 220), QColor(Qt::white)) << "the centre stays white";
    EXPECT_EQ(vue.pixelColor(300, 60), QColor(Qt::black)) << "the outer circle";
    EXPECT_EQ(vue.pixelColor(300, 62), QColor(Qt::white)) << "inside the ring";
}

class DialOf43 : public CardWindowTest {};

TEST_F(DialOf43, TheHandAndTheOneRedNumberShowTheHourDrawn)
{
    // Where the hand ends for each hour, with slot 0 left empty. The sample below is taken nine
    // tenths of the way out from the centre (300, 220): for 12 o'clock that is (3000 / 10, 1300 /
    // 10) = (300, 130).
    const std::array<QPoint, 13> mains = {
        QPoint(), {349, 132}, {389, 170}, {401, 220}, {387, 273}, {351, 308}, {300, 320},
        {247, 308}, {212, 273}, {197, 220}, {211, 170}, {248, 132}, {300, 120}};
    for (int heure : {1, 4, 7, 9, 12}) {
        SCOPED_TRACE(heure);
        services.random.push({testsupport::rndFor(heure, 12)});
        const int reseeds = services.random.randomizes();
        demarrer(43);
        EXPECT_GT(services.random.randomizes(), reseeds);
        const QImage vue = pageVue();
        for (int h = 1; h <= 12; ++h) {
            EXPECT_EQ(testsupport::hasColour(vue, zoneDuChiffre(h), rouge), h == heure) << h;
            // Near the outer end of the hand, clear of the signature lines.
            const QPoint surLaMain = (mains[h] * 9 + QPoint(300, 220)) / 10;
            EXPECT_EQ(vue.pixelColor(surLaMain), h == heure ? gris : QColor(Qt::white)) << h;
        }
        EXPECT_EQ(vue.pixelColor(300, 220), gris) << "the hand lies over the pin";
        // The box begins at the centre column, so it searches the right-hand side of the pin; the
        // middle itself is grey from the hand.
        EXPECT_TRUE(testsupport::hasColour(vue, QRect(300, 207, 13, 26), rouge)) << "the pin shows around the hand";
        EXPECT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    }
}

class MissingCardOf67 : public CardWindowTest {};

TEST_F(MissingCardOf67, TheFourKingsShowTheDigitsOfTheNumberLessItsDigitSum)
{
    // Faces follow 217 + 4 x (digit - 2) + suit, with clubs 0, diamonds 1, hearts 2, spades 3; an
    // ace is 253 + suit and a 0 is the joker, 269. For 1030 the digit sum is 4, which leaves 1026:
    // ace of spades 256, joker, two of clubs 217, six of diamonds 217 + 16 + 1 = 234.
    const struct {
        int n;
        std::array<int, 4> faces;   // spades, hearts, clubs, diamonds places
    } tirages[] = {
        {1030, {256, 269, 217, 234}},   // 1026: ace, joker, two, six
        {9999, {248, 247, 233, 222}},   // 9963
        {9015, {248, 269, 269, 269}},   // 9000: three jokers
        {5432, {232, 227, 253, 242}},   // 5418
    };
    const char* rois[4] = {"cardks", "cardkh", "cardkc", "cardkd"};
    for (const auto& t : tirages) {
        SCOPED_TRACE(t.n);
        // rndFor(k, n) scripts the draw that picks k out of 1 to n. The trick has 8970 numbers
        // beginning at 1030, so N is draw N - 1029.
        services.random.push({testsupport::rndFor(t.n - 1029, 8970)});
        demarrer(67);
        for (int i = 0; i < 4; ++i) {
            platform::ImageControl* roi = carte(QString::fromLatin1(rois[i]));
            EXPECT_EQ(roi->bitmapNumber(), t.faces[i]) << rois[i];
            EXPECT_EQ(roi->pos(), QPoint(100 + 100 * i, 150));
        }
        EXPECT_EQ(cartesVisibles(), QStringList({"cardkc", "cardkd", "cardkh", "cardks"}));
        EXPECT_FALSE(fenetre->cardback->isVisible());
    }
}

TEST_F(MissingCardOf67, TheCardsAlwaysAddUpToAMultipleOfNine)
{
    // Turns a picture back into its digit: 234 gives (234 - 217) / 4 + 2 = 6. Whatever else lies
    // from 253 up counts as 1, which holds because digits stop at 9 and no court card is laid.
    auto valeur = [](int face) { return face == 269 ? 0 : face >= 253 ? 1 : (face - 217) / 4 + 2; };
    for (double r = 0.0; r < 1.0; r += 0.0173) {
        services.random.push({r});
        demarrer(67);
        int somme = 0;
        for (const char* roi : {"cardks", "cardkh", "cardkc", "cardkd"})
            somme += valeur(carte(QString::fromLatin1(roi))->bitmapNumber());
        EXPECT_EQ(somme % 9, 0) << r;
        EXPECT_NE(carte(QStringLiteral("cardks"))->bitmapNumber(), 269) << "the first digit is never 0";
    }
}

// The secret page's rule over every deal the trick can draw (the ten numbers of one ten give
// the same deal) and every card the spectator may hide: the three cards left face up give
// the hidden card's value, its place its suit. The magician asks for the joker to stay face
// up, so three cards already adding up to a multiple of 9 hide the nine, except 27, which
// only a hidden joker leaves.
TEST_F(MissingCardOf67, TheThreeCardsLeftNameTheHiddenCardAsTheSecretPageTeaches)
{
    auto valeur = [](int face) { return face == 269 ? 0 : face >= 253 ? 1 : (face - 217) / 4 + 2; };
    // The joker has no suit, yet 269 would come out as 0, clubs, so it is kept out of the suit
    // check further down.
    auto famille = [](int face) { return (face - 217) % 4; };   // 0 clubs, 1 diamonds, 2 hearts, 3 spades
    const char* rois[4] = {"cardks", "cardkh", "cardkc", "cardkd"};
    const int familleDeLaPlace[4] = {3, 2, 0, 1};
    int doutes = 0;
    for (int n = 1030; n <= 9999; n += 10) {
        services.random.push({testsupport::rndFor(n - 1029, 8970)});
        demarrer(67);
        std::array<int, 4> faces{};
        for (int i = 0; i < 4; ++i)
            faces[i] = carte(QString::fromLatin1(rois[i]))->bitmapNumber();
        for (int cachee = 0; cachee < 4; ++cachee) {
            // The four cards are hidden in turn on the same deal, without a restart. Each click
            // therefore also has to bring back the card hidden before it and move the back to the
            // new place.
            testsupport::clickOver(fenetre, carte(QString::fromLatin1(rois[cachee])));
            ASSERT_TRUE(fenetre->cardback->isVisible());
            ASSERT_EQ(fenetre->cardback->pos(), QPoint(100 + 100 * cachee, 150));
            int total = 0;
            for (int i = 0; i < 4; ++i) {
                platform::ImageControl* roi = carte(QString::fromLatin1(rois[i]));
                ASSERT_EQ(roi->isVisible(), i != cachee);
                if (roi->isVisible())
                    total += valeur(roi->bitmapNumber());
            }
            // A total of 20 leaves 2, so the hidden card is 9 - 2 = 7. With 9000, hiding the nine
            // leaves a total of 0 and names 9. A total of 27 names the joker, because a fourth
            // nine would need 9999 and the largest result is 9999 - 36 = 9963.
            const int nommee = total % 9 != 0 ? 9 - total % 9 : total == 27 ? 0 : 9;
            const int face = faces[cachee];
            if (valeur(face) == 0 && nommee != 0)
                continue;   // a joker hidden against the magician's request
            // Adds 1 for each total that is a multiple of 9, where the remainder alone cannot tell
            // a nine from a joker. The check after the loops makes sure such cases came up.
            doutes += total % 9 == 0;
            ASSERT_EQ(nommee, valeur(face)) << "N = " << n << ", " << rois[cachee] << " hidden";
            if (face != 269)
                ASSERT_EQ(famille(face), familleDeLaPlace[cachee]) << "N = " << n;
        }
    }
    EXPECT_GT(doutes, 0) << "the nines behind a multiple of 9 were worked too";
}

class PyramidOf133 : public CardWindowTest {};

TEST_F(PyramidOf133, TheCueIconShowsTheLastDigitOfThePyramid)
{
    const struct {
        const char* nom;
        std::array<int, 6> couleurs;   // 1 clubs, 2 diamonds, 3 hearts, 4 spades
        std::array<int, 6> valeurs;    // 1 ace .. 13 king
        std::array<int, 6> faces;
        // The icon is 499 plus the digit at the tip of the pyramid, made by adding neighbours and
        // reducing each sum to one digit. Six aces give 2, 4, 8, then 16 = 7, then 14 = 5, hence
        // 504. A 19 becomes 10 and then 1.
        int repere;
    } donnes[] = {
        {"effect page example", {4, 3, 1, 4, 3, 2}, {8, 2, 7, 10, 1, 12}, {244, 219, 237, 252, 255, 262}, 506},
        {"six kings", {1, 1, 1, 1, 1, 1}, {13, 13, 13, 13, 13, 13}, {265, 265, 265, 265, 265, 265}, 501},
        {"six aces", {3, 3, 3, 3, 3, 3}, {1, 1, 1, 1, 1, 1}, {255, 255, 255, 255, 255, 255}, 504},
        {"nineteen reduces to one", {4, 4, 4, 4, 4, 4}, {9, 10, 9, 10, 9, 10}, {248, 252, 248, 252, 248, 252}, 506},
        {"jack and queen count 11 and 12", {2, 2, 2, 2, 2, 2}, {11, 12, 2, 2, 2, 2}, {258, 262, 218, 218, 218, 218}, 505},
    };
    const char* places[6] = {"cardah", "card2h", "card3h", "card4h", "card5h", "card6h"};
    for (const auto& d : donnes) {
        SCOPED_TRACE(d.nom);
        // All six suits are drawn before the six values, so the queue must be filled in that
        // order. Nothing pending after the start shows that the twelve draws were used.
        for (int s : d.couleurs)
            services.random.push({testsupport::rndFor(s, 4)});
        for (int v : d.valeurs)
            services.random.push({testsupport::rndFor(v, 13)});
        demarrer(133);
        EXPECT_EQ(services.random.pending(), 0);
        for (int k = 0; k < 6; ++k) {
            platform::ImageControl* place = carte(QString::fromLatin1(places[k]));
            EXPECT_EQ(place->bitmapNumber(), d.faces[k]) << places[k];
            EXPECT_EQ(place->pos(), QPoint(100 * k, 140));
        }
        EXPECT_EQ(cartesVisibles(), QStringList({"card2h", "card3h", "card4h", "card5h", "card6h", "cardah"}));
        EXPECT_EQ(fenetre->Imagebottom[9]->bitmapNumber(), d.repere);
    }
}

} // namespace
} // namespace cardtests
