// The screens the page play takes on: the OUI-button scripts (N°84, 91, 93, 116, 117), the
// question screens (N°78, 98, 132) and the first-name tables of N°60.
#include "scenes_helpers.h"
#include "app/pages/pagelibrary.h"
#include "support/pageshape.h"
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace cardtests {
namespace {

// Checks the opening screens of tricks that are played on the page itself, mostly by comparing the
// page's print log and pixels with an expected list of texts. Several tests first leave stale
// state behind, such as a script step, answers or a changed font, and then call demarrer, because
// a start must not depend on what was played before. The tables behind N°98 and N°60 are also
// checked as data, since the tricks work only if their arithmetic and positions hold. Random draws
// are queued before the start that consumes them.
const QColor texteScript(50, 50, 50);

// One opening screen: taille is the font size and timer tells whether Timer1 runs while the screen
// waits. The lines are UTF-8 and stand in printing order, 20 pixels apart.
struct Script {
    int tour;
    int taille;
    bool timer;
    std::vector<const char*> lignes;
};

// Trailing blanks belong to the expected text, and a line of blanks still takes its row of 20
// pixels, so trimming these strings would change what is compared. N°116 has its own test because
// its rows mix colours.
const Script scripts[] = {
    {84, 10, false,
     {"Monsieur le magicien, veuillez sortir de votre poche   ", "le jeu de cartes que je vous ai demandé d'apporter   ",
      "   ", "Posez-le sur la table à coté de moi. Maintenant, invitez   ",
      "une personne à participer à une étrange expérience.   "}},
    {91, 12, true, {"INSTRUCTION :        ", "   ", "Voulez-vous commencer ?   ", "Cliquez sur le bouton OUI.   "}},
    {93, 12, false,
     {"INSTRUCTION POUR LE MAGICIEN   ", "   ", "Veuillez prendre un jeu de cartes et sortir 6 cartes.   ",
      "Montrez-les à un spectateur qui doit mentalement penser     ",
      "à l'une de ces cartes et ne doit plus changer d'avis    ", "une fois son choix fait.  "}},
    {117, 11, true,
     {"INSTRUCTION POUR LE MAGICIEN ", "   ", "Veuillez prendre un jeu de cartes et le confier   ",
      "à un spectateur.  "}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Script. Failures then name the trick instead of dumping the bytes of the structure.
void PrintTo(const Script& script, std::ostream* os) { *os << "N" << script.tour; }

class OuiScripts : public CardWindowTest, public ::testing::WithParamInterface<Script> {};

TEST_P(OuiScripts, OpeningScreenWaitsForTheFirstPressOfOui)
{
    const Script& script = GetParam();
    fenetre->etattour = QStringLiteral("instruction 3");   // a script left in the middle
    demarrer(script.tour);
    EXPECT_EQ(fenetre->etattour, QStringLiteral("instruction 1"));
    EXPECT_TRUE(montreBitmap(*fenetre->imagepage, cards::ouiButtonNormal));
    EXPECT_EQ(QRect(placeSurPage(*fenetre, fenetre->imagepage), fenetre->imagepage->size()), QRect(200, 380, 91, 21));
    EXPECT_EQ(fenetre->Timer1->isEnabled(), script.timer);

    std::vector<Texte> textes;
    // After the loop y is just below the last line, so the checked band grows with the script:
    // five lines give rows 100 to 199, six give 100 to 219.
    int y = 100;
    for (const char* ligne : script.lignes) {
        textes.push_back({10, y, QString::fromUtf8(ligne), {QStringLiteral("Courier New"), double(script.taille), texteScript}});
        y += 20;
    }
    EXPECT_TRUE(seulsTextes(*fenetre->page, textes, 100, y - 100)) << "the opening lines, exactly";
    EXPECT_TRUE(cartesVisibles().isEmpty());
}

// The generator names each case after its trick, as in N84. GoogleTest requires these names to be
// unique and made of letters, digits or underscores, so a trick may appear only once in the array.
INSTANTIATE_TEST_SUITE_P(Tricks, OuiScripts, ::testing::ValuesIn(scripts),
                         [](const auto& info) { return "N" + std::to_string(info.param.tour); });

class DestinationsOf116 : public CardWindowTest {};

TEST_F(DestinationsOf116, TwelveDestinationsInTwoColoursUnderTheHeading)
{
    demarrer(116);
    EXPECT_EQ(fenetre->etattour, QStringLiteral("instruction 1"));
    EXPECT_TRUE(montreBitmap(*fenetre->imagepage, cards::ouiButtonNormal));
    EXPECT_TRUE(fenetre->Timer1->isEnabled());

    const Police texte{QStringLiteral("Courier New"), 11, texteScript};
    const Police pays{QStringLiteral("Courier New"), 11, QColor(250, 50, 50)};
    const Police ville{QStringLiteral("Courier New"), 11, QColor(150, 50, 150)};
    struct Rangee { const char* items[6]; };
    // All six items of a row are printed at the same x of 10, one over the other; their leading
    // blanks alone push them into columns. Even positions hold countries and odd ones towns, which
    // the colour choice below relies on.
    const Rangee rangees[4] = {
        {{"PORTUGAL,", "          COIMBRA", "                     MEXIQUE,", "                              MEXICO",
          "                                        AUSTRALIE,", "                                                   VICTORIA"}},
        {{"YEMEN,", "       ADEN", "               IRLANDE,", "                        DUBLIN",
          "                                  RUSSIE,", "                                          GORKI"}},
        {{"ESPAGNE,", "         MADRID", "                   MAROC,", "                          SAFI",
          "                                  INDE,", "                                        GOA"}},
        {{"FRANCE,", "        PARIS", "                 PEROU,", "                        LIMA",
          "                                TURQUIE,", "                                         ANKARA"}},
    };
    // The checked band runs from row 100 to 299, so the unprinted rows around 120 and 220 must be
    // blank as well.
    std::vector<Texte> attendus = {{10, 100, QStringLiteral("INSTRUCTION POUR LA PERSONNE "), texte}};
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 6; ++i)
            attendus.push_back({10, 140 + 20 * r, QString::fromLatin1(rangees[r].items[i]), i % 2 ? ville : pays});
    attendus.push_back({10, 240, QStringLiteral("Veuillez choisir une destination de rêve et notez sur un papier "), texte});
    attendus.push_back({10, 260, QStringLiteral("le pays avec le nom de la ville où vous aimeriez aller.  "), texte});
    attendus.push_back({10, 280, QStringLiteral("Une fois terminé, cliquez sur OUI. "), texte});
    EXPECT_TRUE(seulsTextes(*fenetre->page, attendus, 100, 200));

    // Within a row, each item ends before the next one begins.
    for (const Rangee& rangee : rangees)
        for (int i = 0; i + 1 < 6; ++i) {
            // The size counts the leading blanks, so it is the column just after the item.
            // "YEMEN," ends at column 6 and ADEN begins at 7: the strict comparison keeps at least
            // one blank between them, without which the overprinted texts would touch.
            const QString item = QString::fromLatin1(rangee.items[i]);
            const int suivant = QString::fromLatin1(rangee.items[i + 1]).indexOf(QRegularExpression(QStringLiteral("\\S")));
            EXPECT_LT(item.size(), suivant) << rangee.items[i];
        }
}

class QuestionsOf78 : public CardWindowTest {};

TEST_F(QuestionsOf78, FirstQuestionWithTheOuiAndNonBoxes)
{
    // A later state of the questions, which the start has to replace by the first one.
    fenetre->etattour = QStringLiteral("PAIRE");
    demarrer(78);
    EXPECT_EQ(fenetre->etattour, QStringLiteral("ROUGE OU NOIR"));
    EXPECT_EQ(placeSurPage(*fenetre, fenetre->imagepage), QPoint(10, 15));
    EXPECT_EQ(fenetre->imagepage->size(), QSize(550, 35));
    // The question number is printed on the red band.
    EXPECT_NE(fenetre->imagepage->snapshot(), platform::bitmap(422).convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(fenetre->imagepage->isVisible());

    const QImage vue = pageVue();
    const QColor contour(20, 50, 200);
    // For each box, the middle of its left, right, top and bottom edges. The boxes span x 100 to
    // 190 and 300 to 390, both between y 380 and 400.
    for (QPoint p : {QPoint(100, 390), QPoint(190, 390), QPoint(150, 380), QPoint(150, 400), QPoint(300, 390),
                     QPoint(390, 390), QPoint(345, 380), QPoint(345, 400)})
        EXPECT_EQ(vue.pixelColor(p), contour) << p.x() << "," << p.y();
    // One pixel inside the corner: a filled box would show its fill here.
    EXPECT_EQ(vue.pixelColor(101, 381), QColor(Qt::white)) << "open boxes";
    EXPECT_EQ(vue.pixelColor(250, 390), QColor(Qt::white)) << "two boxes only";
    const Police courier{QStringLiteral("Courier New"), 12, texteScript};
    // The band stops at row 160, well above the boxes, because their outlines are pixels that no
    // printed text accounts for and would make the check fail.
    EXPECT_TRUE(seulsTextes(*fenetre->page, {
        {10, 100, QStringLiteral("Votre carte est ROUGE ou NOIRE"), courier},
        {10, 120, QStringLiteral("Si ROUGE cliquez sur OUI."), courier},
        {10, 140, QStringLiteral("Si NOIR cliquez sur NON."), courier},
    }, 100, 60));
    // The rectangle lies inside the outline, so only the label can supply these pixels, and its
    // colour differs from the outline's.
    EXPECT_GT(testsupport::countColour(vue, QRect(110, 383, 70, 15), texteScript), 20) << "OUI";
    EXPECT_GT(testsupport::countColour(vue, QRect(310, 383, 70, 15), texteScript), 20) << "NON";
}

TEST_F(QuestionsOf78, QuestionNumberLooksTheSameWhateverImagepageWasLeftWith)
{
    demarrer(78);
    // The reference picture is taken before anything is disturbed. The second start must then
    // restore font, size and colour and also wipe the extra text, or the snapshots would differ.
    const QImage propre = fenetre->imagepage->snapshot();
    fenetre->imagepage->setFontName(QStringLiteral("Times New Roman"));
    fenetre->imagepage->setFontSize(40);
    fenetre->imagepage->setForeColor(Qt::green);
    fenetre->imagepage->print(QStringLiteral("reste"));
    demarrer(78);
    EXPECT_EQ(fenetre->imagepage->snapshot(), propre);
}

class ListsOf98 : public CardWindowTest {};

// Card numbers: spades 1..13, hearts 14..26, clubs 27..39, diamonds 40..52.
int numeroDeCarte(int couleur, const QString& valeur)
{
    // The position in this list is the rank less one, so the order must stay ace to king. The two
    // of hearts gives 13 * 1 + 1 + 1 = 15.
    static const QStringList valeurs = {"AS", "2", "3", "4", "5", "6", "7", "8", "9", "10", "VALET", "DAME", "ROI"};
    return 13 * couleur + int(valeurs.indexOf(valeur)) + 1;
}

TEST_F(ListsOf98, EveryCardIsInExactlyTheListsOfItsNumberBits)
{
    // Indexed directly by card number, so entry 0 stays unused.
    std::vector<int> somme(53, 0);
    for (int k = 1; k <= cards::listCount98; ++k) {
        QSet<int> vus;
        // The four cells of a row are suits in the order numeroDeCarte expects; a suit with fewer
        // cards in the list leaves empty cells.
        for (const cards::ListRow98& ligne : cards::list98(k))
            for (int c = 0; c < 4; ++c) {
                const QString valeur = QString::fromLatin1(ligne[c]);
                if (valeur.isEmpty())
                    continue;
                const int n = numeroDeCarte(c, valeur);
                ASSERT_GE(n, 1) << valeur.toStdString();
                // List k stands for the bit worth 1 << (k - 1), so a card belongs there only when
                // that bit is set in its number.
                EXPECT_TRUE(n & (1 << (k - 1))) << "list " << k << ": card " << n;
                EXPECT_FALSE(vus.contains(n)) << "list " << k << " twice: " << n;
                vus.insert(n);
                somme[n] += 1 << (k - 1);
            }
        // Counts how many of the 52 numbers carry this bit, which catches a card that is absent
        // from the list. For list 1 these are the odd numbers, 26 of them.
        int attendus = 0;
        for (int n = 1; n <= 52; ++n)
            attendus += (n >> (k - 1)) & 1;
        EXPECT_EQ(vus.size(), attendus) << "list " << k;
    }
    for (int n = 1; n <= 52; ++n)
        EXPECT_EQ(somme[n], n) << "the lists that hold card " << n << " add up to it";
    // A worked case: the seven of diamonds is 39 + 6 + 1 = 46, or 32 + 8 + 4 + 2, so it stands in
    // lists 2, 3, 4 and 6.
    EXPECT_EQ(somme[numeroDeCarte(3, "7")], 46);
}

TEST_F(ListsOf98, StartsOnListOneWithItsTabSelected)
{
    demarrer(98);
    const QImage vue = pageVue();
    const QColor magenta(255, 0, 255);
    const QColor bleu(20, 20, 255);
    // Tabs are 80 wide and touch each other: the first is centred on x 109 and the sixth on 509.
    // The selected tab alone has the magenta fill.
    EXPECT_EQ(vue.pixelColor(109, 395), magenta);
    for (int onglet = 2; onglet <= 6; ++onglet)
        EXPECT_EQ(vue.pixelColor(109 + 80 * (onglet - 1), 395), bleu) << onglet;
    // No outline: the corners carry the fill.
    EXPECT_EQ(vue.pixelColor(69, 380), magenta);
    EXPECT_EQ(vue.pixelColor(549, 410), bleu);
    // Just outside the row of tabs on either side, where the page must still be bare.
    EXPECT_EQ(vue.pixelColor(60, 395), QColor(Qt::white));
    EXPECT_EQ(vue.pixelColor(555, 395), QColor(Qt::white));
    EXPECT_EQ(fenetre->page->drawStyle(), 0) << "solid lines again";

    EXPECT_GT(testsupport::countColour(vue, QRect(0, 20, 626, 60), QColor(255, 0, 0)), 100) << "the red suit heading";
    EXPECT_GT(testsupport::countColour(vue, QRect(0, 60, 626, 300), QColor(78, 118, 112)), 500) << "the list";

    // The same list a tab click would print: one table for both.
    platform::Surface seule;
    // A blank surface made to match the page in size, background and boldness, since any of these
    // would change the pixels compared below.
    seule.resize(fenetre->page->size());
    seule.setBackColor(Qt::white);
    seule.setFontBold(fenetre->page->fontBold());
    seule.setCurrent(0, 0);
    cards::showList98(seule, 1);
    const QImage liste = seule.snapshot();
    // The list starts lower on the page than on the bare surface. The first row holding pure red
    // serves as a common anchor in both pictures, so the test does not fix the offset itself.
    int ligneRouge = -1;
    for (int y = 0; y < 200 && ligneRouge < 0; ++y)
        if (testsupport::countColour(vue, QRect(0, y, 626, 1), QColor(255, 0, 0)) > 0)
            ligneRouge = y;
    int ligneRougeSeule = -1;
    for (int y = 0; y < 200 && ligneRougeSeule < 0; ++y)
        if (testsupport::countColour(liste, QRect(0, y, 626, 1), QColor(255, 0, 0)) > 0)
            ligneRougeSeule = y;
    // Without a red row there is no anchor, and the copy below would start at row -1.
    ASSERT_GE(ligneRouge, 0);
    const int decalage = ligneRouge - ligneRougeSeule;
    // Both crops have the same height, chosen so that the page's crop ends before row 330, above
    // the tabs. With an anchor at row 30, for example, 300 rows would be compared.
    EXPECT_EQ(vue.copy(0, ligneRouge, 626, 330 - ligneRouge), liste.copy(0, ligneRougeSeule, 626, 330 - ligneRouge))
        << "list 1 as the shared table prints it, " << decalage << " px lower";
}

TEST_F(ListsOf98, ListOneHoldsTheTwoOfHeartsNotTheTwoOfSpades)
{
    QStringList coeurs, piques;
    // List 1 holds odd numbers: the two of hearts is 15 and the two of spades is 2. Swapping the
    // suit columns would therefore be noticed here.
    for (const cards::ListRow98& ligne : cards::list98(1)) {
        piques << QString::fromLatin1(ligne[0]);
        coeurs << QString::fromLatin1(ligne[1]);
    }
    EXPECT_TRUE(coeurs.contains(QStringLiteral("2")));
    EXPECT_FALSE(piques.contains(QStringLiteral("2")));
}

class QuestionsOf132 : public CardWindowTest {};

TEST_F(QuestionsOf132, SixQuestionBoxesAndTheCardBackBesideThePage)
{
    fenetre->etattour = QStringLiteral("masque");
    // The answers live outside the window, so opening the trick again does not clear them by
    // itself; the start has to put every one back to "0".
    cards::variables132().codequestion.fill(QStringLiteral("R"));
    demarrer(132);
    EXPECT_EQ(fenetre->etattour, QStringLiteral("oui"));
    for (const QString& code : cards::variables132().codequestion)
        EXPECT_EQ(code, QStringLiteral("0"));
    EXPECT_TRUE(montreBitmap(*fenetre->imagepage, 279));
    // The negative y places the card back above the page's top edge, and x 630 puts it beyond the
    // 626 columns examined on the page.
    EXPECT_EQ(placeSurPage(*fenetre, fenetre->imagepage), QPoint(630, -30));
    EXPECT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());

    const QImage vue = pageVue();
    const QColor contour(20, 50, 200);
    // Boxes are 90 wide on a step of 100. For the last one the edges are at 500 and 590, and the
    // gap is probed at 595.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(vue.pixelColor(100 * k, 390), contour) << k;
        EXPECT_EQ(vue.pixelColor(100 * k + 90, 390), contour) << k;
        EXPECT_EQ(vue.pixelColor(100 * k + 95, 390), QColor(Qt::white)) << k;
    }
    std::vector<Texte> questions;
    for (int k = 0; k < 6; ++k)
        questions.push_back({100 * k + 5, 383, QStringLiteral("QUESTION %1").arg(k + 1), {QStringLiteral("Courier New"), 10, texteScript}});
    std::vector<Texte> attendus;
    attendus.push_back({100, 5, QStringLiteral("QUESTIONS/REPONSES"), {QStringLiteral("Courier New"), 16, Qt::black}});
    const Police rouge{QStringLiteral("Courier New"), 14, QColor(250, 20, 20)};
    attendus.push_back({20, 25, QStringLiteral("Répondez à six questions dans l'ordre "), rouge});
    attendus.push_back({20, 45, QStringLiteral("puis cliquez sur la carte :"), rouge});
    // Rows 5 to 74 take in the heading and both lines of the request and end far above the
    // question boxes.
    EXPECT_TRUE(seulsTextes(*fenetre->page, attendus, 5, 70)) << "heading and request";
    // The labels stand in their boxes, whose outlines share their rows.
    EXPECT_EQ(textesDans(*fenetre->page, 375, 20), imprimes(questions));
    EXPECT_GT(testsupport::countColour(vue, QRect(0, 383, 626, 15), texteScript), 6 * 20);
    EXPECT_GT(testsupport::countColour(vue, QRect(100, 5, 300, 20), Qt::black), 50);
}

class NamesOf60 : public CardWindowTest {};

// Where the key name stands in one table. The forced name is four rows lower in the same column,
// so rang may not exceed 8.
struct Cle {
    int rang;       // 0 ace .. 12 king
    int colonne;    // spades, diamonds, clubs, hearts
};
// Entry k - 1 belongs to table k. The second, {8, 1}, is the nine of diamonds and forces row 12,
// the king, which is the lowest row a table has.
const Cle cles[5] = {{7, 3}, {8, 1}, {2, 0}, {5, 2}, {6, 0}};

TEST_F(NamesOf60, EveryTableGivesFiftyTwoNamesWithTheKeyFourRowsAboveTheForcedName)
{
    QSet<QString> forces;
    QSet<QString> ensemble;
    for (int k = 1; k <= cards::tableCount60; ++k) {
        const cards::Table60& table = cards::table60(k);
        QSet<QString> noms;
        for (const auto& rangee : table)
            for (const QString& nom : rangee) {
                // The set drops duplicates, so the count of 52 below proves that each cell holds a
                // different name.
                noms.insert(nom);
                // The printed columns start 16 or 17 characters apart; "= " and ten letters take
                // 12 of them, leaving room for the next card's label.
                EXPECT_LE(nom.size(), 10) << nom.toStdString();
                EXPECT_EQ(nom, nom.toUpper());
            }
        EXPECT_EQ(noms.size(), 52) << "table " << k;
        // Table 1 becomes the reference, so the other tables may move names around but not
        // introduce new ones.
        if (k == 1)
            ensemble = noms;
        EXPECT_EQ(noms, ensemble) << "the same names in every table";
        const Cle& cle = cles[k - 1];
        EXPECT_EQ(table[cle.rang][cle.colonne], cards::keyName60()) << k;
        EXPECT_EQ(table[cle.rang + 4][cle.colonne], cards::forcedName60(k)) << k;
        forces.insert(cards::forcedName60(k));
        // Comparing with the earlier tables alone is enough, since each pair is met once its
        // higher number comes up.
        for (int autre = 1; autre < k; ++autre)
            EXPECT_NE(cards::table60(autre), table) << k << " and " << autre;
    }
    // No two tables may force the same name, otherwise the name would not tell which table was
    // drawn.
    EXPECT_EQ(forces.size(), 5);
    EXPECT_FALSE(forces.contains(cards::keyName60()));
}

// The magician forces the card the second secret page names for the table on the screen:
// for each table, in the order they are drawn, the page's key card and forced card are
// where the table puts the key name and the forced name.
TEST_F(NamesOf60, TheSecretPageNamesEachTablesKeyAndForcedCard)
{
    // The order of these words matters: ranks follow the table's rows and suits its columns, with
    // diamonds before clubs, unlike the lists of N°98.
    const QStringList words = {"as", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "valet", "dame", "roi"};
    const QStringList suits = {"pique", "carreau", "trèfle", "cœur"};
    const app::pages::TrickPages* pages = app::pages::PageLibrary::program().find(QStringLiteral("cards"), 60);
    ASSERT_NE(pages, nullptr);
    const QStringList lines = testsupport::textLinesOf(*pages->find(app::pages::PageKind::Secret, 2));
    // Lines are joined with blanks so that the sentence is found even where the page breaks it
    // across two lines.
    const QString first = testsupport::textLinesOf(*pages->find(app::pages::PageKind::Secret, 1)).join(QLatin1Char(' '));
    EXPECT_TRUE(first.contains(cards::keyName60() + QStringLiteral(", puis descendez de quatre prénoms")));
    for (int k = 1; k <= cards::tableCount60; ++k) {
        const cards::Table60& table = cards::table60(k);
        // The key is searched for in the table itself rather than taken from cles, so the page
        // text is compared with the data the trick uses.
        int rang = -1, colonne = -1;
        for (int r = 0; r < 13; ++r)
            for (int c = 0; c < 4; ++c)
                if (table[r][c] == cards::keyName60())
                    rang = r, colonne = c;
        ASSERT_GE(rang, 0) << k;
        ASSERT_LT(rang + 4, 13) << k;
        // For table 1 the key is at row 7 in hearts, so the line must begin with "- dame de cœur"
        // and place the key "au 8 de cœur". The first arg call fills four places with strings,
        // using the suit twice; the number goes through a call of its own.
        const QString expected = QStringLiteral("- %1 de %2, %3 (%4 au %5 de %2)")
                                     .arg(words[rang + 4], suits[colonne], table[rang + 4][colonne], cards::keyName60())
                                     .arg(rang + 1);
        ASSERT_LT(k, lines.size());
        EXPECT_TRUE(lines[k].startsWith(expected)) << lines[k].toStdString() << " / " << expected.toStdString();
    }
}

TEST_F(NamesOf60, TheDrawnTableIsPrintedAndRemembered)
{
    for (int k = 1; k <= cards::tableCount60; ++k) {
        // Makes the draw among five land on table k, so the loop covers every table instead of
        // whichever chance gives.
        services.random.push({testsupport::rndFor(k, 5)});
        demarrer(60);
        EXPECT_EQ(fenetre->compteurdejeu, QString::number(k));
        EXPECT_EQ(fenetre->boutonson1->geometry(), QRect(250, 388, 17, 17));
        EXPECT_TRUE(fenetre->boutonson1->isVisible());
        EXPECT_TRUE(fenetre->boutonson1->isEnabled());

        const QStringList lignes = cards::tableLines60(k);
        // Three lines come before the thirteen ranks, which is why rank 0 is read at index 3
        // below.
        ASSERT_EQ(lignes.size(), 16);
        EXPECT_EQ(lignes[1], QStringLiteral("   PIQUES          CARREAUX        TREFLES          COEURS"));
        for (int rang = 0; rang < 13; ++rang) {
            const QString& ligne = lignes[3 + rang];
            for (int position : {3, 19, 35, 52})
                EXPECT_EQ(ligne.mid(position, 1), QStringLiteral("=")) << ligne.toStdString();
            const cards::Table60& table = cards::table60(k);
            EXPECT_TRUE(ligne.endsWith(QStringLiteral("= ") + table[rang][3]));
        }
        // Printed from the line below the heading, in black Courier New 12, within the page.
        const platform::Surface& page = *fenetre->page;
        platform::Surface seule;   // for the font's metrics
        // Bold text has other widths, so the measuring surface must copy the page's setting before
        // any metric is taken.
        seule.setFontBold(page.fontBold());
        seule.setFontName(QStringLiteral("Courier New"));
        seule.setFontSize(12);
        seule.setForeColor(Qt::black);
        int largeur = 0;
        for (const QString& ligne : lignes)
            largeur = std::max(largeur, seule.textWidth(ligne));
        EXPECT_LT(largeur, page.width());
        std::vector<Texte> attendus;
        // After printing, the current position is just below the sixteenth line, so going back
        // sixteen line heights finds the first. With a height of 18, that is 288 pixels up.
        int y = page.currentY() - 16 * seule.textHeight();
        for (const QString& ligne : lignes) {
            attendus.push_back({0, y, ligne, {QStringLiteral("Courier New"), 12, Qt::black}});
            y += seule.textHeight();
        }
        const QImage vue = pageVue();
        // The band starts at row 50 to leave out the heading and must hold the sixteen lines and
        // nothing else.
        EXPECT_TRUE(seulsTextes(page, attendus, 50, 330)) << "table " << k;
        EXPECT_GT(testsupport::countColour(vue, QRect(0, 50, 626, 330), Qt::black), 1000);
    }
}

TEST_F(NamesOf60, WithSoundOffTheRecordedInstructionsStayHidden)
{
    // Sound is off at "1" and on at "0". The value has to be set before demarrer, because the
    // start decides whether the button shows; changing it afterwards leaves the button as it was.
    fenetre->compteurson = QStringLiteral("1");
    demarrer(60);
    EXPECT_FALSE(fenetre->boutonson1->isVisible());
    EXPECT_FALSE(fenetre->boutonson1->isEnabled());
    fenetre->compteurson = QStringLiteral("0");
    EXPECT_FALSE(fenetre->boutonson1->isVisible()) << "until the trick is started again";
    demarrer(60);
    EXPECT_TRUE(fenetre->boutonson1->isVisible());
}

} // namespace
} // namespace cardtests
