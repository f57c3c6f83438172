// The hidden strip over the top edge of the restart button, clicked as the magician clicks
// it in front of the audience: N°43 at four o'clock, N°77 with the number of his file,
// N°132 in its forced mode.
#include "cardwindow.h"
#include "scenes_helpers.h"
#include "support/mouse.h"
#include <QTest>

namespace {

using cardtests::CardWindowTest;
using cardtests::Police;
using cardtests::Texte;

const QString kClick = QStringLiteral("sound\\click.wav");
const QString kEcran77 = QStringLiteral("Tour N° 77 : La carte au nombre aléatoire");
const QString kEcran43 = QStringLiteral("Tour N° 43 : La carte à l'heure!");
const QString kEcran132 = QStringLiteral("Tour N° 132 : Le pouvoir de l'esprit");
// The drawn number and the file's text are both expected in this font and colour, so on the page
// the two differ only in their text and their starting point.
const Police kNombre77{QStringLiteral("Times New Roman"), 200, QColor(250, 0, 0)};

class ForcingTest : public CardWindowTest {
protected:
    // Where the strip lies over the restart button, in window coordinates.
    QPoint bande() const
    {
        // The strip keeps its geometry while hidden, so this point stays valid after a forced
        // screen and a second click can land on the very same spot.
        return fenetre->MASQUEAFFICHERTOUR->mapTo(fenetre, fenetre->MASQUEAFFICHERTOUR->rect().center());
    }
    void cliquerBande()
    {
        // The point is taken once, so press and release land together even if the press already
        // changes the screen. Both go to the window and not to the strip, which leaves Qt to find
        // the widget on top there: the strip while it shows, the restart button once it is hidden.
        const QPoint at = bande();
        QTest::mousePress(fenetre->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(fenetre->windowHandle(), Qt::LeftButton, {}, at);
    }
    void demarrer77(int nombre)
    {
        services.random.push({testsupport::rndFor(nombre, 52)});
        demarrer(77);
    }
    void fichier77(const QByteArray& contenu) { services.writeProgramFile("parametres/tour077.txt", contenu); }
    bool visible(const char* item) const { return fenetre->item(QString::fromLatin1(item))->isVisible(); }
};

// --- N°77 ---------------------------------------------------------------------------------

struct Fichier77 {
    const char* name;
    QByteArray contenu;
    QString imprime;   // what the page shows at (13, 20)
};

class Forcing77Test : public ForcingTest, public ::testing::WithParamInterface<Fichier77> {};

TEST_P(Forcing77Test, StripPrintsTheFileAsItStandsWhereTheRandomNumberStood)
{
    const Fichier77& c = GetParam();
    fichier77(c.contenu);
    demarrer77(41);
    ASSERT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    // Empties the record of clicks made by the start, so that the count of 2 further down belongs
    // to the strip's click alone.
    harness.takeSounds(kClick);

    cliquerBande();
    EXPECT_EQ(fenetre->titrefenetre(), kEcran77);
    EXPECT_TRUE(fenetre->titrepage.isEmpty());
    const std::vector<Texte> textes = c.imprime.isEmpty() ? std::vector<Texte>{}
                                                          : std::vector<Texte>{{13, 20, c.imprime, kNombre77}};
    EXPECT_TRUE(cardtests::seulsTextes(*fenetre->page, textes));
    EXPECT_TRUE(cardtests::montreBitmap(*fenetre->imagepage, 109));
    EXPECT_EQ(cardtests::placeSurPage(*fenetre, fenetre->imagepage), QPoint(300, 49));
    EXPECT_FALSE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    // The reset's click and the strip's own.
    EXPECT_EQ(harness.takeSounds(kClick), 2);
    // The reset of an empty heading leaves no trick ticked.
    EXPECT_EQ(tricksChecked(), 0);
}

// The text is neither parsed nor trimmed: the line end stays, 99 is accepted although the trick
// draws from 52, and words pass too. The last argument turns each name into the test's suffix, so
// names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, Forcing77Test,
    ::testing::Values(Fichier77{"Thirteen", "13", QStringLiteral("13")},
                      Fichier77{"ThirteenWithLineEnd", "13\r\n", QStringLiteral("13\r\n")},
                      Fichier77{"OutOfRange", "99", QStringLiteral("99")},
                      Fichier77{"Words", "as\r\npique", QStringLiteral("as\r\npique")}),
    [](const ::testing::TestParamInfo<Fichier77>& info) { return std::string(info.param.name); });

TEST_F(ForcingTest, Trick77SecondClickAtTheSamePlaceRestartsWithARandomNumber)
{
    fichier77("13");
    demarrer77(41);
    cliquerBande();
    ASSERT_FALSE(fenetre->MASQUEAFFICHERTOUR->isVisible());

    services.random.push({testsupport::rndFor(7, 52)});
    cliquerBande();   // the restart button beneath takes it
    EXPECT_EQ(fenetre->titrefenetre(), kEcran77);
    // The program's own number has a space on each side and starts at -60, where the file's text
    // starts at 13. This tells a real restart from a second forcing.
    EXPECT_TRUE(cardtests::seulsTextes(*fenetre->page, {{-60, 20, QStringLiteral(" 7 "), kNombre77}}));
    EXPECT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());
}

TEST_F(ForcingTest, Trick77TheMagiciansOwnNumberComesBeforeTheProgramsOne)
{
    fichier77("13");
    // Same relative path, but in the user's folder. With 13 in one file and 28 in the other, the
    // printed number shows which was read.
    services.writeUserFile(QStringLiteral("parametres/tour077.txt"), "28");
    demarrer77(41);
    cliquerBande();
    EXPECT_TRUE(cardtests::seulsTextes(*fenetre->page, {{13, 20, QStringLiteral("28"), kNombre77}}));
}

TEST_F(ForcingTest, Trick77MissingFileIsReportedAndTheScreenStays)
{
    demarrer77(41);
    // No file has been written in this test. The picture taken here must come back unchanged after
    // the message, with strip and tick still in place, so the file has to be tried before the
    // reset clears anything.
    const QImage avant = pageVue();
    services.dialogs.answerMsgBox(platform::AnswerOk);

    cliquerBande();
    ASSERT_EQ(services.dialogs.calls().size(), 1u);
    EXPECT_EQ(services.dialogs.lastCall().prompt,
              QStringLiteral("Le fichier \"%1/parametres/tour077.txt\" est absent ou illisible.").arg(services.userFolder()));
    EXPECT_EQ(services.dialogs.lastCall().title, QStringLiteral("Information!"));
    EXPECT_EQ(pageVue(), avant);
    EXPECT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    EXPECT_TRUE(fenetre->item(QStringLiteral("TOURSTOUR77"))->isChecked());
}

// The forced screen keeps the style of the text page it was clicked on.
TEST_F(ForcingTest, Trick77FromItsPagesKeepsThePageColour)
{
    fichier77("13");
    const struct {
        const char* item;
        // The two colours differ by only 5 in blue, so the exact value is compared. Each case
        // starts the trick afresh, because the forced screen of the one before has hidden the
        // strip.
        QColor page;
    } cases[] = {{"SECRETPAGE1", QColor(255, 255, 255)}, {"EFFETPAGE1", QColor(255, 255, 250)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        demarrer77(41);
        testsupport::triggerItem(*fenetre, QString::fromLatin1(c.item));
        ASSERT_NE(fenetre->titrefenetre(), kEcran77);
        cliquerBande();
        EXPECT_EQ(fenetre->titrefenetre(), kEcran77);
        EXPECT_EQ(fenetre->page->backColor(), c.page);
        EXPECT_TRUE(cardtests::seulsTextes(*fenetre->page, {{13, 20, QStringLiteral("13"), kNombre77}}));
    }
}

// --- N°43 ---------------------------------------------------------------------------------

TEST_F(ForcingTest, Trick43ShowsTheClockOfTheStartAtFourWhateverHourItShowed)
{
    // An ordinary start at four gives the reference picture. Every forced clock below must match
    // it pixel for pixel, including the pass where the dial already stood at four.
    services.random.push({testsupport::rndFor(4, 12)});
    demarrer(43);
    const QImage quatreHeures = pageVue();

    for (int heure : {9, 12, 4}) {
        SCOPED_TRACE(heure);
        services.random.push({testsupport::rndFor(heure, 12)});
        demarrer(43);
        // Set by hand to something other than \"0\", so that the check after the click shows that
        // the forcing put the counter back.
        fenetre->compteurtimer1 = QStringLiteral("5");
        harness.takeSounds(kClick);
        cliquerBande();
        EXPECT_EQ(fenetre->titrefenetre(), kEcran43);
        EXPECT_EQ(pageVue(), quatreHeures);
        EXPECT_FALSE(fenetre->imagepage->isVisible());
        EXPECT_EQ(fenetre->compteurtimer1, QStringLiteral("0"));
        EXPECT_FALSE(fenetre->MASQUEAFFICHERTOUR->isVisible());
        EXPECT_EQ(harness.takeSounds(kClick), 2);
        EXPECT_EQ(tricksChecked(), 0);
    }
    // The "4" in red at its place on the dial.
    EXPECT_TRUE(testsupport::hasColour(quatreHeures, QRect(404, 273, 24, 28), QColor(255, 0, 0)));
}

TEST_F(ForcingTest, Trick43FromASecretPageDrawsTheForcedClock)
{
    // No draw is scripted here: the forced four must appear whatever hour this start shows.
    demarrer(43);
    testsupport::triggerItem(*fenetre, QStringLiteral("SECRETPAGE3"));
    cliquerBande();
    EXPECT_EQ(fenetre->titrefenetre(), kEcran43);
    EXPECT_TRUE(testsupport::hasColour(pageVue(), QRect(404, 273, 24, 28), QColor(255, 0, 0)));
    EXPECT_FALSE(fenetre->imagepage->isVisible());
}

// --- N°132 --------------------------------------------------------------------------------

TEST_F(ForcingTest, Trick132RedrawsItsQuestionsInTheForcedMode)
{
    demarrer(132);
    const QImage questions = pageVue();
    // etattour carries the mode: \"oui\" after an ordinary start, \"masque\" once the strip has
    // been clicked. The trick code and the tick in the menu stay, unlike N°77 and N°43, whose
    // forced screens leave no trick ticked.
    ASSERT_EQ(fenetre->etattour, QStringLiteral("oui"));
    harness.takeSounds(kClick);

    cliquerBande();
    EXPECT_EQ(fenetre->titrefenetre(), kEcran132);
    EXPECT_EQ(fenetre->codetour, QStringLiteral("A132"));
    EXPECT_EQ(fenetre->etattour, QStringLiteral("masque"));
    for (const QString& code : cards::variables132().codequestion)
        EXPECT_EQ(code, QStringLiteral("0"));
    // The questions look exactly as before. What changes is the picture in the corner, whose top
    // lies 30 pixels above the page, and the menu entries checked below.
    EXPECT_EQ(pageVue(), questions);
    EXPECT_TRUE(cardtests::montreBitmap(*fenetre->imagepage, 279));
    EXPECT_EQ(cardtests::placeSurPage(*fenetre, fenetre->imagepage), QPoint(630, -30));
    // Only the reset's click.
    EXPECT_EQ(harness.takeSounds(kClick), 1);
    EXPECT_FALSE(fenetre->MASQUEAFFICHERTOUR->isVisible());

    EXPECT_TRUE(visible("EFFETPAGE1"));
    EXPECT_FALSE(visible("EFFETPAGE2"));
    EXPECT_FALSE(visible("OPTIONSBIBLIO"));
    // Only the first three secret pages are offered in this mode; SECRETPAGE7 coming back after
    // the next start proves that the full menu returns.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(fenetre->item(QStringLiteral("SECRETPAGE%1").arg(k))->isVisible(), k <= 3) << k;
    EXPECT_TRUE(fenetre->item(QStringLiteral("TOURSTOUR132"))->isChecked());
    EXPECT_EQ(tricksChecked(), 1);

    // A start puts the questions mode back.
    demarrer(132);
    EXPECT_EQ(fenetre->etattour, QStringLiteral("oui"));
    EXPECT_TRUE(visible("SECRETPAGE7"));
}

// On a text page of N°132 the strip forces nothing: the click restarts the trick, as the
// restart button beneath would have done.
TEST_F(ForcingTest, Trick132OnATextPageTheClickRestarts)
{
    demarrer(132);
    const QImage questions = pageVue();
    testsupport::triggerItem(*fenetre, QStringLiteral("EFFETPAGE1"));
    // The mode is forced by hand before the click. Finding \"oui\" afterwards then proves that the
    // trick was really started again and that the old mode did not survive.
    fenetre->etattour = QStringLiteral("masque");

    cliquerBande();
    EXPECT_EQ(fenetre->titrefenetre(), kEcran132);
    EXPECT_EQ(fenetre->etattour, QStringLiteral("oui"));
    EXPECT_EQ(pageVue(), questions);
    EXPECT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    EXPECT_TRUE(visible("SECRETPAGE7"));
}

// --- Other tricks ----------------------------------------------------------------------------

TEST_F(ForcingTest, AnotherTrickHidesTheStripSoTheRestartButtonTakesTheClick)
{
    // The file is there, so a strip still active under N°122 would have a number to print. Instead
    // the click must lead from the second screen back to the first, as a restart does.
    fichier77("13");
    demarrer77(41);
    demarrer(122);
    EXPECT_FALSE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    testsupport::clickCentre(fenetre->Command3DLEFT[6]);
    ASSERT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 122 : Le paquet des 25 (2/2)"));

    cliquerBande();
    EXPECT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 122 : Le paquet des 25 (1/2)"));
    EXPECT_TRUE(services.dialogs.calls().empty());
}

} // namespace
