// A page as it prints: hand-broken prose joins into paragraphs, the lines a page sets apart
// stay lines, tables keep their columns in a fixed-pitch font, pictures keep their place.
#include "app/pages/pageparser.h"
#include "app/pages/printedpage.h"
#include <gtest/gtest.h>

using namespace app::pages;
using namespace Qt::StringLiterals;

namespace {

// Each test writes a page body in the page file's own statements, parses it as effect page 1 of a
// made-up trick and turns that page into printed blocks. Most expectations then go through
// shape(), which flattens the blocks to tagged strings so that a whole page is compared in one
// list; the table test also looks into the blocks for column positions and the font flag. A body
// that does not parse gives no blocks, so the caller fails on its comparison instead of reaching
// into a missing page.
std::vector<PrintedBlock> printedPage(const char* body)
{
    // The three heading lines come first, each with its own newline, so every statement of the
    // body belongs to "page effect 1". The body is decoded as UTF-8 because the tests write
    // accented French in narrow literals.
    const ParseOutcome outcome = parsePages(
        QStringLiteral("trick 9\ntitle \"Essai\"\npage effect 1\n") + QString::fromUtf8(body), QStringLiteral("essai.txt"));
    // This is EXPECT rather than ASSERT because GoogleTest's ASSERT macros return without a value
    // and so cannot stand in a function that returns one. The test below therefore handles the
    // missing pages by hand.
    EXPECT_TRUE(outcome.errors.isEmpty()) << outcome.errors.join('\n').toStdString();
    if (!outcome.pages)
        return {};
    // The result of find() is dereferenced unchecked, which relies on the kind and number here
    // matching the "page effect 1" of the heading above. Change both together.
    return printedBlocks(*outcome.pages->find(PageKind::Effect, 1), 5);
}

// "P:" prose, "L:" a line set apart, "T:" a table's lines joined by '|', "I:" a picture.
QStringList shape(const std::vector<PrintedBlock>& blocks)
{
    // One string per block, in page order, so an index into this list is also an index into the
    // blocks.
    QStringList out;
    for (const PrintedBlock& block : blocks) {
        switch (block.kind) {
        // The join adds nothing between the lines, so a blank inside an expected paragraph has to
        // come from printedBlocks() itself: "un spectateur entoure" would fail if the two source
        // lines were merely glued.
        case PrintedBlock::Kind::Prose: out << QStringLiteral("P:") + block.lines.join(QString()); break;
        case PrintedBlock::Kind::Line: out << QStringLiteral("L:") + block.lines.join(QString()); break;
        // The bar makes blank rows visible: two bars in a row stand for an empty row of the table.
        case PrintedBlock::Kind::Table: out << QStringLiteral("T:") + block.lines.join(QLatin1Char('|')); break;
        // Only the bitmap number is kept, so the tests check a picture's order among the blocks
        // but not its coordinates.
        case PrintedBlock::Kind::Picture: out << QStringLiteral("I:%1").arg(block.picture.bitmap); break;
        }
    }
    return out;
}

} // namespace

// One page holds all the cases, so each line is also judged against its neighbours. Moving or
// removing a line can change how the next one is expected to print.
TEST(PrintedPage, ProseJoinsAndTheLinesThePageSetsApartStayLines)
{
    // The pairs to watch: the two-blank indent under "- un mardi" continues that item, while the
    // next line at the margin starts a new paragraph. "4 chapeaux" and "3 sur N1" begin with a
    // figure yet continue their sentence, whereas "10 - 17 - 24 - 31", figures and dashes alone,
    // stays a line.
    const QStringList printed = shape(printedPage(
        "line \"Pendant que le magicien a le dos tourné, un spectateur\"\n"
        "line \"entoure cinq dates, une seule par semaine, et les\"\n"
        "line \"additionne. Avant même qu'il ait fini, le magicien\"\n"
        "line \"annonce le total.\"\n"
        "line \"Si le 1er du mois tombe :\"\n"
        "line \"- un lundi, alors N = 85\"\n"
        "line \"- un mardi, alors N = 80 ou, si le mois a trente et un\"\n"
        "line \"  jours, N = 80 aussi\"\n"
        "line \"Décembre 1998 commence un mardi.\"\n"
        "line \"                TABLEAU DE CORRESPONDANCES\"\n"
        "line \"Dimanche : retirez 3.\"\n"
        "line \"Lundi : retirez 2.\"\n"
        "line \"Exemple : le spectateur commence et marque\"\n"
        "line \"4 chapeaux ; vous en marquez 5.\"\n"
        "line \"Troisième compte : 1 sur N1, 2 sur N2, retour,\"\n"
        "line \"3 sur N1 : N1 est retirée.\"\n"
        "line \"Déplacez-vous 1 fois - Eliminez la carte N° 9\"\n"
        "line \"Déplacez-vous 4 fois - Eliminez la carte N° 1\"\n"
        "line \"10 - 17 - 24 - 31\"\n"
        "line \"Dès qu'il tient un total clé, il ne le lâche plus.\"\n"
        "blank\n"
        "line \"Une ligne blanche finit le paragraphe,\"\n"
        "line \"« stop » : et une citation le continue.\"\n"));
    // The centred title is expected without its leading blanks. Adjacent literals form one string,
    // so the blank that ends "par semaine, " is part of the expected text.
    const QStringList expected = {
        u"P:Pendant que le magicien a le dos tourné, un spectateur entoure cinq dates, une seule par semaine, "
        u"et les additionne. Avant même qu'il ait fini, le magicien annonce le total."_s,
        u"P:Si le 1er du mois tombe :"_s,
        u"P:- un lundi, alors N = 85"_s,
        u"P:- un mardi, alors N = 80 ou, si le mois a trente et un jours, N = 80 aussi"_s,
        u"P:Décembre 1998 commence un mardi."_s,
        u"L:TABLEAU DE CORRESPONDANCES"_s,
        u"P:Dimanche : retirez 3."_s,
        u"P:Lundi : retirez 2."_s,
        u"P:Exemple : le spectateur commence et marque 4 chapeaux ; vous en marquez 5."_s,
        u"P:Troisième compte : 1 sur N1, 2 sur N2, retour, 3 sur N1 : N1 est retirée."_s,
        u"P:Déplacez-vous 1 fois - Eliminez la carte N° 9"_s,
        u"P:Déplacez-vous 4 fois - Eliminez la carte N° 1"_s,
        u"L:10 - 17 - 24 - 31"_s,
        u"P:Dès qu'il tient un total clé, il ne le lâche plus."_s,
        u"P:Une ligne blanche finit le paragraphe, « stop » : et une citation le continue."_s,
    };
    EXPECT_EQ(printed, expected) << printed.join('\n').toStdString();
}

TEST(PrintedPage, TablesKeepTheirColumnsInAFixedPitchFont)
{
    // Aligned by eye in the page's proportional font: a figure is two blanks wide there, so
    // the second row's eight blanks end where the first row's "   7   " does.
    const std::vector<PrintedBlock> grid = printedPage(
        "line \"comme ci-dessous :\"\n"
        "blank\n"
        "line \"                1   7   1\"\n"
        "line \"                7        7\"\n"
        "line \"                1   7   1\"\n"
        "blank\n"
        "line \"Or l'un de ses domestiques...\"\n");
    // This must stop the test, since grid[1] is read next. The three blocks are the introduction,
    // the table and the sentence after it; the blank lines around the table give no block of their
    // own.
    ASSERT_EQ(shape(grid).size(), 3) << shape(grid).join('\n').toStdString();
    const QStringList rows = grid[1].lines;
    ASSERT_EQ(rows.size(), 3);
    // The indent shared by the rows is gone, so both start with their first figure.
    EXPECT_TRUE(rows[0].startsWith(QLatin1Char('1')) && rows[1].startsWith(QLatin1Char('7'))) << rows.join('|').toStdString();
    // Counted in characters, the last figures of the source rows do not line up: offset 8 in "1
    // 7   1", offset 9 in the second row. With a figure two blanks wide both start at 2+3+2+3 =
    // 2+8 = 10, so equal indexes here show that the columns were worked out from widths, not
    // copied.
    EXPECT_EQ(rows[0].lastIndexOf(QLatin1Char('1')), rows[1].lastIndexOf(QLatin1Char('7')));
    EXPECT_EQ(rows[0], rows[2]);
    // The middle figure must keep at least one column free on each side: an index above 1 leaves
    // column 1 free, and one below the last figure's index minus 1 leaves a column before it. A
    // missing 7 gives -1 and fails the first check.
    const int middle = int(rows[0].indexOf(QLatin1Char('7')));
    EXPECT_GT(middle, 1);
    EXPECT_LT(middle, rows[0].lastIndexOf(QLatin1Char('1')) - 1);

    // Set in a fixed-pitch font: rows as the page has them, columns and blank rows included,
    // the indent the rows share taken off; the title above them is text in that font.
    const std::vector<PrintedBlock> calendar = printedPage(
        "font name=\"Courier New\" size=18\n"
        "column 10\n"
        "line \"Mai 2025\"\n"
        "column 3\n"
        "blank\n"
        "font colour=255,0,0\n"
        "line \"Di  Lu  Ma  Me  Je  Ve  Sa\"\n"
        "blank\n"
        "line \"                 1   2   3\"\n"
        "blank\n"
        "line \" 4   5   6   7   8   9  10\"\n");
    // "Di" stands at the margin, so the shared indent is nothing and the row of "1   2   3" keeps
    // its 17 blanks, which put the 1 above the 8. The colour change does not split the table, and
    // the blank between title and table is not counted as a row.
    EXPECT_EQ(shape(calendar), (QStringList{u"P:Mai 2025"_s, u"T:Di  Lu  Ma  Me  Je  Ve  Sa||                 1   2   3||"
                                                                   u" 4   5   6   7   8   9  10"_s}));
    // The comparison above does not end the test when it fails, and front() on an empty vector is
    // undefined.
    ASSERT_FALSE(calendar.empty());
    // shape() leaves the font out, so the title's pitch needs its own check.
    EXPECT_TRUE(calendar.front().fixedPitch);
}

TEST(PrintedPage, PicturesKeepTheirPlaceAndPositionedTextsAreLines)
{
    // The picture ends the paragraph although the sentence runs on after it, so the text comes
    // back as two prose blocks around "I:185". The card and the drawn line add nothing to the
    // list.
    EXPECT_EQ(shape(printedPage("line \"Le magicien montre l'écran\"\n"
                                "picture 185 399 320\n"
                                "line \"du tour, qui reste affiché.\"\n"
                                "text 10 250 \"Total : 80\"\n"
                                "card cardqh 260 200\n"
                                "drawline 24 129 409 129\n")),
              (QStringList{u"P:Le magicien montre l'écran"_s, u"I:185"_s, u"P:du tour, qui reste affiché."_s,
                           u"L:Total : 80"_s}));
}

TEST(PrintedPage, WhatThePageSetsOutLineByLineStaysSoAndWhatItBreaksByHandJoins)
{
    // Two cases pull against each other: "ingénieur," and "MEURTRE," both end in a comma before a
    // capital, yet the verse stays in two blocks and the list joins. Neither sign can decide
    // alone.
    const QStringList printed = shape(printedPage(
        "line \"Exemple valable en 2002 :\"\n"
        "font name=\"Courier New\"\n"
        "line \"Année de naissance ...... 1955\"\n"
        "line \"Années depuis ........... + 47\"\n"
        "line \"Total ................... 4004\"\n"
        "font name=\"Times New Roman\"\n"
        "blank\n"
        "line \"Depuis combien de temps le connaissez-vous ?\"\n"
        "line \"Réponse exacte, valeur = 1 (enveloppe CAMBRIOLAGE)\"\n"
        "line \"Qui vous a parlé de lui ?\"\n"
        "blank\n"
        "line \"Immortel Archimède, artiste ingénieur,\"\n"
        "line \"Qui de ton jugement peut priser la valeur ?\"\n"
        "blank\n"
        "line \"Une liste figure sous chaque accusation : MEURTRE,\"\n"
        "line \"CAMBRIOLAGE, KIDNAPPING. Pour le mener vous-\"\n"
        "line \"même, comptez.\"\n"
        "blank\n"
        "line \"Liste 1 : SAC-CLEF-PIECE-\"\n"
        "line \"              BILLET-COLOMBE\"\n"
        "line \"Liste 2 : BOL-LIME\"\n"
        "blank\n"
        "line \"                              Les cases sont numérotées,\"\n"
        "line \"                              ligne par ligne.\"\n"
        "line \"La règle suit.\"\n"
        "blank\n"
        "line \"9 - 7\"\n"
        "line \"7\"\n"
        "line \"Le résultat est toujours un seul chiffre.\"\n"
        "blank\n"
        "line \"« Une carte ? »\"\n"
        "line \"(C'est la carte forcée.)\"\n"
        "line \"« Cliquez. »\"\n"
        "line \"Une voix se fait entendre.\"\n"));
    // A hyphen at the end of a line is kept and joined without a blank, as in "vous-même" and
    // "PIECE-BILLET", where the second line's indent goes too. The dotted sums form a table
    // through their fixed-pitch font, with no run of blanks between columns.
    const QStringList expected = {
        u"P:Exemple valable en 2002 :"_s,
        u"T:Année de naissance ...... 1955|Années depuis ........... + 47|Total ................... 4004"_s,
        u"P:Depuis combien de temps le connaissez-vous ?"_s,
        u"P:Réponse exacte, valeur = 1 (enveloppe CAMBRIOLAGE)"_s,
        u"P:Qui vous a parlé de lui ?"_s,
        u"P:Immortel Archimède, artiste ingénieur,"_s,
        u"P:Qui de ton jugement peut priser la valeur ?"_s,
        u"P:Une liste figure sous chaque accusation : MEURTRE, CAMBRIOLAGE, KIDNAPPING. Pour le mener vous-même, comptez."_s,
        u"P:Liste 1 : SAC-CLEF-PIECE-BILLET-COLOMBE"_s,
        u"P:Liste 2 : BOL-LIME"_s,
        u"P:Les cases sont numérotées, ligne par ligne."_s,
        u"P:La règle suit."_s,
        u"L:9 - 7"_s,
        u"L:7"_s,
        u"P:Le résultat est toujours un seul chiffre."_s,
        // French sets a blank before the closing guillemet; the quotation still ends there.
        u"P:« Une carte ? »"_s,
        u"P:(C'est la carte forcée.)"_s,
        u"P:« Cliquez. »"_s,
        u"P:Une voix se fait entendre."_s,
    };
    EXPECT_EQ(printed, expected) << printed.join('\n').toStdString();
}

TEST(PrintedPage, WorkedStepsAndListedItemsStayLines)
{
    // A colon does not settle what follows: the worked steps after "pas à pas :" stay lines, but
    // "pouce 1, index 2" joins the line that ends in "le doigt :".
    const QStringList printed = shape(printedPage(
        "line \"Guidez le spectateur pas à pas :\"\n"
        "line \"doublez le numéro de la carte : 7 × 2 = 14 ;\"\n"
        "line \"retranchez 1 : 14 - 1 = 13 ;\"\n"
        "line \"et donnez le résultat : 13.\"\n"
        "line \"Le chiffre des dizaines est le doigt :\"\n"
        "line \"pouce 1, index 2, majeur 3, annulaire 4,\"\n"
        "line \"auriculaire 5 ; ici 2, l'index ;\"\n"
        "line \"le chiffre des unités est la phalange (1, 2 ou 3) ;\"\n"
        "line \"ici 1, la première phalange.\"\n"
        "blank\n"
        "line \"Laissez-lui l'une de ces positions :\"\n"
        "line \"- 2, 4 et 6 jetons ; ou 1, 4 et 5 ;\"\n"
        "line \"  ou 1, 2 et 3, dans n'importe quel ordre ;\"\n"
        "line \"- un jeton dans chaque rangée.\"\n"
        "blank\n"
        "line \"Nombre 1 : il épelle U-N.\"\n"
        "line \"Nombre 2, méthode A : il compte en partant du sommet :\"\n"
        "line \"1 sur le jaune ; le suivant est l'orange.\"\n"
        "line \"Nombre 2, méthode B : il épelle D-E-U-X.\"\n"
        "line \"Dans un jeu il y a\"\n"
        "line \"2 cartes dont le total fait 9 : AC, AP.\"\n"
        "line \"7 cartes dont le total fait 10 : 6C, 10C, RC.\"\n"
        "line \"1 carte dont le total fait 15 : 4K.\"\n"
        "line \"Par exemple 304 pour le flamant gris, 275 pour la souris rose,\"\n"
        "line \"352 pour le cheval rouge et 344 pour le poisson marron.\"\n"));
    // A figure at the start of a line does not settle it either. "2 cartes", "7 cartes" and "1
    // carte" are alike but for their numbers and stay apart, even after "il y a", which has no
    // closing punctuation; "352 pour le cheval rouge" continues its sentence.
    const QStringList expected = {
        u"P:Guidez le spectateur pas à pas :"_s,
        u"L:doublez le numéro de la carte : 7 × 2 = 14 ;"_s,
        u"L:retranchez 1 : 14 - 1 = 13 ;"_s,
        u"P:et donnez le résultat : 13."_s,
        // Items that run on from the line before are prose.
        u"P:Le chiffre des dizaines est le doigt : pouce 1, index 2, majeur 3, annulaire 4, auriculaire 5 ; ici 2, l'index ; le chiffre des unités est la "
        u"phalange (1, 2 ou 3) ; ici 1, la première phalange."_s,
        u"P:Laissez-lui l'une de ces positions :"_s,
        u"P:- 2, 4 et 6 jetons ; ou 1, 4 et 5 ; ou 1, 2 et 3, dans n'importe quel ordre ;"_s,
        u"P:- un jeton dans chaque rangée."_s,
        // Paragraphs that start alike but for a number, after whatever brings them in.
        u"P:Nombre 1 : il épelle U-N."_s,
        u"P:Nombre 2, méthode A : il compte en partant du sommet :"_s,
        u"P:1 sur le jaune ; le suivant est l'orange."_s,
        u"P:Nombre 2, méthode B : il épelle D-E-U-X."_s,
        u"P:Dans un jeu il y a"_s,
        u"P:2 cartes dont le total fait 9 : AC, AP."_s,
        u"P:7 cartes dont le total fait 10 : 6C, 10C, RC."_s,
        u"P:1 carte dont le total fait 15 : 4K."_s,
        u"P:Par exemple 304 pour le flamant gris, 275 pour la souris rose, 352 pour le cheval rouge et 344 pour le "
        u"poisson marron."_s,
    };
    EXPECT_EQ(printed, expected) << printed.join('\n').toStdString();
}
