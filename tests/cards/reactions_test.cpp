// The card images at play in tricks N°70 (turning the sympathetic card), N°12 (framing and
// blurring the court cards), N°86 (framing the clock cards), N°68 (restacking the pairs),
// N°122 (a card to the front), N°67 (the missing card), N°57 and N°121 (the trick timer),
// and the restart picture on the secret pages of N°43 and N°77. Every press is a real mouse
// event at a point of the window, so the card in front at that point is the one pressed.
#include "cardwindow.h"
#include "cards/tours/tour70.h"
#include "support/mouse.h"
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <random>

namespace cardtests {
namespace {

// The frame tests count pixels of exactly these colours: yellow is the frame of N°12, red the
// frame of N°86, and black is what the page shows beside a card once no frame is there.
const QColor noir(0, 0, 0);
const QColor jaune(255, 255, 0);
const QColor rouge(255, 0, 0);
// The key under which the harness files the click. Each takeSounds call gives the clicks heard
// since the call before, so a test that wants a clean count first takes what the start of the
// trick played.
const QString sonClic = QStringLiteral("sound\\click.wav");
// Picture number of a card lying face down. N°70 reads it from the turned card itself, N°67 from
// the separate card back image.
constexpr int dosDeCarte = 279;

// The card names in the tables are plain ASCII, so Latin-1 is enough here; the accented captions
// further down go through fromUtf8 instead.
QString nom(const char* carte)
{
    return QString::fromLatin1(carte);
}

// Common ground of the tests below: it turns card names into mouse events on the window and reads
// back what lies in front or which colours are on the page. Several tricks with no state of their
// own use it directly.
class ReactionsTest : public CardWindowTest {
protected:
    // What the pointer finds at this point of the page: the image in front, or the page.
    QWidget* devant(QPoint pointPage) const
    {
        // childAt gives the topmost visible child, or null where no child lies. Null becomes the
        // page, so a result can be compared or clicked without a null check.
        QWidget* cible = fenetre->page->childAt(pointPage);
        return cible ? cible : fenetre->page;
    }
    void cliquerSur(const QString& carte, Qt::MouseButton bouton = Qt::LeftButton)
    {
        // The parameter hides the method of the same name, hence this->; without it the call would
        // not compile.
        testsupport::clickOver(fenetre, this->carte(carte), bouton);
    }
    void doubleCliquerSur(QWidget* image)
    {
        // The event goes to the native window with a point in window coordinates, not to the
        // image, so Qt picks the receiver by what lies in front. The tricks see two presses: N°12
        // hears two clicks for one double click.
        QTest::mouseDClick(fenetre->windowHandle(), Qt::LeftButton, {}, testsupport::pointOver(fenetre, image));
    }
    void doubleCliquerSur(const QString& carte) { doubleCliquerSur(this->carte(carte)); }

    // Index 6 of the buttons goes forward and index 5 goes back. The tests check the caption or
    // the stacking afterwards, so a change in this numbering shows up there.
    void pageSuivante() { testsupport::clickCentre(fenetre->Command3DLEFT[6]); }
    void pagePrecedente() { testsupport::clickCentre(fenetre->Command3DLEFT[5]); }

    // Starts a trick whose start draws one number from n (its layout, 1..n).
    void demarrerAvecDonne(int numero, int donne, int n)
    {
        // Aims at the middle of the slice wanted, away from its edges. Layout 3 of 4 gives (3 - 1
        // + 0.5) / 4 = 0.625, well inside the third quarter, 0.5 to 0.75.
        services.random.push({(donne - 1 + 0.5) / n});
        demarrer(numero);
        // Nothing may be left in the queue: the start must have drawn the number, otherwise a
        // later draw would receive it and the layout would be a matter of chance.
        ASSERT_EQ(services.random.pending(), 0);
        ASSERT_EQ(fenetre->compteurdejeu, QString::number(donne));
        // Throws away the clicks of the start, so that later counts hold only those of the
        // presses.
        harness.takeSounds(sonClic);
    }

    // The colour pixels on the left side of the frame box of the card whose corner is here.
    int pixelsDuCadre(QPoint coinCarte, const QColor& couleur) const
    {
        // A box 7 wide and 16 high, half way down the card. For a corner at (20, 20) it covers x
        // 11 to 17 and y 60 to 75, which leaves the two columns next to the card out. It can hold
        // at most 112 pixels of one colour.
        return testsupport::countColour(pageVue(), QRect(coinCarte.x() - 9, coinCarte.y() + 40, 7, 16), couleur);
    }
};

// --- N°70 ------------------------------------------------------------------------------

const QString partie1_70 = QStringLiteral("Tour N° 70 : La carte sympathique (1/2)");
const QString partie2_70 = QStringLiteral("Tour N° 70 : La carte sympathique (2/2)");

// One left press on part 2 of N°70 and what must follow: the face shown, the neighbour that still
// covers the card, and the cards that move to the bottom.
struct Retournement70 {
    const char* carte;
    int face;
    const char* couvertePar;            // nullptr: the tenth card of its row shows whole
    // The pressed card comes first, then its neighbours from right to left. Since each goes below
    // the one before, the last name in the list ends up lowest.
    std::vector<const char*> envoyees;  // sent to the back, in this order
};

// A card at place k of its row sends k cards back: card4c is second and sends itself and card3d,
// cardac is tenth and sends the whole row. Sending the pressed card back puts it under its right
// neighbour, and the cards to its left must follow or they would cover its strip.
const Retournement70 retournements70[] = {
    {"cardas", 256, "card9d", {"cardas", "card10h", "card9c", "card8d"}},
    {"card9s", 248, "card7d", {"card9s", "card8h", "card7c", "card6d", "card8s", "card7h"}},
    {"card10s", 252, nullptr,
     {"card10s", "card9h", "card8c", "card7d", "card9s", "card8h", "card7c", "card6d", "card8s", "card7h"}},
    {"card8c", 241, "card9h", {"card8c", "card7d", "card9s", "card8h", "card7c", "card6d", "card8s", "card7h"}},
    {"card9c", 245, "card10h", {"card9c", "card8d"}},
    {"card5d", 230, "card6c",
     {"card5d", "card7s", "card6h", "card5c", "card4d", "card6s", "card5h", "card4c", "card3d"}},
    {"card8d", 242, "card9c", {"card8d"}},
    {"card10h", 251, "cardas", {"card10h", "card9c", "card8d"}},
    {"cardah", 255, "card2s", {"cardah", "card10c", "card9d", "cardas", "card10h", "card9c", "card8d"}},
    {"card4h", 227, "card5s",
     {"card4h", "card3c", "card2d", "card4s", "card3h", "card2c", "cardad", "card3s", "card2h"}},
    {"card4c", 225, "card5h", {"card4c", "card3d"}},
    {"cardac", 253, nullptr,
     {"cardac", "card10d", "card2s", "cardah", "card10c", "card9d", "cardas", "card10h", "card9c", "card8d"}},
};

class Trick70 : public ReactionsTest {
protected:
    // Starts the trick afresh and turns to part 2, so each case begins with the cards face down in
    // their first stacking, whatever the previous case did. The step must be 1, because the cards
    // do not turn at another step.
    void versPartie2()
    {
        demarrer(70);
        pageSuivante();
        ASSERT_EQ(fenetre->titrefenetre(), partie2_70);
        ASSERT_EQ(fenetre->compteurdejeu, QStringLiteral("1"));
    }
    // The strip of a part-2 card that no neighbour covers.
    QPoint bande(const char* carte) const
    {
        // Ten pixels in from the left edge is still clear of the right neighbour, which already
        // covers the card at 50; 48 is half the card's height of 96.
        const QPoint coin = this->carte(nom(carte))->pos();
        return coin + QPoint(10, 48);
    }
    // The card images of the page from the bottom of the stacking up.
    QStringList empilement() const
    {
        QStringList noms;
        // Qt keeps a widget's children in stacking order: lower() moves one to the front of the
        // list, raise() to its end. The cast skips children that are not images; hidden images are
        // still counted.
        for (QObject* enfant : fenetre->page->children())
            if (auto* image = qobject_cast<platform::ImageControl*>(enfant))
                noms << image->objectName();
        return noms;
    }
};

TEST_F(Trick70, ALeftPressShowsTheFaceUnderItsNeighbourAndRestacksTheCardsToItsLeft)
{
    // The scope trace names the card of the failing case, which the line number alone would not
    // tell inside a loop.
    for (const Retournement70& cas : retournements70) {
        SCOPED_TRACE(cas.carte);
        versPartie2();
        platform::ImageControl* image = carte(nom(cas.carte));
        ASSERT_EQ(image->bitmapNumber(), dosDeCarte);
        // If another image lay over this point, the press would turn that one and the checks below
        // would speak of the wrong card.
        ASSERT_EQ(devant(bande(cas.carte)), image);

        presserPage(bande(cas.carte));
        EXPECT_EQ(image->bitmapNumber(), cas.face);
        // The cards sent to the back lie at the bottom, the first card of the row lowest.
        QStringList attendu;
        // Prepending turns the order of sending into the order from the bottom up. For card4c the
        // list grows from card4c to card3d, card4c.
        for (const char* envoyee : cas.envoyees)
            attendu.prepend(nom(envoyee));
        // Compares just the lowest cards of the page, as many as were sent; the order of those
        // above is left open here.
        EXPECT_EQ(empilement().mid(0, attendu.size()), attendu);
        // The covering on screen is the one part 2 laid out.
        if (cas.couvertePar)
            EXPECT_EQ(devant(image->pos() + QPoint(50, 48)), carte(nom(cas.couvertePar)));
        else
            EXPECT_EQ(devant(image->pos() + QPoint(60, 48)), image);
        // The pressed card must keep its strip after the restacking, or it could not be pressed
        // again.
        EXPECT_EQ(devant(bande(cas.carte)), image);
        for (const char* envoyee : cas.envoyees)
            if (nom(envoyee) != nom(cas.carte)) {
                // The neighbours move but do not turn. The pressed card is in the list too and is
                // left out, as it now shows its face.
                EXPECT_EQ(carte(nom(envoyee))->bitmapNumber(), dosDeCarte) << envoyee;
            }
    }
}

TEST_F(Trick70, AnyNumberOfPressesInAnyOrderKeepsEveryStripVisible)
{
    versPartie2();
    // The places come from the program's own layout table, so the presses land on the strips
    // wherever that table puts the cards.
    std::vector<cards::CardPlace> rangees = cards::faceDownRows70();
    // The fixed seed gives the same order on each run, so a failure can be repeated.
    std::shuffle(rangees.begin(), rangees.end(), std::mt19937(70));
    for (const cards::CardPlace& place : rangees)
        presserPage(QPoint(place.left + 10, place.top + 48));
    // Pressed twice: the same face again, nothing else moves.
    for (int i = 0; i < 5; ++i)
        presserPage(QPoint(rangees[i].left + 10, rangees[i].top + 48));

    // The order of ranks and suits matters, because the two indexes go into the picture number
    // below. The ace stands last, after the ten.
    const char* const rangs[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "a"};
    const char couleurs[] = {'c', 'd', 'h', 's'};
    for (int rang = 0; rang < 10; ++rang)
        for (int couleur = 0; couleur < 4; ++couleur) {
            const QString carte = QStringLiteral("card%1%2").arg(QString::fromLatin1(rangs[rang])).arg(QChar::fromLatin1(couleurs[couleur]));
            // Faces run by rank, then by suit, from 217 for the two of clubs. The five of diamonds
            // has rank index 3 and suit index 1: 217 + 12 + 1 = 230, as in the table above. The
            // aces lie apart, from 253 for clubs to 256 for spades.
            const int face = rang == 9 ? 253 + couleur : 217 + 4 * rang + couleur;
            EXPECT_EQ(this->carte(carte)->bitmapNumber(), face) << carte.toStdString();
        }
    // After 45 presses in mixed order each card must still be in front at its own strip, which
    // shows that the restacking of one press never buries what another laid bare.
    for (const cards::CardPlace& place : cards::faceDownRows70())
        EXPECT_EQ(devant(QPoint(place.left + 10, place.top + 48)), carte(nom(place.card))) << place.card;
}

TEST_F(Trick70, ARightPressOrADoubleClickTurnsTheCardFaceDownWhereItLies)
{
    versPartie2();
    platform::ImageControl* cinq = carte(QStringLiteral("card5d"));
    presserPage(bande("card5d"));
    ASSERT_EQ(cinq->bitmapNumber(), 230);
    // Taken after the left press has restacked the row, so the comparison below shows that the
    // right press leaves the order alone.
    const QStringList apresRetournement = empilement();

    presserPage(bande("card5d"), Qt::RightButton);
    EXPECT_EQ(cinq->bitmapNumber(), dosDeCarte);
    EXPECT_EQ(empilement(), apresRetournement);
    // On a card already face down a right press changes nothing; it does not toggle the card.
    presserPage(bande("card5d"), Qt::RightButton);
    EXPECT_EQ(cinq->bitmapNumber(), dosDeCarte);

    // The double click's first press turns it up, its second turns it down.
    presserPage(bande("card5d"));
    // The card is face up here, so the first press merely confirms the face and the second must
    // turn it down.
    doubleCliquerSur(cinq);
    EXPECT_EQ(cinq->bitmapNumber(), dosDeCarte);
    platform::ImageControl* dix = carte(QStringLiteral("card10s"));
    // This card starts face down, so its final picture alone could not show that anything
    // happened. The stacking does: card7h lies lowest because the first press sent the whole row
    // of card10s back.
    doubleCliquerSur(dix);
    EXPECT_EQ(dix->bitmapNumber(), dosDeCarte);
    EXPECT_EQ(empilement().first(), QStringLiteral("card7h"));
}

TEST_F(Trick70, CardsTurnOnlyOnPartTwoAtItsStep)
{
    // Part 1: every card face up; no press changes one.
    demarrer(70);
    // The pointer is fetched once and read again after further starts of the trick, so the test
    // counts on the image controls outliving a start.
    platform::ImageControl* as = carte(QStringLiteral("cardas"));
    cliquerSur(QStringLiteral("cardas"), Qt::RightButton);
    doubleCliquerSur(as);
    EXPECT_EQ(as->bitmapNumber(), 256);

    // Back from part 2: the faces again, and presses do nothing.
    versPartie2();
    pagePrecedente();
    ASSERT_EQ(fenetre->titrefenetre(), partie1_70);
    cliquerSur(QStringLiteral("cardas"), Qt::RightButton);
    EXPECT_EQ(as->bitmapNumber(), 256);

    // Part 2 with another step, or under a text page that keeps the caption.
    versPartie2();
    // The step is set by hand, without turning a page, so that caption and cards stay as they are
    // and nothing but the step can hold the press back.
    fenetre->compteurdejeu = QStringLiteral("2");
    presserPage(bande("cardas"));
    EXPECT_EQ(as->bitmapNumber(), dosDeCarte);
    fenetre->compteurdejeu = QStringLiteral("1");
    // A filled titrepage stands for a text page laid over the trick while the window caption stays
    // the same; clearing it brings the trick back.
    fenetre->titrepage = QStringLiteral("BIBLIOGRAPHIE :");
    presserPage(bande("cardas"));
    EXPECT_EQ(as->bitmapNumber(), dosDeCarte);
    fenetre->titrepage.clear();
    presserPage(bande("cardas"), Qt::MiddleButton);
    EXPECT_EQ(as->bitmapNumber(), dosDeCarte);
    // With caption, step and text page as they should be, the same press works. This shows that
    // the refusals above came from those conditions and not from a press that missed the card.
    presserPage(bande("cardas"));
    EXPECT_EQ(as->bitmapNumber(), 256);
}

// --- N°12 ------------------------------------------------------------------------------

struct Figure12 {
    const char* carte;
    QPoint coin;
    const char* lettre;
    // Picture number of the blurred card; face below is the sharp one that a double click brings
    // back.
    int flou;
    int face;
};

const Figure12 figures12[] = {
    {"cardjs", {20, 20}, "I", 272, 260},   {"cardkh", {111, 20}, "P", 274, 267},
    {"cardqd", {202, 20}, "I", 276, 262},  {"cardqh", {20, 136}, "P", 277, 263},
    {"cardjd", {111, 136}, "I", 270, 258}, {"cardkc", {202, 136}, "P", 273, 265},
    {"cardks", {20, 252}, "I", 275, 268},  {"cardqs", {111, 252}, "P", 278, 264},
    {"cardjh", {202, 252}, "I", 271, 259},
};

class Trick12 : public ReactionsTest {
protected:
    void demarrer12()
    {
        demarrer(12);
        // The start's own clicks are dropped, so the counts in the tests are those of the presses.
        harness.takeSounds(sonClic);
    }
    // The cards framed in yellow.
    QStringList encadrees() const
    {
        // Names are collected in the order of the table, whatever the order of the presses. One
        // yellow pixel in the sampled box is enough to count a card as framed.
        QStringList noms;
        for (const Figure12& figure : figures12)
            if (pixelsDuCadre(figure.coin, jaune) > 0)
                noms << nom(figure.carte);
        return noms;
    }
};

TEST_F(Trick12, EachCourtCardFramesBlursAndComesBack)
{
    for (const Figure12& figure : figures12) {
        SCOPED_TRACE(figure.carte);
        demarrer12();
        platform::ImageControl* image = carte(nom(figure.carte));
        ASSERT_EQ(image->pos(), figure.coin);

        cliquerSur(nom(figure.carte));
        // The whole list is compared, so a second frame left on another card would fail as well.
        EXPECT_EQ(encadrees(), QStringList{nom(figure.carte)});
        EXPECT_EQ(fenetre->compteur1, QString::fromLatin1(figure.lettre));
        EXPECT_EQ(harness.takeSounds(sonClic), 1);

        cliquerSur(nom(figure.carte), Qt::RightButton);
        EXPECT_EQ(image->bitmapNumber(), figure.flou);
        EXPECT_TRUE(encadrees().isEmpty());
        // All 112 sampled pixels must be black again: the frame is fully painted out, not just
        // thinned or recoloured.
        EXPECT_EQ(pixelsDuCadre(figure.coin, noir), 16 * 7);
        EXPECT_EQ(harness.takeSounds(sonClic), 1);

        // The double click's first press frames the blurred card, its second clears both.
        doubleCliquerSur(image);
        EXPECT_EQ(image->bitmapNumber(), figure.face);
        EXPECT_TRUE(encadrees().isEmpty());
        // One click for each of the two presses of the double click.
        EXPECT_EQ(harness.takeSounds(sonClic), 2);
        // Taking the frame away does not reset the letter; it keeps the value given by the last
        // left press.
        EXPECT_EQ(fenetre->compteur1, QString::fromLatin1(figure.lettre));
    }
}

TEST_F(Trick12, TheFrameFollowsTheSpectatorAndTheFirstInstructionFreezesTheLetter)
{
    demarrer12();
    cliquerSur(QStringLiteral("cardjs"));
    cliquerSur(QStringLiteral("cardkc"));
    // Framing a second card must remove the first frame, since there is one at a time.
    EXPECT_EQ(encadrees(), QStringList{QStringLiteral("cardkc")});
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("P"));

    // A right press elsewhere leaves the frame; on the framed card it takes it away.
    cliquerSur(QStringLiteral("cardqd"), Qt::RightButton);
    EXPECT_EQ(encadrees(), QStringList{QStringLiteral("cardkc")});
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("P"));
    // A blurred card can still be stood on: framed, still blurred.
    cliquerSur(QStringLiteral("cardqd"));
    EXPECT_EQ(encadrees(), QStringList{QStringLiteral("cardqd")});
    EXPECT_EQ(carte(QStringLiteral("cardqd"))->bitmapNumber(), 276);
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("I"));

    // The Magnéto's first instruction: the letter no longer moves.
    testsupport::clickCentre(fenetre->boutonson1);
    // The button must really have moved the step on, because it is the step that decides whether
    // the letter may still change.
    ASSERT_EQ(fenetre->compteurdejeu, QStringLiteral("01"));
    cliquerSur(QStringLiteral("cardqh"));
    EXPECT_EQ(encadrees(), QStringList{QStringLiteral("cardqh")});
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("I"));
}

TEST_F(Trick12, FramesAreOutlinesAndSoundFollowsTheSetting)
{
    demarrer12();
    // A solid fill left behind by an earlier screen.
    fenetre->page->setFillStyle(0);
    // Blue occurs in no expected frame, so a frame drawn with this fill still in force would be
    // found by the count below.
    fenetre->page->setFillColor(QColor(0, 0, 255));
    // With "1" the click is silent, with "0" it is heard again; the test sets the value directly
    // and expects no sound from the presses that follow.
    fenetre->compteurson = QStringLiteral("1");
    cliquerSur(QStringLiteral("cardjd"));
    cliquerSur(QStringLiteral("cardjd"), Qt::RightButton);
    cliquerSur(QStringLiteral("cardjh"));
    // The first press moves the frame from cardjh to cardks and the second removes it, so no frame
    // is left for the checks below.
    doubleCliquerSur(QStringLiteral("cardks"));
    // The area takes in all nine cards: the last column ends at x 273 and the last row at y 348.
    EXPECT_EQ(testsupport::countColour(pageVue(), QRect(0, 0, 300, 380), QColor(0, 0, 255)), 0);
    EXPECT_EQ(encadrees(), QStringList{});
    EXPECT_EQ(harness.takeSounds(sonClic), 0);
    // The frame is four pixels wide and leaves the card's own rectangle alone.
    fenetre->compteurson = QStringLiteral("0");
    cliquerSur(QStringLiteral("cardjd"));
    const QRect carteJd(111, 136, 71, 96);
    EXPECT_EQ(testsupport::countColour(pageVue(), carteJd, jaune), 0);
    // A row one pixel high, from x 100 to 110, ends just before the card at x 111. The yellow
    // pixels in it are therefore the thickness of the frame's left side.
    EXPECT_EQ(testsupport::countColour(pageVue(), QRect(100, 180, 11, 1), jaune), 4);
}

TEST_F(Trick12, OnlyTheTrickScreenReacts)
{
    demarrer12();
    fenetre->titrepage = QStringLiteral("BIBLIOGRAPHIE :");
    cliquerSur(QStringLiteral("cardjs"));
    cliquerSur(QStringLiteral("cardks"), Qt::RightButton);
    fenetre->titrepage.clear();
    // The secret page has its own caption, and with it the same cards must not react even though
    // no text page is open.
    fenetre->setTitrefenetre(QStringLiteral("Tour N° 12 : Ordivision (secret, page 1/6)"));
    doubleCliquerSur(QStringLiteral("cardkh"));
    cliquerSur(QStringLiteral("cardkh"), Qt::MiddleButton);
    EXPECT_TRUE(encadrees().isEmpty());
    // 268 is the sharp face of the king of spades, so the right press under the text page did not
    // blur it.
    EXPECT_EQ(carte(QStringLiteral("cardks"))->bitmapNumber(), 268);
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("0"));
    EXPECT_EQ(harness.takeSounds(sonClic), 0);
}

// --- N°86 ------------------------------------------------------------------------------

struct Horloge86 {
    const char* carte;
    // Layout to draw at the start, 1 to 4. A card may occur in more than one layout, each time at
    // another place.
    int donne;
    int position;   // 1..10; 9 and 10 are the tail
};

// The forty rows are the ten places of each of the four layouts, so each card is pressed once in
// each layout where it lies.
const Horloge86 horloge86[] = {
    {"cardas", 1, 6},  {"card9s", 4, 9},  {"card10s", 1, 1}, {"card10s", 4, 5}, {"cardqs", 2, 2},
    {"cardks", 2, 7},  {"card8c", 1, 4},  {"card8c", 4, 2},  {"card9c", 1, 9},  {"card9c", 3, 3},
    {"cardjc", 2, 4},  {"cardjc", 3, 7},  {"cardqc", 1, 7},  {"cardqc", 2, 8},  {"cardah", 4, 8},
    {"card2h", 2, 5},  {"card2h", 3, 2},  {"card3h", 1, 10}, {"card4h", 2, 1},  {"card5h", 1, 3},
    {"card7h", 3, 8},  {"card8h", 2, 9},  {"cardjh", 1, 8},  {"cardqh", 3, 4},  {"cardkh", 4, 3},
    {"cardad", 2, 6},  {"cardad", 4, 1},  {"card3d", 4, 10}, {"card4d", 1, 5},  {"card5d", 3, 9},
    {"card6d", 4, 7},  {"card7d", 2, 3},  {"card7d", 4, 4},  {"card10d", 3, 5}, {"cardjd", 3, 1},
    {"cardkd", 1, 2},  {"card4c", 4, 6},  {"card3s", 3, 6},  {"card8s", 3, 10}, {"card6s", 2, 10},
};

// Card corners, indexed by position minus one. Positions 1 to 8 run clockwise from the top of the
// circle; 9 and 10 lie side by side to its right.
const QPoint places86[10] = {{165, 22}, {268, 62}, {315, 172}, {268, 276}, {165, 322},
                             {65, 276}, {15, 172}, {65, 62},   {402, 172}, {490, 172}};

class Trick86 : public ReactionsTest {
protected:
    QList<int> placesEnRouge() const
    {
        // Gives positions from 1 in rising order, not table indexes, so the result compares
        // directly with the table of cards.
        QList<int> places;
        for (int p = 0; p < 10; ++p)
            if (pixelsDuCadre(places86[p], rouge) > 0)
                places << p + 1;
        return places;
    }
};

TEST_F(Trick86, ALeftPressFramesTheCardAtItsPlaceARightPressTakesAwayATailCard)
{
    for (const Horloge86& cas : horloge86) {
        SCOPED_TRACE(testing::Message() << cas.carte << " layout " << cas.donne);
        demarrerAvecDonne(86, cas.donne, 4);
        platform::ImageControl* image = carte(nom(cas.carte));
        ASSERT_EQ(image->pos(), places86[cas.position - 1]);

        cliquerSur(nom(cas.carte));
        EXPECT_EQ(placesEnRouge(), QList<int>{cas.position});
        cliquerSur(nom(cas.carte), Qt::RightButton);
        // A right press acts on the tail alone: a card of the circle stays visible and keeps its
        // red frame, a tail card vanishes together with its frame.
        const bool queue = cas.position >= 9;
        EXPECT_EQ(image->isVisible(), !queue);
        EXPECT_EQ(placesEnRouge(), queue ? QList<int>{} : QList<int>{cas.position});
        if (queue) {
            // The start's solid grey fill does not show where the card lay.
            const QRect ouEtaitLaCarte(image->pos() - QPoint(5, 5), QSize(82, 107));
            // The box reaches 5 pixels beyond the card on the left and top and 6 on the right and
            // bottom: 5 + 71 + 6 = 82 across and 5 + 96 + 6 = 107 down. It stops short of the
            // other tail card, so all of it must be black.
            EXPECT_EQ(testsupport::countColour(pageVue(), ouEtaitLaCarte, noir), 82 * 107);
        }
    }
}

TEST_F(Trick86, TheRedFrameMovesAndATailCardGoesWithItsFrameOnly)
{
    demarrerAvecDonne(86, 1, 4);
    cliquerSur(QStringLiteral("cardas"));
    cliquerSur(QStringLiteral("card9c"));
    EXPECT_EQ(placesEnRouge(), QList<int>{9});
    cliquerSur(QStringLiteral("card10s"));
    // A second press on the framed card must not switch the frame off.
    cliquerSur(QStringLiteral("card10s"));
    EXPECT_EQ(placesEnRouge(), QList<int>{1});
    // The outer tail card goes; the frame around the ten of spades stays.
    cliquerSur(QStringLiteral("card3h"), Qt::RightButton);
    EXPECT_FALSE(carte(QStringLiteral("card3h"))->isVisible());
    EXPECT_EQ(placesEnRouge(), QList<int>{1});
    cliquerSur(QStringLiteral("card9c"));
    cliquerSur(QStringLiteral("card9c"), Qt::RightButton);
    EXPECT_EQ(placesEnRouge(), QList<int>{});
    // Ten cards were laid and the two tail cards are gone.
    EXPECT_EQ(cartesVisibles().size(), 8);
    cliquerSur(QStringLiteral("cardqc"));
    // With no frame left on the page, a press must still be able to draw a new one.
    EXPECT_EQ(placesEnRouge(), QList<int>{7});
}

TEST_F(Trick86, NothingOnATextPageOrUnderAnotherCaption)
{
    demarrerAvecDonne(86, 3, 4);
    fenetre->titrepage = QStringLiteral("BIBLIOGRAPHIE :");
    cliquerSur(QStringLiteral("card9c"));
    // In layout 3 the five of diamonds is at position 9, a tail card that a right press would
    // normally hide. Its being visible at the end therefore says something.
    cliquerSur(QStringLiteral("card5d"), Qt::RightButton);
    fenetre->titrepage.clear();
    fenetre->setTitrefenetre(QStringLiteral("Tour N° 86 : Le tour de l'horloge (secret, page 1/2)"));
    cliquerSur(QStringLiteral("card9c"));
    cliquerSur(QStringLiteral("card5d"), Qt::RightButton);
    EXPECT_EQ(placesEnRouge(), QList<int>{});
    EXPECT_TRUE(carte(QStringLiteral("card5d"))->isVisible());
}

// --- N°68 ------------------------------------------------------------------------------

struct Paire68 {
    const char* cas;
    int donne;
    QPoint ancre;   // the under card's corner
    // Presses made in this order on one start of the trick, so a case can undo what its first
    // press did.
    std::vector<std::pair<const char*, Qt::MouseButton>> presses;
    const char* dessus;   // the card that shows whole afterwards
};

// A left press lifts the under card to the top and a right press sends the over card beneath. A
// press that asks for the order already there changes nothing, and neither does the middle button.
const Paire68 paires68[] = {
    {"queen of spades over the seven", 1, {10, 20}, {{"cardqs", Qt::LeftButton}}, "cardqs"},
    {"and back under it", 1, {10, 20}, {{"cardqs", Qt::LeftButton}, {"cardqs", Qt::RightButton}}, "card7d"},
    {"ace of spades under the ten of hearts", 1, {115, 20}, {{"cardas", Qt::RightButton}}, "card10h"},
    {"over card pressed: nothing changes", 1, {115, 20}, {{"cardas", Qt::LeftButton}}, "cardas"},
    {"jack of spades over the king", 2, {30, 190}, {{"cardjs", Qt::LeftButton}}, "cardjs"},
    {"king sent under the jack", 2, {30, 190}, {{"cardkd", Qt::RightButton}}, "cardjs"},
    {"under card sent back: nothing changes", 3, {30, 190}, {{"card9c", Qt::RightButton}}, "cardkh"},
    {"nine of clubs over the king of hearts", 3, {30, 190}, {{"card9c", Qt::LeftButton}}, "card9c"},
    {"two tens", 2, {115, 20}, {{"card10h", Qt::RightButton}}, "card10c"},
    {"two tens, back on top", 2, {115, 20}, {{"card10h", Qt::RightButton}, {"card10h", Qt::LeftButton}}, "card10h"},
    {"queen of diamonds over the jack", 3, {115, 20}, {{"cardqd", Qt::LeftButton}}, "cardqd"},
    {"king of diamonds over the eight", 1, {220, 20}, {{"cardkd", Qt::LeftButton}}, "cardkd"},
    {"eight sent under the king", 1, {220, 20}, {{"card8h", Qt::RightButton}}, "cardkd"},
    {"middle button: nothing", 1, {430, 20}, {{"card10s", Qt::MiddleButton}}, "card10s"},
};

TEST_F(ReactionsTest, Trick68PressesChooseWhichCardOfAPairLiesOnTop)
{
    for (const Paire68& cas : paires68) {
        SCOPED_TRACE(cas.cas);
        demarrerAvecDonne(68, cas.donne, 3);
        // Where the two cards of the pair overlap.
        const QPoint recouvrement = cas.ancre + QPoint(45, 66);
        // The names bound here hide the carte method inside the loop; after it, carte is the
        // method again.
        for (const auto& [carte, bouton] : cas.presses)
            cliquerSur(nom(carte), bouton);
        EXPECT_EQ(devant(recouvrement), carte(nom(cas.dessus)));
    }
}

TEST_F(ReactionsTest, Trick68CardsStayPutOnPartTwoAndPartOneComesBackAsLaid)
{
    demarrerAvecDonne(68, 1, 3);
    const QPoint paire1 = QPoint(10, 20) + QPoint(45, 66);
    cliquerSur(QStringLiteral("cardqs"));
    ASSERT_EQ(devant(paire1), carte(QStringLiteral("cardqs")));

    pageSuivante();
    ASSERT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 68 : Le tour des 20 cartes (2/2)"));
    const QPoint ouEstLaDame = testsupport::pointOver(fenetre, carte(QStringLiteral("cardqs")));
    // Part 2 has its own arrangement, so the test remembers whichever image is in front at this
    // point of the window and expects the same one after both presses.
    platform::ImageControl* avant = qobject_cast<platform::ImageControl*>(fenetre->childAt(ouEstLaDame));
    cliquerSur(QStringLiteral("cardqs"), Qt::RightButton);
    cliquerSur(QStringLiteral("cardqs"));
    EXPECT_EQ(fenetre->childAt(ouEstLaDame), avant);

    pagePrecedente();
    // Coming back lays part 1 out anew: the seven is on top again, although the queen had been
    // lifted before the page was turned.
    EXPECT_EQ(devant(paire1), carte(QStringLiteral("card7d")));
    // A text page that keeps the caption: the pair stays as it is.
    fenetre->titrepage = QStringLiteral("BIBLIOGRAPHIE :");
    cliquerSur(QStringLiteral("cardqs"));
    EXPECT_EQ(devant(paire1), carte(QStringLiteral("card7d")));
}

// --- N°122 -----------------------------------------------------------------------------

struct Grille122 {
    const char* cas;
    bool partie2;
    const char* carte;
    const char* dessous;   // the card below it in its column, whose top it covers once pressed
};

// Both parts are covered because the same queen lies over a different card in each: card3c in part
// 1, card7h in part 2.
const Grille122 grille122[] = {
    {"part 1, row 1", false, "cardqc", "card3c"}, {"part 1, row 4", false, "cardks", "cardah"},
    {"part 1, red", false, "card7h", "card8s"},   {"part 2, row 1", true, "cardqc", "card7h"},
    {"part 2, red", true, "cardjd", "card9h"},
};

TEST_F(ReactionsTest, Trick122APressShowsTheCardWholeInEitherPart)
{
    for (const Grille122& cas : grille122) {
        SCOPED_TRACE(cas.cas);
        demarrer(122);
        if (cas.partie2)
            pageSuivante();
        platform::ImageControl* image = carte(nom(cas.carte));
        // Half way across and 80 of 96 pixels down, where the next card of the column covers this
        // one until it is pressed.
        const QPoint basDeLaCarte = image->pos() + QPoint(35, 80);
        ASSERT_EQ(devant(basDeLaCarte), carte(nom(cas.dessous)));
        // The right button must not lift the card; the check before the left press keeps the two
        // apart.
        cliquerSur(nom(cas.carte), Qt::RightButton);
        EXPECT_EQ(devant(basDeLaCarte), carte(nom(cas.dessous)));
        cliquerSur(nom(cas.carte));
        EXPECT_EQ(devant(basDeLaCarte), image);
    }
}

TEST_F(ReactionsTest, Trick122APressLastsUntilTheNextPartChange)
{
    demarrer(122);
    platform::ImageControl* dame = carte(QStringLiteral("cardqc"));
    // The corner of the queen in part 1 written out, so the point does not follow the image when
    // part 2 moves it.
    const QPoint basDeLaDame = QPoint(30, 10) + QPoint(35, 80);
    cliquerSur(QStringLiteral("cardqc"));
    ASSERT_EQ(devant(basDeLaDame), dame);
    pageSuivante();
    pagePrecedente();
    EXPECT_EQ(devant(basDeLaDame), carte(QStringLiteral("card3c")));
    // Row 5 already shows whole; the card above it covers it again once pressed.
    platform::ImageControl* roi = carte(QStringLiteral("cardkd"));
    const QPoint hautDuRoi = roi->pos() + QPoint(35, 10);
    cliquerSur(QStringLiteral("card5c"));
    ASSERT_EQ(devant(hautDuRoi), carte(QStringLiteral("card5c")));
    // Forty pixels lower the king is clear of the card above, so the press reaches him and brings
    // his top edge back in front.
    presserPage(hautDuRoi + QPoint(0, 40));
    EXPECT_EQ(devant(hautDuRoi), roi);
}

// --- N°67 ------------------------------------------------------------------------------

TEST_F(ReactionsTest, Trick67APressTurnsOneDigitCardDownTheCardBackShowsThemAll)
{
    // N = 1030, D = 1026: ace of spades, joker, two of clubs, six of diamonds.
    services.random.push({0.0});
    demarrer(67);
    // The four king images serve as places for the digits and do not show kings: cardks carries
    // the ace of spades, number 256, and cardkd the six of diamonds, 217 + 4 * 4 + 1 = 234.
    const char* const rois[] = {"cardks", "cardkh", "cardkc", "cardkd"};
    const int faces[] = {256, 269, 217, 234};
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(carte(nom(rois[i]))->bitmapNumber(), faces[i]) << rois[i];
    // One card back serves all four places. It moves to the card that is pressed, which is why its
    // position tells which card is down.
    platform::ImageControl* dos = fenetre->cardback;

    cliquerSur(QStringLiteral("cardks"), Qt::RightButton);
    EXPECT_FALSE(dos->isVisible());
    cliquerSur(QStringLiteral("cardks"));
    EXPECT_FALSE(carte(QStringLiteral("cardks"))->isVisible());
    EXPECT_TRUE(dos->isVisible());
    EXPECT_EQ(dos->bitmapNumber(), dosDeCarte);
    EXPECT_EQ(dos->geometry(), QRect(100, 150, 71, 96));

    cliquerSur(QStringLiteral("cardkc"));
    // The list holds card images alone, without the card back. The king of spades is visible
    // again: turning a second card down brings the first one back.
    EXPECT_EQ(cartesVisibles(), (QStringList{QStringLiteral("cardkd"), QStringLiteral("cardkh"), QStringLiteral("cardks")}));
    EXPECT_EQ(dos->pos(), QPoint(300, 150));
    EXPECT_EQ(devant(QPoint(330, 200)), dos);

    // The digit card under the back is hidden and cannot be pressed, so it is the back itself that
    // must answer the double click and bring back the four cards with their faces.
    doubleCliquerSur(dos);
    EXPECT_FALSE(dos->isVisible());
    EXPECT_EQ(cartesVisibles().size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(carte(nom(rois[i]))->bitmapNumber(), faces[i]) << rois[i];

    cliquerSur(QStringLiteral("cardkd"));
    EXPECT_EQ(dos->pos(), QPoint(400, 150));
    // On a text page the card back stays where it is.
    fenetre->titrepage = QStringLiteral("BIBLIOGRAPHIE :");
    doubleCliquerSur(dos);
    EXPECT_TRUE(dos->isVisible());
}

// --- N°57 and N°121: the trick timer -------------------------------------------------

TEST_F(ReactionsTest, Trick57APressOnTheAceShownStopsTheAces)
{
    demarrer(57);
    ASSERT_TRUE(fenetre->Timer1->isEnabled());
    // The tick is fired by hand, so the test does not wait for real time and knows how many ticks
    // have passed.
    fenetre->Timer1->fire();
    QStringList as = cartesVisibles();
    ASSERT_EQ(as.size(), 1);
    cliquerSur(as.first(), Qt::RightButton);
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    cliquerSur(as.first());
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
    // Enter starts the aces again; the ace on top stops them again.
    fenetre->Timer1->setEnabled(true);
    fenetre->Timer1->fire();
    fenetre->Timer1->fire();
    // The centre of the place where the aces appear, with its corner at (269, 134). After several
    // ticks the test asks what is in front there rather than which images are visible.
    QWidget* dessus = devant(QPoint(269 + 35, 134 + 48));
    ASSERT_NE(dessus, fenetre->page);
    testsupport::clickOver(fenetre, dessus);
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
}

TEST_F(ReactionsTest, Trick121AClickOnTheHeartOrTheHatStartsTheSlide)
{
    demarrer(121);
    ASSERT_FALSE(fenetre->Timer1->isEnabled());
    cliquerSur(QStringLiteral("card7h"));
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    // Stopped by hand before each further press, otherwise a timer still running would pass for a
    // new start.
    fenetre->Timer1->setEnabled(false);
    cliquerSur(QStringLiteral("card7s"));
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    fenetre->Timer1->setEnabled(false);
    // Either button clicks; the middle one does not.
    cliquerSur(QStringLiteral("card7h"), Qt::MiddleButton);
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
    cliquerSur(QStringLiteral("card7s"), Qt::RightButton);
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    // The seven itself takes no part.
    fenetre->Timer1->setEnabled(false);
    cliquerSur(QStringLiteral("card7d"));
    EXPECT_FALSE(fenetre->Timer1->isEnabled());

    // The seven of hearts in another trick's grid starts nothing.
    demarrer(122);
    // This trick uses the same image control for its own seven of hearts, so the reaction must
    // depend on the trick and not on the image alone.
    cliquerSur(QStringLiteral("card7h"));
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
}

// --- The restart picture on the secret pages of N°43 and N°77 --------------------------

struct PageIcone {
    int numero;
    // Name of the menu item that opens the page; titre below is the caption expected once it is
    // open.
    const char* page;
    const char* titre;
    bool reagit;
};

// For each trick one page that reacts and one that must not, so that the caption is shown to
// decide and not the trick number.
const PageIcone pagesIcone[] = {
    {43, "SECRETPAGE2", "Tour N° 43 : La carte à l'heure! (secret, page 2/3)", true},
    {77, "SECRETPAGE2", "Tour N° 77 : La carte au nombre aléatoire (secret, page 2/2)", true},
    {43, "SECRETPAGE1", "Tour N° 43 : La carte à l'heure! (secret, page 1/3)", false},
    {77, "SECRETPAGE1", "Tour N° 77 : La carte au nombre aléatoire (secret, page 1/2)", false},
};

TEST_F(ReactionsTest, TheRestartPictureOnTheSecretPagesPressesLikeTheButton)
{
    for (const PageIcone& cas : pagesIcone) {
        SCOPED_TRACE(cas.titre);
        demarrer(cas.numero);
        testsupport::triggerItem(*fenetre, QString::fromLatin1(cas.page));
        ASSERT_EQ(fenetre->titrefenetre(), QString::fromUtf8(cas.titre));
        platform::ImageControl* image = carte(QStringLiteral("card7s"));
        if (cas.reagit) {
            ASSERT_TRUE(image->isVisible());
            ASSERT_EQ(image->bitmapNumber(), 158);
            // The 93 x 93 button stretched to the card's 71 x 96.
            EXPECT_EQ(image->size(), QSize(71, 96));
            EXPECT_TRUE(image->stretch());
        } else {
            // The first pages show no picture; one put there by hand still does not react.
            image->setBitmap(158);
            image->move(100, 300);
            image->show();
        }
        // Kept because the picture changes on press and release; the size must be the same
        // afterwards, stretched or not.
        const QSize taille = image->size();

        const QPoint point = testsupport::pointOver(fenetre, image);
        // Press and release are sent apart, since the pressed picture 159 can be seen only between
        // the two.
        QTest::mousePress(fenetre->windowHandle(), Qt::LeftButton, {}, point);
        EXPECT_EQ(image->bitmapNumber(), cas.reagit ? 159 : 158);
        QTest::mouseRelease(fenetre->windowHandle(), Qt::LeftButton, {}, point);
        EXPECT_EQ(image->bitmapNumber(), 158);
        // The right button must leave the picture at 158 for the whole press.
        QTest::mousePress(fenetre->windowHandle(), Qt::RightButton, {}, point);
        EXPECT_EQ(image->bitmapNumber(), 158);
        QTest::mouseRelease(fenetre->windowHandle(), Qt::RightButton, {}, point);
        EXPECT_EQ(image->size(), taille);
    }
}

TEST_F(ReactionsTest, TheHatOfTrick121IsNotTheRestartPicture)
{
    demarrer(121);
    // The hat is shown by the same image control as the restart picture, with bitmap 109. A
    // reaction tied to the control alone would swap in the pressed button's picture here.
    platform::ImageControl* chapeau = carte(QStringLiteral("card7s"));
    const QPoint point = testsupport::pointOver(fenetre, chapeau);
    QTest::mousePress(fenetre->windowHandle(), Qt::LeftButton, {}, point);
    EXPECT_EQ(chapeau->bitmapNumber(), 109);
    QTest::mouseRelease(fenetre->windowHandle(), Qt::LeftButton, {}, point);
    EXPECT_EQ(chapeau->bitmapNumber(), 109);
}

} // namespace
} // namespace cardtests
