// The screens the magician and the spectators read: the coloured cards of N°11, the
// addition of N°19, the discs of N°20, the number cards of N°21, the starred words of N°48,
// the accountant's table of N°73, the zodiac question of N°62 and the calendar of N°130.
#include "miscwindow.h"
#include "misc/tours/tour20.h"
#include "misc/tours/tour21.h"
#include "misc/tours/tour48.h"
#include "misc/tours/tour62.h"
#include "misc/tours/tour73.h"
#include "platform/bitmaps.h"
#include "support/pixels.h"
#include "support/printlog.h"
#include <map>
#include <set>

namespace misctests {
namespace {

// Starts tricks in the test window and checks what their screens show, by sampling pixels,
// comparing pictures or looking for text at a given place, font, size and colour. The helpers here
// turn a control's position into page coordinates and tell whether a numbered picture is showing;
// the fixture adds a snapshot of the page and a text check. Alongside the screens, some tests
// check the tables and functions behind the tricks, so a wrong number is told apart from a wrong
// drawing. Dialog answers and random draws must be queued before the trick is started, because the
// start consumes them.
QPoint surPage(const misc::Form2& fenetre, const QWidget* controle)
{
    // A child of the page already has page coordinates. Another control is taken as a sibling of
    // the page, so the page's own position is subtracted: with the page at (10, 5), a control at
    // (415, 54) gives (405, 49).
    const QPoint origine = controle->parentWidget() == fenetre.page ? QPoint() : fenetre.page->pos();
    return controle->pos() - origine;
}

// QImage equality also compares the pixel format, so the reference bitmap is converted to ARGB32
// first; without that, identical pixels in another format would count as different.
bool montre(const platform::Surface& boite, int bitmap)
{
    return boite.isVisible() && boite.picture() == platform::bitmap(bitmap).convertToFormat(QImage::Format_ARGB32);
}

// This control remembers its bitmap number, so the number is compared and the pixels are not
// examined.
bool montre(const platform::ImageControl& image, int bitmap)
{
    return image.isVisible() && image.bitmapNumber() == bitmap;
}

// Common base for the plain tests and for the parameterised zodiac tests, which share its snapshot
// and text check.
class EcransLus : public MiscWindowTest {
protected:
    QImage vue() const { return fenetre->page->snapshot(); }
    // Whether the page shows this text at (x, y), in this font and colour.
    ::testing::AssertionResult imprime(int x, int y, const QString& texte, const QString& police, double taille,
                                       const QColor& couleur) const
    {
        return testsupport::showsText(*fenetre->page, {x, y, texte, police, taille, couleur});
    }
};

TEST_F(EcransLus, N11FourColouredCardsOnTheBlackPage)
{
    // The snapshot is taken after the start, so it holds the finished drawing.
    demarrer(11);
    const QImage page = vue();
    EXPECT_EQ(page.pixelColor(200, 130), QColor(0, 0, 255));
    EXPECT_EQ(page.pixelColor(410, 130), QColor(255, 255, 0));
    EXPECT_EQ(page.pixelColor(200, 240), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(410, 240), QColor(0, 255, 0));
    // Corners of the cards, and the black gaps between them.
    EXPECT_EQ(page.pixelColor(100, 80), QColor(0, 0, 255));
    EXPECT_EQ(page.pixelColor(510, 290), QColor(0, 255, 0));
    // The sample points sit in the middle of the vertical gap (x = 305) and of the horizontal one
    // (y = 185), so cards that grew or moved together would cover them.
    EXPECT_EQ(page.pixelColor(305, 130), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(200, 185), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(50, 50), QColor(Qt::black));
}

TEST_F(EcransLus, N19AdditionInRedBesideTheHat)
{
    demarrer(19);
    EXPECT_TRUE(montre(*fenetre->imagepage, 109));
    EXPECT_EQ(surPage(*fenetre, fenetre->imagepage), QPoint(405, 49));

    const platform::Surface& page = *fenetre->page;
    EXPECT_EQ(page.backColor(), QColor(Qt::white));
    std::vector<testsupport::LineOfText> lignes;
    // The leading blanks pad each entry to four characters; in a fixed-width font this puts the
    // units of 20 under those of 1000. The seven numbers add up to 4100, but the screen must stop
    // at the question mark.
    for (const char* ligne : {"1000", "  20", "  30", "1000", "1030", "1000", "  20", "____", "  ? "})
        lignes.push_back({10, QString::fromLatin1(ligne)});
    // The check covers the full height of the page, so a text line left over or added elsewhere is
    // meant to fail it too.
    EXPECT_TRUE(testsupport::showsOnly(page, 0, page.height(),
                                       testsupport::linesAt(0, 36, QStringLiteral("Courier New"), 25, page.fontBold(),
                                                            QColor(255, 50, 50), lignes)));
}

TEST_F(EcransLus, N20EveryNumberStandsOnTheDiscsWhoseKeysAddUpToIt)
{
    // For each number, the sum of the keys of the discs that carry it, and how many discs those
    // are.
    std::map<int, int> sommes;
    std::map<int, int> apparitions;
    for (const misc::Disque20& disque : misc::disques20()) {
        std::set<int> distincts;
        for (const misc::NombreDisque20& n : disque.autour) {
            EXPECT_GE(n.nombre, 6);
            EXPECT_LE(n.nombre, 14);
            distincts.insert(n.nombre);
            // A number may stand on several discs, and each one adds its key: 9 is on discs 2, 3
            // and 4, and 2 + 3 + 4 = 9.
            sommes[n.nombre] += disque.cle.nombre;
            ++apparitions[n.nombre];
        }
        // The set drops repeats, so a number written twice on a disc would leave fewer than six
        // and fail here.
        EXPECT_EQ(distincts.size(), 6u) << "disc " << disque.cle.nombre;
    }
    // Reading a missing key of the map gives 0, so a number that stands on no disc fails as well.
    for (int n = 6; n <= 14; ++n)
        EXPECT_EQ(sommes[n], n) << n;
    EXPECT_EQ(apparitions[9], 3);    // discs 2, 3, 4
    EXPECT_EQ(apparitions[12], 4);   // discs 1, 2, 4, 5
}

TEST_F(EcransLus, N20DiscsWithTheirShadowsAndNumbers)
{
    demarrer(20);
    // One snapshot serves the samples of disc, shadow, outline and background; the texts are
    // checked separately through the page.
    const QImage page = vue();
    EXPECT_EQ(page.pixelColor(160, 110), QColor(128, 128, 190)) << "disc 1";
    EXPECT_EQ(page.pixelColor(190, 165), QColor(0, 0, 128)) << "the shadow of disc 1, lower right";
    EXPECT_EQ(page.pixelColor(175, 118), QColor(128, 128, 190));
    EXPECT_EQ(page.pixelColor(140, 200), QColor(78, 118, 112)) << "outlined in the text colour";
    EXPECT_EQ(page.pixelColor(320, 260), QColor(Qt::white)) << "between the discs";
    // Places and numbers come from the same table as the sums above, so this loop checks that the
    // table reaches the screen, while the previous test checks that the table is right.
    for (const misc::Disque20& disque : misc::disques20()) {
        EXPECT_TRUE(imprime(disque.cle.place.x(), disque.cle.place.y(), QString::number(disque.cle.nombre),
                            QStringLiteral("Times New Roman"), 18, Qt::black))
            << "key " << disque.cle.nombre;
        for (const misc::NombreDisque20& n : disque.autour)
            EXPECT_TRUE(imprime(n.place.x(), n.place.y(), QString::number(n.nombre), QStringLiteral("Times New Roman"), 18,
                                Qt::black))
                << n.nombre << " on disc " << disque.cle.nombre;
    }
}

// Card k must hold exactly the numbers from 1 to 15 whose bit k is set, so its smallest number is
// 2 to the power k. Adding the smallest numbers of the cards that carry n gives n back: 13 is 1101
// in binary, stands on cards 0, 2 and 3, and 1 + 4 + 8 = 13.
TEST_F(EcransLus, N21EachCardHoldsOneBinaryDigitOfItsNumbers)
{
    for (int n = 1; n <= 15; ++n) {
        int somme = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& nombres = misc::cartes21()[k].nombres;
            const bool porte = std::find(nombres.begin(), nombres.end(), n) != nombres.end();
            // The shift binds tighter than the mask, so this reads (n >> k) & 1.
            EXPECT_EQ(porte, (n >> k & 1) == 1) << n << " on card " << k;
            // The card is known to contain n here, so it is not empty and min_element may be
            // dereferenced.
            if (porte)
                somme += *std::min_element(nombres.begin(), nombres.end());
        }
        EXPECT_EQ(somme, n);
    }
}

TEST_F(EcransLus, N21CardsShadowsLettersAndNumbers)
{
    demarrer(21);
    const QImage page = vue();
    // One sample lies on a card, two on shadows and one on the white page between, so a shifted
    // card or a missing shadow shows up.
    EXPECT_EQ(page.pixelColor(140, 95), QColor(255, 200, 0)) << "card A";
    EXPECT_EQ(page.pixelColor(152, 392), QColor(200, 200, 220)) << "its shadow";
    EXPECT_EQ(page.pixelColor(557, 392), QColor(200, 200, 220)) << "card D's shadow";
    EXPECT_EQ(page.pixelColor(170, 200), QColor(Qt::white));
    EXPECT_TRUE(imprime(73, 60, QStringLiteral(" A"), QStringLiteral("Courier New"), 16, QColor(128, 128, 128)));
    EXPECT_TRUE(imprime(480, 60, QStringLiteral(" D"), QStringLiteral("Courier New"), 16, QColor(128, 128, 128)));
    // Numbers on two characters: 1 stands one character to the right of 15.
    EXPECT_TRUE(imprime(93, 282, QStringLiteral(" 1"), QStringLiteral("Courier New"), 24, Qt::black));
    // Both texts start at x = 93; the blank in front of the 1 is what lines up the units, so it
    // must stay in the expected string.
    EXPECT_TRUE(imprime(93, 318, QStringLiteral("15"), QStringLiteral("Courier New"), 24, Qt::black));
    EXPECT_TRUE(imprime(500, 102, QStringLiteral("14"), QStringLiteral("Courier New"), 24, Qt::black));
    EXPECT_TRUE(imprime(500, 282, QStringLiteral(" 8"), QStringLiteral("Courier New"), 24, Qt::black));
}

TEST_F(EcransLus, N48EachListHasOneWordOfEachLengthFromThreeToNine)
{
    for (int s = 1; s <= 4; ++s) {
        std::set<qsizetype> longueurs;
        // Blanks around a word are trimmed before it is measured. The set drops repeats, so in a
        // list of seven words two of equal length would leave another length missing.
        for (const char* mot : misc::liste48(s))
            longueurs.insert(QString::fromLatin1(mot).trimmed().size());
        EXPECT_EQ(longueurs, (std::set<qsizetype>{3, 4, 5, 6, 7, 8, 9})) << "list " << s;
    }
}

TEST_F(EcransLus, N48EachStartDrawsOneWholeList)
{
    // List 2 comes back at the end, after list 4, so a start is also checked when an earlier list
    // is drawn again over the remains of another.
    for (int s : {1, 2, 3, 4, 2}) {
        SCOPED_TRACE(s);
        // The queued random value is the one meant to make a draw among four give s; it must be in
        // place before the start.
        services.random.push({testsupport::rndFor(s, 4)});
        // The count is read before the start, so only a reseeding done by this start can raise it.
        const int reseeds = services.random.randomizes();
        demarrer(48);
        EXPECT_GT(services.random.randomizes(), reseeds) << "reseeded before the draw";
        for (std::size_t j = 0; j < 7; ++j) {
            const QPoint etoile = misc::etoiles48()[j];
            // The word is expected 20 pixels to the right of its star's centre, on the same y,
            // with any padding blanks it has in the list.
            EXPECT_TRUE(imprime(etoile.x() + 20, etoile.y(), QString::fromLatin1(misc::liste48(s)[j]),
                                QStringLiteral("Courier New"), 20, QColor(255, 0, 0)))
                << misc::liste48(s)[j];
            // The star's place is its centre: the colour is yellow there and black 7 pixels to the
            // right.
            EXPECT_EQ(vue().pixelColor(etoile), QColor(255, 255, 0)) << "the star's yellow heart";
            EXPECT_EQ(vue().pixelColor(etoile + QPoint(7, 0)), QColor(Qt::black)) << "its black ring";
        }
    }
}

// A code stands for a two-digit value: A, B and C give the tens 3, 4 and 5, the row gives the
// units. A4 is 34: 3 + 4 = 7, twice 34 is 68, from 4 up to 13 is 9, and 3 × 4 = 12, which joined
// make 768912.
TEST_F(EcransLus, N73EveryNumberFollowsItsCodesRule)
{
    EXPECT_EQ(misc::nombre73(34), QStringLiteral("768912"));    // A4
    EXPECT_EQ(misc::nombre73(48), QStringLiteral("1296632"));   // B8
    EXPECT_EQ(misc::nombre73(43), QStringLiteral("786112"));    // B3
    EXPECT_EQ(misc::nombre73(59), QStringLiteral("14118645"));  // C9
    EXPECT_EQ(misc::lignecodes73(0), QStringLiteral("       A              B              C"));
    EXPECT_EQ(misc::lignecodes73(1), QStringLiteral("       A1             B1             C1"));
    EXPECT_EQ(misc::lignenombres73(0), QStringLiteral("     36030          48040          510050 "));
    EXPECT_EQ(misc::lignenombres73(1), QStringLiteral("     46223          58234          610245 "));

    // The magician rebuilds the number from the code alone: the digits' sum, the double,
    // the digits' difference counted upwards from the units, and their product.
    for (int q = 0; q <= 9; ++q) {
        const QString codes = misc::lignecodes73(q);
        const QString nombres = misc::lignenombres73(q);
        for (int colonne = 0; colonne < 3; ++colonne) {
            // Column 2 and row 9 give 30 + 20 + 9 = 59, the value of C9.
            const int v = 30 + 10 * colonne + q;
            // Row 0 shows the letter alone, so no digit is added for it.
            const QString code = QString(QChar(u'A' + colonne)) + (q ? QString::number(q) : QString());
            // Columns are 15 characters wide; codes start at character 7 and numbers at character
            // 5, so B's code is read from 22 and its number from 20.
            EXPECT_EQ(codes.mid(7 + 15 * colonne, code.size()), code);
            const int t = v / 10, u = v % 10;
            // Adding 10 before the remainder keeps the difference from going negative: for 59, (5
            // - 9 + 10) % 10 = 6. The parts are joined without padding, so 59 gives 14, 118, 6 and
            // 45.
            const QString attendu = QString::number(t + u) + QString::number(v + v)
                                    + QString::number((t - u + 10) % 10) + QString::number(t * u);
            // The numbers vary in length, from five digits for 36030 to eight for 14118645, so the
            // text is cut at the next blank and not at a fixed width.
            EXPECT_EQ(nombres.mid(5 + 15 * colonne).section(QLatin1Char(' '), 0, 0), attendu) << code.toStdString();
        }
    }
}

TEST_F(EcransLus, N73TableOfTwentyLinesInTwoColours)
{
    demarrer(73);
    const platform::Surface& page = *fenetre->page;
    EXPECT_EQ(page.backColor(), QColor(Qt::white));
    std::vector<testsupport::LineOfText> lignes;
    // Each row gives two lines, codes in red and then numbers in dark blue, and this order is the
    // order down the page.
    for (int q = 0; q <= 9; ++q) {
        lignes.push_back({3, misc::lignecodes73(q), QColor(200, 0, 20)});
        lignes.push_back({3, misc::lignenombres73(q), QColor(0, 0, 50)});
    }
    EXPECT_TRUE(testsupport::showsOnly(
        page, 0, page.height(),
        testsupport::linesAt(0, 36, QStringLiteral("Courier New"), 12, page.fontBold(), QColor(0, 0, 50), lignes)));
    // The bottom of everything that is not white is measured, so a table whose last lines run too
    // low fails even if their text is right.
    EXPECT_LT(testsupport::inkBounds(vue(), vue().rect(), Qt::white).bottom(), 430) << "the table fits the page";
}

// One typed answer and the bitmap number of the wheel it must bring up.
struct Reponse62 {
    const char* saisie;
    int roue;   // 0: refused
};
// GoogleTest finds this by argument-dependent lookup, so a failure shows the typed answer instead
// of the raw bytes of the structure.
void PrintTo(const Reponse62& r, std::ostream* out) { *out << '"' << r.saisie << '"'; }

class Astro62 : public EcransLus, public ::testing::WithParamInterface<Reponse62> {};

// Plays one answer through the whole trick. An accepted sign must ask one question and show its
// wheel; a refused one must add an error message and leave the wheel hidden. The legend is
// expected in both cases, so its checks come after the branches.
TEST_P(Astro62, TheWheelOfTheSignOrTheRefusalAndAlwaysTheLegend)
{
    const Reponse62& r = GetParam();
    services.dialogs.answerInputBox(QString::fromUtf8(r.saisie));
    // A refusal opens a second dialog, which needs its own queued answer; for an accepted sign
    // none is queued.
    if (r.roue == 0)
        services.dialogs.answerMsgBox(platform::AnswerOk);
    demarrer(62);

    const auto& appels = services.dialogs.calls();
    // The assertion stops the test here if nothing was asked, since the lines below index the
    // first call.
    ASSERT_GE(appels.size(), 1u);
    EXPECT_EQ(appels[0].kind, testsupport::DialogKind::InputBox);
    EXPECT_EQ(appels[0].prompt, QStringLiteral("Quel est votre signe du zodiaque ?\n(Bélier - Taureau - \nGémeaux -Cancer - \n"
                                               "Lion - Vierge -\nBalance - Scorpion -\nSagittaire - Capricorne -\n"
                                               "Verseau - Poisson.)"));
    EXPECT_EQ(appels[0].title, QStringLiteral("Question"));
    EXPECT_EQ(appels[0].defaultText, QString());

    // The card is dereferenced before the branches, so it has to exist even when the answer is
    // refused and it stays hidden.
    platform::ImageControl& roue = *fenetre->card(QStringLiteral("cardjs"));
    if (r.roue) {
        ASSERT_EQ(appels.size(), 1u);
        EXPECT_TRUE(montre(roue, r.roue));
        EXPECT_EQ(roue.geometry(), QRect(100, 70, 331, 331));
    } else {
        ASSERT_EQ(appels.size(), 2u);
        EXPECT_EQ(appels[1].kind, testsupport::DialogKind::MsgBox);
        EXPECT_EQ(appels[1].prompt, QStringLiteral("Veuillez recommencer car votre saisie n'est pas correcte."));
        EXPECT_EQ(appels[1].style, 16);
        EXPECT_EQ(appels[1].title, QStringLiteral("Info!"));
        // The window must also keep the refusal text it has just displayed.
        EXPECT_EQ(fenetre->textemessage, appels[1].prompt);
        EXPECT_FALSE(roue.isVisible());
    }
    EXPECT_TRUE(montre(*fenetre->imagepage, 398));
    // The legend is tied to the right edge of the client area, so its x depends on the window's
    // width.
    EXPECT_EQ(fenetre->imagepage->geometry(), QRect(fenetre->client->width() - 200, 70, 200, 412));
}

// The wheels are numbered in zodiac order, from 385 for Bélier to 396 for Poisson. Test names use
// the index because GoogleTest names must be unique and cannot hold accents or blanks.
INSTANTIATE_TEST_SUITE_P(
    Answers, Astro62,
    ::testing::Values(Reponse62{"BELIER", 385}, Reponse62{"bélier", 385}, Reponse62{"Bélier", 385},
                      Reponse62{"Taureau", 386}, Reponse62{"GEMEAUX", 387}, Reponse62{"gémeaux", 387},
                      Reponse62{"Gémeaux", 387}, Reponse62{"cancer", 388}, Reponse62{"LION", 389},
                      Reponse62{"Vierge", 390}, Reponse62{"balance", 391}, Reponse62{"SCORPION", 392},
                      Reponse62{"Sagittaire", 393}, Reponse62{"capricorne", 394}, Reponse62{"VERSEAU", 395},
                      Reponse62{"Poisson", 396},
                      // Refused: no accent in small letters, accents on capitals, blanks, mixed case,
                      // empty (also a cancelled box), another word, a very long answer.
                      Reponse62{"gemeaux", 0}, Reponse62{"belier", 0}, Reponse62{"GÉMEAUX", 0},
                      Reponse62{" Lion", 0}, Reponse62{"lion ", 0}, Reponse62{"LiOn", 0}, Reponse62{"", 0},
                      Reponse62{"Poissons", 0}, Reponse62{"12", 0},
                      Reponse62{"VERSEAUVERSEAUVERSEAUVERSEAUVERSEAUVERSEAUVERSEAUVERSEAUVERSEAUVERSEAU", 0}),
    [](const auto& info) { return "Answer" + std::to_string(info.index); });

TEST_F(EcransLus, N62AcceptsEachSignInCapitalsSmallLettersAndWithACapitalFirst)
{
    const char* signes[] = {"Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge", "Balance", "Scorpion",
                            "Sagittaire", "Capricorne", "Verseau", "Poisson"};
    // Decomposition splits é into e and a combining accent; dropping the non-spacing marks leaves
    // the bare letter, so Bélier becomes Belier.
    auto sansAccents = [](const QString& texte) {
        QString lettres;
        for (QChar c : texte.normalized(QString::NormalizationForm_D))
            if (c.category() != QChar::Mark_NonSpacing)
                lettres += c;
        return lettres;
    };
    int acceptees = 0;
    for (int i = 0; i < 12; ++i) {
        const QString nom = QString::fromUtf8(signes[i]);
        for (const QString& forme : {nom, nom.toLower(), sansAccents(nom).toUpper()}) {
            // The expected wheel is computed from the position in the array, so the signs must
            // stay in zodiac order: Gémeaux, at index 2, gives 387.
            EXPECT_EQ(misc::roue62(forme), 385 + i) << forme.toStdString();
            acceptees += misc::roue62(forme) != 0;
        }
        // Capitals keep no accent, small letters keep theirs.
        if (nom.toUpper() != sansAccents(nom).toUpper()) {
            // The condition holds just for names with an accent: BÉLIER must be refused although
            // BELIER is accepted.
            EXPECT_EQ(misc::roue62(nom.toUpper()), 0) << nom.toStdString();
        }
        if (sansAccents(nom).toLower() != nom.toLower()) {
            EXPECT_EQ(misc::roue62(sansAccents(nom).toLower()), 0) << nom.toStdString();
        }
        // The comparison must cover the whole text: a line break after a valid name is enough to
        // refuse it.
        EXPECT_EQ(misc::roue62(nom + QLatin1Char('\n')), 0);
    }
    // Twelve signs in three forms each make 36 accepted answers.
    EXPECT_EQ(acceptees, 36);
}

TEST_F(EcransLus, N130CalendarBesideTheHat)
{
    demarrer(130);
    EXPECT_TRUE(fenetre->calendrier1->isVisible());
    // The calendar is read with its own position, whereas the hat goes through the helper that
    // gives page coordinates.
    EXPECT_EQ(fenetre->calendrier1->pos(), QPoint(20, 20));
    EXPECT_TRUE(montre(*fenetre->imagepage, 109));
    EXPECT_EQ(surPage(*fenetre, fenetre->imagepage), QPoint(372, 20));
    // Another trick's start hides it again.
    demarrer(11);
    EXPECT_FALSE(fenetre->calendrier1->isVisible());
}

} // namespace
} // namespace misctests
