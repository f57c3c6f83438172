// Expected card pages of tricks N°2 to N°66, and what those pages hold besides the shape
// of their text: the data lines quoted in the middle of a page, the card layouts, drawings
// and positioned texts, the bibliography entries, and the figures as the card window
// shows them.
#include "cards/cartes.h"
#include "pagefixture.h"
#include "support/pixels.h"
#include "support/windowharness.h"
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using app::pages::PageKind;

// Each row gives the trick, the kind and number of the page, its caption, its heading, a
// two-letter code, the shape of its text, its pictures and some of its lines word for word. In the
// shape a number is a run of printed lines, B a blank line and F a font change, so "4 B 6" reads
// as four lines, a blank and six lines. A picture is its bitmap number followed by its offset from
// the page corner: {350, 80, 230} for the effect of N°52 puts bitmap 350 at 80 across and 230
// down.
const std::vector<ExpectedPage>& expectedPagesFirstTricks()
{
    // The spelling instructions of N°66, as the trick shows them for 2 to 9.
    const QString lastDealt = QStringLiteral("une carte par lettre. Votre carte est la dernière distribuée.");
    // The table is built on the first call and then kept, so the shared sentence is copied into
    // its rows once. Two rows can be checked against their own shape: N°52 page 3, "2 F 13",
    // quotes its thirteen lines from AS to ROI, and N°66 page 2, "15", quotes all fifteen. The
    // instructions of N°66 lead to the fourth card for each choice: D-E-U-X, C-I-N-Q, S-E-P-T,
    // H-U-I-T and N-E-U-F have four letters and end on it, while S-I-X and the choice of 3 deal
    // three cards and take the next.
    static const std::vector<ExpectedPage> pages = {
        {2, PageKind::Effect, 1, "Tour N° 2 : Ordi-prédiction (effet, page 1/1)", "EFFET :", "EF",
         "4 B 6", {{282, 370, 200}}, {}},
        {2, PageKind::Secret, 1, "Tour N° 2 : Ordi-prédiction (secret, page 1/3)", "SECRET :", "ST",
         "6 B 2", {}, {}},
        {2, PageKind::Secret, 2, "Tour N° 2 : Ordi-prédiction (secret, page 2/3)", "SECRET (suite) :", "ST",
         "3 B 3 B 4 B 3", {}, {}},
        {2, PageKind::Secret, 3, "Tour N° 2 : Ordi-prédiction (secret, page 3/3)", "SECRET (fin) :", "ST",
         "2 B 5 B 4 B 1", {}, {}},

        {12, PageKind::Effect, 1, "Tour N° 12 : Ordivision (effet, page 1/1)", "EFFET :", "EF",
         "11 B 4", {}, {}},
        {12, PageKind::Secret, 1, "Tour N° 12 : Ordivision (secret, page 1/6)", "SECRET :", "ST",
         "8 B 6", {}, {}},
        {12, PageKind::Secret, 2, "Tour N° 12 : Ordivision (secret, page 2/6)", "SECRET (suite) :", "ST",
         "11 B 3", {}, {QStringLiteral("déplacement : Eliminez la carte N° 9")}},
        {12, PageKind::Secret, 3, "Tour N° 12 : Ordivision (secret, page 3/6)", "SECRET (suite) :", "ST",
         "7 B 8", {}, {}},
        {12, PageKind::Secret, 4, "Tour N° 12 : Ordivision (secret, page 4/6)", "SECRET (suite) :", "ST",
         "4 B 9", {}, {}},
        {12, PageKind::Secret, 5, "Tour N° 12 : Ordivision (secret, page 5/6)", "SECRET (suite) :", "ST",
         "5 B 7", {}, {}},
        {12, PageKind::Secret, 6, "Tour N° 12 : Ordivision (secret, page 6/6)", "SECRET (fin) :", "ST",
         "6 B 3 B 4", {}, {}},

        {41, PageKind::Effect, 1, "Tour N° 41 : L'as des as (effet, page 1/1)", "EFFET :", "EF",
         "7", {{329, 130, 290}}, {}},
        {41, PageKind::Secret, 1, "Tour N° 41 : L'as des as (secret, page 1/2)", "SECRET :", "ST",
         "4 B 8 B 2", {}, {}},
        {41, PageKind::Secret, 2, "Tour N° 41 : L'as des as (secret, page 2/2)", "SECRET (fin) :", "ST",
         "8", {{330, 100, 242}}, {}},

        {43, PageKind::Effect, 1, "Tour N° 43 : La carte à l'heure! (effet, page 1/1)", "EFFET :", "EF",
         "13", {}, {}},
        {43, PageKind::Secret, 1, "Tour N° 43 : La carte à l'heure! (secret, page 1/3)", "SECRET :", "ST",
         "4 B 3 B 2", {}, {}},
        // The figure's labels change the font after the lines.
        {43, PageKind::Secret, 2, "Tour N° 43 : La carte à l'heure! (secret, page 2/3)", "SECRET (suite) :", "ST",
         "5 B 2 B F", {}, {}},
        {43, PageKind::Secret, 3, "Tour N° 43 : La carte à l'heure! (secret, page 3/3)", "SECRET (fin) :", "ST",
         "1", {{339, 130, 70}}, {QStringLiteral("4 heures sera choisie : ")}},

        {47, PageKind::Effect, 1, "Tour N° 47 : Deviner les 5 (effet, page 1/1)", "EFFET :", "EF",
         "14", {}, {}},
        {47, PageKind::Secret, 1, "Tour N° 47 : Deviner les 5 (secret, page 1/2)", "SECRET :", "ST",
         "12", {}, {}},
        {47, PageKind::Secret, 2, "Tour N° 47 : Deviner les 5 (secret, page 2/2)", "SECRET (fin) :", "ST",
         "4 B 4", {}, {}},

        {52, PageKind::Effect, 1, "Tour N° 52 : Le pouvoir de la pensée (effet, page 1/1)", "EFFET :", "EF",
         "3 B 1 B", {{350, 80, 230}}, {}},
        {52, PageKind::Secret, 1, "Tour N° 52 : Le pouvoir de la pensée (secret, page 1/5)", "SECRET :", "ST",
         "8 B 4", {{347, 160, 340}}, {}},
        {52, PageKind::Secret, 2, "Tour N° 52 : Le pouvoir de la pensée (secret, page 2/5)", "SECRET (suite) :", "ST",
         "5 B B B B B 5", {{348, 140, 160}}, {}},
        {52, PageKind::Secret, 3, "Tour N° 52 : Le pouvoir de la pensée (secret, page 3/5)", "SECRET (suite) :", "ST",
         "2 F 13", {},
         {QStringLiteral("AS     = admirable "), QStringLiteral("DEUX   = brillant   "),
          QStringLiteral("TROIS  = étonnant  "), QStringLiteral("QUATRE = extraordinaire  "),
          QStringLiteral("CINQ   = incroyable "), QStringLiteral("SIX    = fantastique   "),
          QStringLiteral("SEPT   = magique  "), QStringLiteral("HUIT   = magnifique  "),
          QStringLiteral("NEUF   = merveilleux "), QStringLiteral("DIX    = phénoménal   "),
          QStringLiteral("VALET  = renversant  "), QStringLiteral("DAME   = surprenant  "),
          QStringLiteral("ROI    = stupéfiant ")}},
        {52, PageKind::Secret, 4, "Tour N° 52 : Le pouvoir de la pensée (secret, page 4/5)", "SECRET (suite) :", "ST",
         "1 B B B B 2 B 6 B 1", {{349, 160, 67}}, {}},
        {52, PageKind::Secret, 5, "Tour N° 52 : Le pouvoir de la pensée (secret, page 5/5)", "SECRET (fin) :", "ST",
         "5 B 2", {}, {}},

        {53, PageKind::Effect, 1, "Tour N° 53 : Le tour des 12 cartes (effet, page 1/1)", "EFFET :", "EF",
         "12", {}, {}},
        {53, PageKind::Secret, 1, "Tour N° 53 : Le tour des 12 cartes (secret, page 1/3)", "SECRET :", "ST",
         "13", {}, {}},
        {53, PageKind::Secret, 2, "Tour N° 53 : Le tour des 12 cartes (secret, page 2/3)", "SECRET (suite) :", "ST",
         "13", {}, {}},
        {53, PageKind::Secret, 3, "Tour N° 53 : Le tour des 12 cartes (secret, page 3/3)", "SECRET (fin) :", "ST",
         "2 B 5 B 6", {}, {}},

        {57, PageKind::Effect, 1, "Tour N° 57 : L'as psychique (effet, page 1/1)", "EFFET :", "EF",
         "12", {{373, 370, 170}}, {}},
        {57, PageKind::Secret, 1, "Tour N° 57 : L'as psychique (secret, page 1/5)", "SECRET :", "ST",
         "11 B 2", {}, {}},
        {57, PageKind::Secret, 2, "Tour N° 57 : L'as psychique (secret, page 2/5)", "SECRET (suite) :", "ST",
         "9", {}, {}},
        {57, PageKind::Secret, 3, "Tour N° 57 : L'as psychique (secret, page 3/5)", "SECRET (suite) :", "ST",
         "11", {}, {}},
        {57, PageKind::Secret, 4, "Tour N° 57 : L'as psychique (secret, page 4/5)", "SECRET (suite) :", "ST",
         "4 B 6", {}, {}},
        {57, PageKind::Secret, 5, "Tour N° 57 : L'as psychique (secret, page 5/5)", "SECRET (fin) :", "ST",
         "1 B 4 B 2", {{375, 15, 264}}, {}},

        {59, PageKind::Effect, 1, "Tour N° 59 : Les prédictions (effet, page 1/1)", "EFFET :", "EF",
         "14", {}, {}},
        {59, PageKind::Secret, 1, "Tour N° 59 : Les prédictions (secret, page 1/4)", "SECRET :", "ST",
         "5 B 3 B 4", {}, {}},
        {59, PageKind::Secret, 2, "Tour N° 59 : Les prédictions (secret, page 2/4)", "SECRET (suite) :", "ST",
         "3 B 4 B 6", {}, {}},
        {59, PageKind::Secret, 3, "Tour N° 59 : Les prédictions (secret, page 3/4)", "SECRET (suite) :", "ST",
         "11", {}, {}},
        {59, PageKind::Secret, 4, "Tour N° 59 : Les prédictions (secret, page 4/4)", "SECRET (fin) :", "ST",
         "6 B 3", {}, {}},

        {60, PageKind::Effect, 1, "Tour N° 60 : Le coeur brisé (effet, page 1/1)", "EFFET :", "EF",
         "8", {{381, 40, 250}}, {}},
        {60, PageKind::Secret, 1, "Tour N° 60 : Le coeur brisé (secret, page 1/4)", "SECRET :", "ST",
         "14", {}, {}},
        {60, PageKind::Secret, 2, "Tour N° 60 : Le coeur brisé (secret, page 2/4)", "SECRET (suite) :", "ST",
         "7 B 1 B 4", {}, {}},
        {60, PageKind::Secret, 3, "Tour N° 60 : Le coeur brisé (secret, page 3/4)", "SECRET (suite) :", "ST",
         "13", {}, {}},
        {60, PageKind::Secret, 4, "Tour N° 60 : Le coeur brisé (secret, page 4/4)", "SECRET (fin) :", "ST",
         "4 B 11", {}, {}},

        {66, PageKind::Effect, 1, "Tour N° 66 : Entre 1 et 10 c'est votre carte (effet, page 1/1)", "EFFET :", "EF",
         "3", {{403, 60, 200}}, {}},
        {66, PageKind::Secret, 1, "Tour N° 66 : Entre 1 et 10 c'est votre carte (secret, page 1/3)", "SECRET :", "ST",
         "14", {}, {}},
        {66, PageKind::Secret, 2, "Tour N° 66 : Entre 1 et 10 c'est votre carte (secret, page 2/3)", "SECRET (suite) :", "ST",
         "15", {},
         {QStringLiteral("Vous avez choisi 2. Veuillez épeler D-E-U-X en distribuant"), lastDealt,
          QStringLiteral("Vous avez choisi 3. Veuillez distribuer 3 cartes sur table et"),
          QStringLiteral("retourner la suivante. C'est la votre."),
          QStringLiteral("Vous avez choisi 4. Votre carte est la quatrième du jeu."),
          QStringLiteral("Vous avez choisi 5. Veuillez épeler C-I-N-Q en distribuant"), lastDealt,
          QStringLiteral("Vous avez choisi 6. Veuillez épeler S-I-X en distribuant"),
          QStringLiteral("une carte par lettre. Votre carte est la suivante."),
          QStringLiteral("Vous avez choisi 7. Veuillez épeler S-E-P-T en distribuant"), lastDealt,
          QStringLiteral("Vous avez choisi 8. Veuillez épeler H-U-I-T en distribuant"), lastDealt,
          QStringLiteral("Vous avez choisi 9. Veuillez épeler N-E-U-F en distribuant"), lastDealt}},
        {66, PageKind::Secret, 3, "Tour N° 66 : Entre 1 et 10 c'est votre carte (secret, page 3/3)", "SECRET (fin) :", "ST",
         "2 B 4 B 3", {}, {}},

    };
    // The reference stays valid until the program ends, because the vector is static; callers can
    // keep it without copying.
    return pages;
}

namespace {

using namespace app::pages;

// These are the tricks of the page table above, in the same order. The layout test walks this
// list, so a trick added to the table must be added here too before its drawings and fonts are
// compared.
const int firstTricks[] = {2, 12, 41, 43, 47, 52, 53, 57, 59, 60, 66};

// The pages that draw besides their text; every other page of these tricks draws nothing
// but its lines and its picture, except N°52's value code, which changes the font.
std::vector<ExpectedExtras> expectedExtras()
{
    // Restart-button figure with its top at 300: the lit button stretched to the card, the band
    // of the hidden strip between the first two lines, and the two green labels.
    const QStringList restartFigure43{
        QStringLiteral("card card7s 100 300 bitmap 158 stretch"), QStringLiteral("drawwidth 1"),
        QStringLiteral("drawline 70 300 192 300 0,0,0"), QStringLiteral("drawline 70 314 192 314 0,0,0"),
        QStringLiteral("drawline 70 369 192 369 0,0,0"),
        QStringLiteral("font name=Times New Roman size=12 colour=0,255,0"),
        QStringLiteral("text 196 301 [Zone de clic : nombre 4 forcé]"),
        QStringLiteral("text 196 340 [Zone de clic : nombre aléatoire]")};

    // Five cards at top 280, each with a box of the text colour 5 pixels right and down.
    QStringList shadows47{QStringLiteral("fillcolour 78,118,112"), QStringLiteral("fillstyle 0")};
    // The same names and left edges are typed again in the window test at the end, so a change to
    // this layout has to be made in both places. The cards stand 90 pixels apart.
    const std::pair<const char*, int> cards47[] = {
        {"card4c", 30}, {"cardah", 120}, {"cardas", 210}, {"cardjd", 300}, {"cardqh", 390}};
    // Each card is followed at once by its own box, and the comparison depends on that order. For
    // card4c at 30 this gives "card card4c 30 280" and "box 35 285 103 379 78,118,112 filled". The
    // top 280 is fixed, so 285 and 379 are written out, while the left and right edges are
    // computed as x + 5 and x + 73. The fill colour and fill style stand once, at the head of the
    // list.
    for (const auto& [card, x] : cards47)
        shadows47 << QStringLiteral("card %1 %2 280").arg(QLatin1String(card)).arg(x)
                  << QStringLiteral("box %1 285 %2 379 78,118,112 filled").arg(x + 5).arg(x + 73);

    // A page that has no row here is expected to have no extras at all, so leaving one out is
    // itself a statement about that page. Font changes count as extras as well as drawings: the
    // single item of N°52 page 3 is the F in its shape "2 F 13", and the size 12 font in the
    // figure of N°43 is the F that ends "5 B 2 B F".
    return {
        {43, PageKind::Secret, 2, restartFigure43},
        {47, PageKind::Secret, 2, shadows47},
        {52, PageKind::Secret, 3, {QStringLiteral("font name=Courier New colour=255,0,0")}},
    };
}

// Data lines quoted in the middle of a page.
const std::vector<QuotedLines>& quotedLines()
{
    // A row names its page by trick, kind and number, then lists the lines in reading order. Two
    // rows may share a trick, as N°2 does for its pages 2 and 3. The eight lines of N°12 can be
    // checked by their card numbers: 9, 1, 7, 6, 4, 2, 8 and 3 are the numbers 1 to 9 without 5,
    // so one card is left after the last move. A number given twice there would be a typing
    // mistake in the table.
    static const std::vector<QuotedLines> quoted = {
        {2, PageKind::Secret, 2,
         {QStringLiteral("Pour la famille :"), QStringLiteral("C = les coeurs, P = les piques,"),
          QStringLiteral("T = les trèfles et K = les carreaux."),
          QStringLiteral("Pour la valeur : 2 = un deux, 3 = un trois,"),
          QStringLiteral("4 = un quatre, 5 = un cinq, 6 = un six, 7 = un sept,"),
          QStringLiteral("8 = un huit, 9 = un neuf, 0 = un dix, V = un valet,"),
          QStringLiteral("D = une dame, R = un roi et A = un as.")}},
        {2, PageKind::Secret, 3, {QStringLiteral("Enfoncer les touches K et 5.")}},
        // The sheet "IMPAIR": moves and card numbers (1, 9), (4, 1), (5, 7), (3, 6), (1, 4),
        // (2, 2), (5, 8), (2, 3).
        {12, PageKind::Secret, 2,
         {QStringLiteral("Déplacez-vous 1 fois - Eliminez la carte N° 9"),
          QStringLiteral("Déplacez-vous 4 fois - Eliminez la carte N° 1"),
          QStringLiteral("Déplacez-vous 5 fois - Eliminez la carte N° 7"),
          QStringLiteral("Déplacez-vous 3 fois - Eliminez la carte N° 6"),
          QStringLiteral("Déplacez-vous 1 fois - Eliminez la carte N° 4"),
          QStringLiteral("Déplacez-vous 2 fois - Eliminez la carte N° 2"),
          QStringLiteral("Déplacez-vous 5 fois - Eliminez la carte N° 8"),
          QStringLiteral("Déplacez-vous 2 fois - Eliminez la carte N° 3")}},
        {59, PageKind::Secret, 2, {QStringLiteral("Par exemple, cette série XCA, YKR et ZTV signifie que")}},
    };
    return quoted;
}

} // namespace

TEST(PageFiles, FirstCardTricksKeepTheirQuotedLinesLayoutsAndFigures)
{
    const std::vector<ExpectedExtras> extras = expectedExtras();
    for (int number : firstTricks) {
        const TrickPages& trick = cardTrick(number);
        for (const Page& page : trick.pages) {
            // Bibliography pages have a different kind of expectation, held by the next test. If
            // they went through here they would find no row and be compared with an empty list.
            if (page.kind == PageKind::Bibliography)
                continue;
            // The trace names the trick, the kind and the page number in any failure below it,
            // since the comparison itself shows just two lists.
            SCOPED_TRACE(QStringLiteral("N°%1 %2 %3").arg(number)
                             .arg(page.kind == PageKind::Effect ? "effect" : "secret").arg(page.number).toStdString());
            // The list starts empty and is filled when a row matches, so a page without a row must
            // yield nothing. That way an unexpected drawing or font change on any effect or secret
            // page of these tricks fails the test, not just a difference on the pages listed.
            QStringList expected;
            for (const ExpectedExtras& row : extras)
                if (row.trick == number && row.kind == page.kind && row.k == page.number)
                    expected = row.items;
            // Lists are equal when they hold the same items in the same order, so a box recorded
            // before its card, or a font change after the label it serves, fails even though
            // nothing is missing.
            EXPECT_EQ(extrasOf(page), expected);
        }
    }
    // The quoted lines carry their own trick and page, so they are checked once, outside the walk
    // over the tricks.
    for (const QuotedLines& quoted : quotedLines())
        expectQuotedLines(quoted);
}

TEST(PageFiles, FirstCardTricksBibliographiesFollowTheirEntryShapes)
{
    // The sources are listed in the order of the entries. N°12 has five of them, three magazines
    // followed by two books; the other rows have one each.
    const std::vector<ExpectedBibliography> rows = {
        {12, 10, {Source::Magazine, Source::Magazine, Source::Magazine, Source::Book, Source::Book}},
        {41, 16, {Source::Book}},
        {43, 16, {Source::Magazine}},
        {47, 16, {Source::Book}},
        {60, 16, {Source::Book}},
        {66, 16, {Source::Magazine}},
    };
    for (const ExpectedBibliography& row : rows)
        expectBibliography(row);
    // These five tricks and the six rows above make up the eleven first tricks, so each is checked
    // either for its entries or for having no bibliography. A trick that gains one moves from this
    // list to the rows. The number is printed on failure because the count alone would not tell
    // which trick it was.
    for (int number : {2, 52, 53, 57, 59})
        EXPECT_EQ(cardTrick(number).countOf(PageKind::Bibliography), 0) << number;
}

// The figures of the first tricks' secret pages as the card window shows them.
TEST(CardPageFigures, RestartButtonOfTrick43AndShadowedCardsOfTrick47)
{
    testsupport::WindowHarness harness;
    // This is set before the window is opened, so it is already in force for whatever the window
    // does while opening.
    harness.services.dialogs.cancelUnscripted();
    auto* fenetre = harness.open<cards::Cartes>(app::WindowId::Cartes);
    ASSERT_NE(fenetre, nullptr);

    // The trick must be started before the menu item is triggered: SECRETPAGE2 is used for N°43
    // here and for N°47 further down, and the current trick decides which page it shows.
    testsupport::startTrick(*fenetre, 43);
    testsupport::triggerItem(*fenetre, QStringLiteral("SECRETPAGE2"));
    // The control is looked up once and kept, because the checks after the next page change are
    // about this same card.
    platform::ImageControl* bouton = fenetre->card(QStringLiteral("card7s"));
    ASSERT_NE(bouton, nullptr);
    EXPECT_TRUE(bouton->isVisible());
    // The position 100, 300 comes from the card line of the figure, and 71 by 96 is the size the
    // card has again after the page is left. The size together with the stretch flag shows that
    // the button's bitmap was fitted to the card and not the card to the bitmap.
    EXPECT_EQ(bouton->geometry(), QRect(100, 300, 71, 96)) << "the lit restart button stretched to the card";
    EXPECT_TRUE(bouton->stretch());
    // The picture of the page is taken after the item has been triggered. It is a copy, so it has
    // to be taken again once another page is shown, as is done for N°47.
    QImage vue = fenetre->page->snapshot();
    // The area begins at the left edge of both labels, 196, and runs from 300 to 360, so it takes
    // in the starts of the labels printed at 301 and 340. Finding the green once is enough, so
    // this does not tell one label from the other.
    EXPECT_TRUE(testsupport::hasColour(vue, QRect(196, 300, 200, 60), QColor(0, 255, 0))) << "green labels";
    // The three heights are those of the strip lines in the expected figure. The lines run from 70
    // to 192 and the button covers 100 to 170, so the point at 75 lies on the line but left of the
    // button.
    for (int y : {300, 314, 369})
        EXPECT_EQ(vue.pixelColor(75, y).rgb(), QColor(Qt::black).rgb()) << "strip line at " << y;

    // Another page gives the seven of spades its own face and size back.
    testsupport::triggerItem(*fenetre, QStringLiteral("SECRETPAGE3"));
    // The same control serves as button and as playing card, so it must be hidden and also back at
    // 71 by 96; a size left over from the figure would show the next time the card is dealt.
    EXPECT_FALSE(bouton->isVisible());
    EXPECT_EQ(bouton->size(), QSize(71, 96));

    // The second trick is started in the same window, right after the first, so this part also
    // shows that nothing of the figure of N°43 stops the layout of N°47 from appearing.
    testsupport::startTrick(*fenetre, 47);
    testsupport::triggerItem(*fenetre, QStringLiteral("SECRETPAGE2"));
    vue = fenetre->page->snapshot();
    // The names and left edges are those of the expected page items for N°47, written out again so
    // that the window is checked against fixed numbers and not against the page it has just read.
    const std::pair<const char*, int> cartes[] = {
        {"card4c", 30}, {"cardah", 120}, {"cardas", 210}, {"cardjd", 300}, {"cardqh", 390}};
    for (const auto& [nom, x] : cartes) {
        // The card's name is added to any failure in this round, including the fatal one for a
        // missing control.
        SCOPED_TRACE(nom);
        platform::ImageControl* carte = fenetre->card(QString::fromLatin1(nom));
        ASSERT_NE(carte, nullptr);
        EXPECT_TRUE(carte->isVisible());
        // The card at 30 covers 30 to 100 across and 280 to 375 down, while its box runs from 35,
        // 285 to 103, 379. What is left of the box is a narrow strip on the right and another
        // below, and the two points that follow are chosen inside those strips: 102, 330 and 70,
        // 378 for this card.
        EXPECT_EQ(carte->geometry(), QRect(x, 280, 71, 96));
        // The shadow shows along the right and bottom edges of the card.
        EXPECT_EQ(vue.pixelColor(x + 72, 330).rgb(), QColor(78, 118, 112).rgb());
        // The offset of 40 keeps this point away from the corner, so it tests the bottom strip
        // alone. Comparing rgb leaves the alpha channel out of it.
        EXPECT_EQ(vue.pixelColor(x + 40, 378).rgb(), QColor(78, 118, 112).rgb());
    }
}
