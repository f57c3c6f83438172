// The card layouts as the person sees them after a start: which card images are shown,
// with which picture, where, and which card lies over which.
#include "cardwindow.h"
#include "app/pages/pagelibrary.h"
#include "support/pageshape.h"
#include <QRegularExpression>
#include <map>

namespace cardtests {
namespace {

struct Place {
    QString card;
    int left;
    int top;
};

std::vector<Place> lire(const char* liste)
{
    std::vector<Place> places;
    for (const QString& entree : QString::fromLatin1(liste).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList champs = entree.simplified().split(QLatin1Char(' '));
        // Each entry is a name, a left and a top. The lists end in \"; \", and the blank left
        // after the last semicolon is not an empty part for split, so it is this count that drops
        // it. An entry with a field missing is dropped too and then shows up as a difference in
        // the visible cards.
        if (champs.size() == 3)
            places.push_back({champs[0], champs[1].toInt(), champs[2].toInt()});
    }
    return places;
}

// The face bitmap of a card by its name: 217 + 4 x rank index + suit index.
int face(const QString& card)
{
    // The order of the pictures, not of the game: the ace comes after the ten and before the jack.
    // Rows laid from ace to king use rangsAsRoi instead, and the two lists must not be swapped.
    static const QStringList rangs = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "a", "j", "q", "k"};
    static const QString couleurs = QStringLiteral("cdhs");
    const QString corps = card.mid(4);
    // For card10d the rank is \"10\" at index 8 and the suit d at index 1: 217 + 32 + 1 = 250. A
    // name outside the two lists gives an index of -1 and so a wrong picture number.
    return 217 + 4 * int(rangs.indexOf(corps.chopped(1))) + int(couleurs.indexOf(corps.back()));
}

const char* const rangsAsRoi[13] = {"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};

// rang counts from 0 for the ace to 12 for the king, and couleur is one of c, d, h and s.
QString nom(int rang, char couleur)
{
    return QStringLiteral("card") + QLatin1String(rangsAsRoi[rang]) + QLatin1Char(couleur);
}

// N°124: ace to jack of clubs, diamonds, spades, hearts at tops 10, 80, 160, 240, lefts
// 20 + 45 i; then the queens and kings at top 320.
std::vector<Place> deck124()
{
    std::vector<Place> places;
    const std::pair<char, int> rangees[4] = {{'c', 10}, {'d', 80}, {'s', 160}, {'h', 240}};
    // Eleven cards, ace to jack, in each of four rows make 44, and the eight figures complete the
    // deck of 52. The order of insertion matters, as the test reads it as the order of stacking.
    for (auto [suit, top] : rangees)
        for (int i = 0; i < 11; ++i)
            places.push_back({nom(i, suit), 20 + 45 * i, top});
    const char* figures[8] = {"cardqc", "cardkc", "cardqd", "cardkd", "cardqs", "cardks", "cardqh", "cardkh"};
    for (int i = 0; i < 8; ++i)
        places.push_back({QString::fromLatin1(figures[i]), 20 + 45 * i, 320});
    return places;
}

// N°70: ace to ten, spades, hearts, clubs, diamonds at tops 11, 116, 221, 326, lefts 12 + 36 i.
std::vector<Place> rows70()
{
    // Forty cards, each 36 pixels to the right of the last and so half covered by the next. The
    // tens end up at left 12 + 36 x 9 = 336.
    std::vector<Place> places;
    const std::pair<char, int> rangees[4] = {{'s', 11}, {'h', 116}, {'c', 221}, {'d', 326}};
    for (auto [suit, top] : rangees)
        for (int i = 0; i < 10; ++i)
            places.push_back({nom(i, suit), 12 + 36 * i, top});
    return places;
}

// N°74: ace to king of spades at top 20 and of clubs at top 180, lefts 150 + 20 i.
std::vector<Place> rows74()
{
    std::vector<Place> places;
    // Only the first pair spells out its type, from which the compiler takes the element type of
    // the whole list; the second can then stay in bare braces.
    for (auto [suit, top] : {std::pair<char, int>{'s', 20}, {'c', 180}})
        for (int i = 0; i < 13; ++i)
            places.push_back({nom(i, suit), 150 + 20 * i, top});
    return places;
}

enum class Face { Up, Down };
// LaterOnTop makes the order of places part of the expectation, bottom card first. Any is used for
// N°71 and N°86, whose cards stand too far apart to overlap: in N°71 the steps are 100 by 110
// pixels for cards of 71 by 96.
enum class Stacking { LaterOnTop, Any };

struct CasDeDisposition {
    const char* nom;
    int trick;
    int tirage;          // layout drawn (0: no draw)
    int tirages;         // layouts to draw from
    std::vector<Place> places;
    Face face;
    Stacking ordre;
};

// One entry for each layout, so a trick that draws appears once per draw: three for N°68, five for
// N°71, four for N°86. Within a list the cards stand in the order in which they are laid, and
// sorting an overlapping list would break the stacking check. ClockCount86 reads the N°86 entries
// too, so a change there affects both tests.
std::vector<CasDeDisposition> cas()
{
    return {
        {"N52", 52, 0, 0, lire(
        "card3c 37 30; card10d 54 30; card2s 69 30; cardqh 86 30; card5c 99 30; card7h 114 30; cardas 128 30; "
        "card9c 145 30; card8d 160 30; cardjs 173 30; card4h 184 30; cardkc 200 30; cardad 212 30; "
        "cardqd 226 30; card7c 238 30; card10h 253 30; card4s 266 30; card5d 281 30; cardkh 295 30; "
        "card3s 306 30; cardjd 322 30; card9s 334 30; card2h 348 30; card8c 366 30; cardah 381 30; "
        "card7s 394 30; card6c 36 320; card8h 52 320; cardks 65 320; card5s 77 320; card6h 91 320; "
        "cardqc 105 320; card8s 117 320; card3d 131 320; card7d 145 320; card10s 159 320; cardjh 173 320; "
        "card2c 185 320; card9d 201 320; card4c 214 320; card3h 229 320; card10c 244 320; card4d 259 320; "
        "card5h 272 320; cardjc 287 320; card9h 299 320; card2d 314 320; cardac 327 320; cardkd 342 320; "
        "card6s 354 320; card6d 367 320; cardqs 380 320; "
        ), Face::Up, Stacking::LaterOnTop},
        {"N124", 124, 0, 0, deck124(), Face::Down, Stacking::LaterOnTop},
        {"N68_1", 68, 1, 3, lire(
        "cardqs 10 20; card7d 30 56; card10h 115 20; cardas 135 56; cardkd 220 20; card8h 240 56; "
        "cardac 325 20; cardjs 345 56; card9h 430 20; card10s 450 56; cardah 30 190; card8c 50 226; "
        "cardqc 135 190; cardad 155 226; cardjh 240 190; card10c 260 226; card9d 345 190; cardjc 365 226; "
        "card8d 450 190; cardks 470 226; "
        ), Face::Up, Stacking::LaterOnTop},
        {"N68_2", 68, 2, 3, lire(
        "cardkh 10 20; card8c 30 56; card10c 115 20; card10h 135 56; cardkc 220 20; cardad 240 56; "
        "card7h 325 20; card7c 345 56; card9h 430 20; cardqh 450 56; cardjs 30 190; cardkd 50 226; "
        "card7s 135 190; card10d 155 226; cardas 240 190; cardjd 260 226; cardah 345 190; card7d 365 226; "
        "cardqc 450 190; cardjh 470 226; "
        ), Face::Up, Stacking::LaterOnTop},
        {"N68_3", 68, 3, 3, lire(
        "cardjd 10 20; card10d 30 56; cardqd 115 20; cardjs 135 56; card7d 220 20; card8h 240 56; "
        "card10s 325 20; cardqh 345 56; cardah 430 20; card7s 450 56; card9c 30 190; cardkh 50 226; "
        "card7h 135 190; card8c 155 226; card10h 240 190; card8d 260 226; cardkd 345 190; card9s 365 226; "
        "card7c 450 190; cardks 470 226; "
        ), Face::Up, Stacking::LaterOnTop},
        {"N71_1", 71, 1, 5, lire(
        "cardqs 140 20; card7d 240 20; card10h 340 20; cardah 140 130; card8c 240 130; cardqc 340 130; "
        "cardas 140 240; cardjs 240 240; cardkd 340 240; "
        ), Face::Up, Stacking::Any},
        {"N71_2", 71, 2, 5, lire(
        "card7d 140 20; card8s 240 20; card10h 340 20; cardah 140 130; card8c 240 130; cardqh 340 130; "
        "cardad 140 240; card10s 240 240; card9c 340 240; "
        ), Face::Up, Stacking::Any},
        {"N71_3", 71, 3, 5, lire(
        "card9s 140 20; cardqc 240 20; cardjh 340 20; cardac 140 130; card10d 240 130; cardqs 340 130; "
        "cardas 140 240; card7h 240 240; cardjc 340 240; "
        ), Face::Up, Stacking::Any},
        {"N71_4", 71, 4, 5, lire(
        "cardkd 140 20; cardah 240 20; card7c 340 20; card8s 140 130; cardjc 240 130; cardas 340 130; "
        "cardqd 140 240; card7s 240 240; cardkc 340 240; "
        ), Face::Up, Stacking::Any},
        {"N71_5", 71, 5, 5, lire(
        "cardqh 140 20; card8d 240 20; card7s 340 20; cardac 140 130; card10c 240 130; cardjc 340 130; "
        "cardks 140 240; card9d 240 240; cardkd 340 240; "
        ), Face::Up, Stacking::Any},
        {"N86_1", 86, 1, 4, lire(
        "card10s 165 22; cardkd 268 62; card5h 315 172; card8c 268 276; card4d 165 322; cardas 65 276; "
        "cardqc 15 172; cardjh 65 62; card9c 402 172; card3h 490 172; "
        ), Face::Up, Stacking::Any},
        {"N86_2", 86, 2, 4, lire(
        "card4h 165 22; cardqs 268 62; card7d 315 172; cardjc 268 276; card2h 165 322; cardad 65 276; "
        "cardks 15 172; cardqc 65 62; card8h 402 172; card6s 490 172; "
        ), Face::Up, Stacking::Any},
        {"N86_3", 86, 3, 4, lire(
        "cardjd 165 22; card2h 268 62; card9c 315 172; cardqh 268 276; card10d 165 322; card3s 65 276; "
        "cardjc 15 172; card7h 65 62; card5d 402 172; card8s 490 172; "
        ), Face::Up, Stacking::Any},
        {"N86_4", 86, 4, 4, lire(
        "cardad 165 22; card8c 268 62; cardkh 315 172; card7d 268 276; card10s 165 322; card4c 65 276; "
        "card6d 15 172; cardah 65 62; card9s 402 172; card3d 490 172; "
        ), Face::Up, Stacking::Any},
        {"N70", 70, 0, 0, rows70(), Face::Up, Stacking::LaterOnTop},
        {"N74", 74, 0, 0, rows74(), Face::Down, Stacking::LaterOnTop},
        {"N122", 122, 0, 0, lire(
        "cardqc 30 10; card7h 135 10; card5s 240 10; cardjd 345 10; card9h 450 10; card3c 30 72; "
        "card8s 135 72; cardjh 240 72; card4s 345 72; card2d 450 72; card10d 30 134; card8h 135 134; "
        "card2c 240 134; cardkh 345 134; cardas 450 134; card5c 30 196; cardks 135 196; cardqh 240 196; "
        "card7c 345 196; card3h 450 196; cardkd 30 258; cardah 135 258; card9s 240 258; card3d 345 258; "
        "card6s 450 258; "
        ), Face::Up, Stacking::LaterOnTop},
        {"N12", 12, 0, 0, lire(
        "cardjs 20 20; cardkh 111 20; cardqd 202 20; cardqh 20 136; cardjd 111 136; cardkc 202 136; "
        "cardks 20 252; cardqs 111 252; cardjh 202 252; "
        ), Face::Up, Stacking::LaterOnTop},
        {"N47", 47, 0, 0, lire(
        "card10s 10 40; card9d 15 76; card4c 20 112; cardqd 25 148; card7h 30 184; cardkc 120 40; "
        "cardah 125 76; cardjs 130 112; card5d 135 148; card7c 140 184; cardkh 230 40; card7s 235 76; "
        "card10c 240 112; card2d 245 148; cardas 250 184; card5h 340 40; cardjd 345 76; cardks 350 112; "
        "card9h 355 148; card8s 360 184; card3c 450 40; card8d 455 76; cardqh 460 112; card5c 465 148; "
        "card6d 470 184; "
        ), Face::Up, Stacking::LaterOnTop},
    };
}

class CardLayouts : public CardWindowTest {};

TEST_F(CardLayouts, EachLayoutShowsItsCardsWithTheirPicturesPlacesAndStacking)
{
    for (const CasDeDisposition& c : cas()) {
        SCOPED_TRACE(c.nom);
        // The face-up deck of N°52 first: a face-down layout must not keep a face.
        services.dialogs.answerMsgBox(platform::AnswerOk);
        // N°52 opens two boxes when the first is answered with OK, hence two answers for each
        // start. When the case itself is N°52 it is started a second time and needs two more.
        services.dialogs.answerMsgBox(platform::AnswerOk);
        demarrer(52);
        if (c.trick == 52) {
            services.dialogs.answerMsgBox(platform::AnswerOk);
            services.dialogs.answerMsgBox(platform::AnswerOk);
        }
        // Only layouts that are drawn get a scripted value. An unused one would stay in the queue
        // and decide the layout of a later case.
        if (c.tirage)
            services.random.push({testsupport::rndFor(c.tirage, c.tirages)});
        const int reseeds = services.random.randomizes();
        demarrer(c.trick);

        if (c.tirage) {
            EXPECT_EQ(fenetre->compteurdejeu, QString::number(c.tirage));
            EXPECT_GT(services.random.randomizes(), reseeds) << "the draw follows a reseed";
            EXPECT_EQ(services.random.pending(), 0);
        }
        QStringList attendues;
        for (const Place& p : c.places)
            attendues << p.card;
        attendues.sort();
        // Checks the expected list itself: removeDuplicates returns how many entries it removed,
        // so a card written twice in a layout is caught here. The list is sorted first to match
        // the order of cartesVisibles.
        EXPECT_EQ(attendues.removeDuplicates(), 0);
        EXPECT_EQ(cartesVisibles(), attendues);

        // Qt keeps sibling widgets in stacking order, the last child on top, so a higher index
        // means a card lying further forward.
        const QObjectList pile = fenetre->page->children();
        // Starts below every valid index, so the first card passes at 0 or more, while an image
        // that is not a child of the page gives -1 and fails.
        qsizetype dessous = -1;
        for (const Place& p : c.places) {
            SCOPED_TRACE(p.card.toStdString());
            platform::ImageControl* image = carte(p.card);
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->geometry(), QRect(p.left, p.top, 71, 96));
            EXPECT_EQ(image->bitmapNumber(), c.face == Face::Up ? face(p.card) : 279);
            if (c.ordre == Stacking::LaterOnTop) {
                const qsizetype rang = pile.indexOf(image);
                EXPECT_GT(rang, dessous) << "a card laid later lies over the ones before it";
                dessous = rang;
            }
        }
    }
}

TEST_F(CardLayouts, DeckOf52HidesAgainWhenTheMagicianIsNotAway)
{
    // A single answer is queued, and the count of one call confirms that Cancel ends the start
    // before the second box.
    services.dialogs.answerMsgBox(platform::AnswerCancel);
    demarrer(52);
    ASSERT_EQ(services.dialogs.calls().size(), 1u);
    EXPECT_EQ(services.dialogs.lastCall().prompt,
              QStringLiteral(" Avant de commencer, demandez au magicien de s'éloigner de l'écran..."));
    EXPECT_EQ(services.dialogs.lastCall().style, 33);
    EXPECT_EQ(services.dialogs.lastCall().title, QStringLiteral("Instructions pour le spectateur"));
    EXPECT_TRUE(cartesVisibles().isEmpty());
    EXPECT_TRUE(fenetre->imagepage->isVisible()) << "the band stays";
    EXPECT_EQ(fenetre->imagepage->size(), QSize(60, 450));
    EXPECT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 52 : Le pouvoir de la pensée"));
}

TEST_F(CardLayouts, DeckOf52AsksTheSpectatorToClickACardAfterOk)
{
    // This check runs while the first box is up. Looking only after the start could not tell
    // whether the cards came before the question or after it.
    services.dialogs.answerMsgBox(platform::AnswerOk, [this] {
        // The deck is laid before the first box.
        EXPECT_EQ(cartesVisibles().size(), 52);
    });
    services.dialogs.answerMsgBox(platform::AnswerOk);
    demarrer(52);
    ASSERT_EQ(services.dialogs.calls().size(), 2u);
    EXPECT_EQ(services.dialogs.lastCall().prompt,
              QStringLiteral("Maintenant, veuillez choisir mentalement une carte et matérialiser votre choix en "
                             "cliquant sur la carte de votre choix"));
    EXPECT_EQ(services.dialogs.lastCall().style, 64);
    EXPECT_EQ(services.dialogs.lastCall().title, QStringLiteral("Instructions pour le spectateur"));
    EXPECT_EQ(cartesVisibles().size(), 52);
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0"));
}

TEST_F(CardLayouts, RestartDrawsAgainAndLeavesOnlyTheNewLayout)
{
    // Both draws are queued at once; each start takes one, so the first shows layout 1 and the
    // second layout 3.
    services.random.push({testsupport::rndFor(1, 3), testsupport::rndFor(3, 3)});
    demarrer(68);
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("1"));
    EXPECT_TRUE(carte(QStringLiteral("cardqs"))->isVisible());
    demarrer(68);
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("3"));
    EXPECT_FALSE(carte(QStringLiteral("cardqs"))->isVisible()) << "layout 3 has no queen of spades";
    EXPECT_EQ(cartesVisibles().size(), 20);
}

TEST_F(CardLayouts, SquareOf72ShowsFourBacksAndKeepsTheOthersHiddenInTheirCells)
{
    // A leftover value is planted so that the empty string found after the start proves that the
    // state was cleared.
    fenetre->etattour = QStringLiteral("25");
    demarrer(72);
    EXPECT_EQ(fenetre->etattour, QString());
    EXPECT_EQ(cartesVisibles(), QStringList({"card4h", "card6h", "card7s", "cardas"}));
    // Cells begin at 5 + 100 x column and 4 + 100 x row. The four backs fill columns 0, 2, 3 and 1
    // in rows 0 to 3, one to each row and each column. The hidden cards are given cells as well,
    // such as card2s in column 1 of row 0.
    const std::map<QString, QPoint> montrees = {
        {"cardas", {5, 4}}, {"card7s", {205, 104}}, {"card4h", {305, 204}}, {"card6h", {105, 304}}};
    for (const auto& [nomCarte, coin] : montrees) {
        EXPECT_EQ(carte(nomCarte)->pos(), coin) << nomCarte.toStdString();
        EXPECT_EQ(carte(nomCarte)->bitmapNumber(), 279);
    }
    EXPECT_EQ(carte(QStringLiteral("card2s"))->pos(), QPoint(105, 4));
    EXPECT_EQ(carte(QStringLiteral("card2s"))->bitmapNumber(), 279);
    EXPECT_EQ(carte(QStringLiteral("card8h"))->pos(), QPoint(305, 304));

    const QImage vue = pageVue();
    const QColor rouge(200, 0, 50);
    // The lines run in the gaps between the cells. The first row of cards ends at 4 + 96 = 100 and
    // the next starts at 104, so y 102 lies between them; likewise x 90 lies between 76 and 105.
    EXPECT_EQ(vue.pixelColor(1, 102), rouge);
    EXPECT_EQ(vue.pixelColor(379, 302), rouge);
    EXPECT_EQ(vue.pixelColor(90, 409), rouge);
    EXPECT_NE(vue.pixelColor(381, 102), rouge) << "the lines stop at x 380";
    EXPECT_NE(vue.pixelColor(90, 411), rouge) << "and at y 410";
    EXPECT_NE(vue.pixelColor(0, 102), rouge) << "no line at the left edge";
    EXPECT_TRUE(fenetre->imagepage->isVisible());
}

TEST_F(CardLayouts, CourtCardsOf12OfferTheRecordedInstructionsOnlyWithSound)
{
    demarrer(12);
    EXPECT_TRUE(fenetre->boutonson1->isVisible());
    EXPECT_TRUE(fenetre->boutonson1->isEnabled());
    EXPECT_EQ(fenetre->boutonson1->pos(), QPoint(149, 388));
    for (const char* absente : {"cardkd", "cardjc", "cardqc"})
        EXPECT_FALSE(carte(QString::fromLatin1(absente))->isVisible()) << absente;

    // With compteurson at \"1\" the button must be neither visible nor enabled. The nine cards and
    // the panel do not depend on it.
    fenetre->compteurson = QStringLiteral("1");
    demarrer(12);
    EXPECT_FALSE(fenetre->boutonson1->isVisible());
    EXPECT_FALSE(fenetre->boutonson1->isEnabled());
    EXPECT_EQ(cartesVisibles().size(), 9);
    EXPECT_TRUE(fenetre->imagepage->isVisible()) << "the panel's text is printed in both cases";
}

TEST_F(CardLayouts, ClockRingOf86RunsItsTimerBesideAGreyDisc)
{
    services.random.push({testsupport::rndFor(2, 4)});
    demarrer(86);
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    EXPECT_EQ(fenetre->Timer1->interval(), 999);
    const QImage vue = pageVue();
    EXPECT_EQ(vue.pixelColor(600, 220), QColor(120, 120, 120));
    EXPECT_EQ(vue.pixelColor(615, 220), QColor(120, 120, 120));
    EXPECT_EQ(vue.pixelColor(600, 245), QColor(Qt::black));
}

TEST_F(CardLayouts, BandsAndPanelsBesideTheCards)
{
    const struct {
        int trick;
        QPoint offset;
        QSize size;
    } bandes[] = {
        {47, {90, 325}, {450, 60}}, {68, {100, 320}, {450, 60}}, {70, {420, 140}, {195, 142}},
        {74, {100, 320}, {450, 100}}, {12, {325, 10}, {300, 400}}, {72, {390, 10}, {250, 400}},
    };
    for (const auto& b : bandes) {
        SCOPED_TRACE(b.trick);
        demarrer(b.trick);
        ASSERT_TRUE(fenetre->imagepage->isVisible());
        // The panel may be a child of the page or lie beside it in the same parent. In the first
        // case its position is already relative to the page; in the second the page's own position
        // has to be taken off.
        const QPoint origine =
            fenetre->imagepage->parentWidget() == fenetre->page ? QPoint() : fenetre->page->pos();
        EXPECT_EQ(fenetre->imagepage->pos() - origine, b.offset);
        EXPECT_EQ(fenetre->imagepage->size(), b.size);
    }
    // The last trick of the loop, N°72, leaves its panel showing, so this start has to hide it and
    // not merely refrain from drawing one.
    demarrer(122);
    EXPECT_FALSE(fenetre->imagepage->isVisible()) << "N°122 lays its grid alone";
    demarrer(124);
    EXPECT_FALSE(fenetre->imagepage->isVisible());
}

// N°86 counted as the effect page counts it: from the far card beside the ring, through
// the near one and clockwise round the ring from three o'clock, n cards; then, the two cards
// beside the ring gone, n cards back from the card before the one it stopped on. For every
// number from 3 on and every layout the trick draws, the count ends on the ring's top-left
// card, the card the secret page names for that layout.
TEST(ClockCount86, EveryNumberFromThreeEndsOnTheCardThePageNames)
{
    // The ring clockwise from three o'clock, then the near and far cards beside it.
    const std::vector<QPoint> ring = {{315, 172}, {268, 276}, {165, 322}, {65, 276}, {15, 172}, {65, 62}, {165, 22}, {268, 62}};
    const QPoint topLeft(65, 62);
    const app::pages::TrickPages* pages = app::pages::PageLibrary::program().find(QStringLiteral("cards"), 86);
    ASSERT_NE(pages, nullptr);
    // The lines are joined with spaces so that a phrase broken at the end of a line is still
    // found.
    const QString page = testsupport::textLinesOf(*pages->find(app::pages::PageKind::Secret, 1)).join(QLatin1Char(' '));
    // Ties the arithmetic below to the page: if the wording of the rule changes, this fails and
    // the count has to be looked at again.
    EXPECT_TRUE(page.contains(QStringLiteral("du même nombre, part de la carte qui précède celle de l'arrêt et remonte en "
                                             "sens inverse. Pour tout nombre de 3 ou plus")));
    // Captures the layout number, the rank and the suit. The suit is matched as briefly as
    // possible and needs a space, semicolon or full stop after it, hence the space added to the
    // end of the page for a name that closes the text.
    static const QRegularExpression named(QStringLiteral("disposition (\\d) : (?:le |la |l')(\\S+) de (\\S+?)[ ;.]"));
    static const std::map<QString, QString> ranks = {{"as", "a"}, {"valet", "j"}, {"dame", "q"}, {"roi", "k"}};
    static const std::map<QString, QString> suits = {{"cœur", "h"}, {"trèfle", "c"}, {"carreau", "d"}, {"pique", "s"}};
    std::map<int, QString> cardOfLayout;
    for (auto it = named.globalMatch(page + QLatin1Char(' ')); it.hasNext();) {
        const auto match = it.next();
        const auto rank = ranks.find(match.captured(2));
        // Named ranks are translated and numerals kept as written, so \"valet\" of \"cœur\"
        // becomes cardjh. An unknown suit makes at() throw.
        cardOfLayout[match.captured(1).toInt()] = QStringLiteral("card") + (rank != ranks.end() ? rank->second : match.captured(2))
                                                  + suits.at(match.captured(3));
    }
    ASSERT_EQ(cardOfLayout.size(), 4u) << page.toStdString();
    int layouts = 0;
    for (const CasDeDisposition& c : cas()) {
        if (c.trick != 86)
            continue;
        ++layouts;
        std::map<std::pair<int, int>, QString> at;
        for (const Place& p : c.places)
            at[{p.left, p.top}] = p.card;
        EXPECT_EQ(at.at({topLeft.x(), topLeft.y()}), cardOfLayout.at(c.tirage)) << c.nom;
        for (int n = 3; n <= 60; ++n) {
            // Counts 1 and 2 fall on the two cards beside the ring, so count 3 is ring index 0.
            // For 10 this gives 7.
            const int stop = (n - 3) % 8;
            // The way back starts one card before the stop and that card counts as 1, so n - 1
            // steps remain. For 10 that is 7 - 1 - 9 = -3, and adding 8 gives 5, the top-left
            // card. The n cancels out, which is why every number ends there. The extra + 8 is
            // needed because the C++ remainder of a negative number is negative.
            const int last = ((stop - 1 - (n - 1)) % 8 + 8) % 8;
            EXPECT_EQ(ring[size_t(last)], topLeft) << c.nom << " " << n;
        }
    }
    // Makes sure that the filter above let all four layouts of N°86 through; without any the loop
    // would pass unnoticed.
    EXPECT_EQ(layouts, 4);
    // The effect page's game on layout 1: 10 stops on the king of diamonds, and 10 back
    // from the 10 of spades ends on the jack of hearts.
    EXPECT_EQ(ring[size_t((10 - 3) % 8)], QPoint(268, 62));
    EXPECT_EQ(ring[size_t((10 - 3) % 8 - 1)], QPoint(165, 22));
}

} // namespace
} // namespace cardtests
