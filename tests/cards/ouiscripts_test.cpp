// The OUI-button scripts of N°84, 91, 93, 116 and 117 played by pressing the button: the
// screens printed, the ring, the end of each script, the button's faces under the pointer,
// and what ends a script.
#include "scenes_helpers.h"
#include "support/heldkey.h"
#include "support/mouse.h"
#include <QApplication>
#include <QLocale>
#include <QTest>

namespace cardtests {
namespace {

// sonneries() counts plays of exactly this path, so other sounds the window makes do not enter the
// ring counts.
const QString ring = QStringLiteral("sound\\ring02.wav");
const QColor gris(50, 50, 50);

// The value expected in etattour. A started script stands at "instruction 1" and a press that
// shows a screen adds one, so two presses lead to "instruction 3".
QString etat(int k) { return QStringLiteral("instruction %1").arg(k); }

// Shared base for all the script tests. OuiScreens and OuiWalk add a parameter to it, and the
// single-case tests use it directly.
class OuiPlay : public CardWindowTest {
protected:
    // Clicks on imagepage, the control that serves as the button while a script runs. The left
    // button is the default; one test passes the right and middle ones.
    void cliquerOui(Qt::MouseButton bouton = Qt::LeftButton)
    {
        testsupport::clickOver(fenetre, fenetre->imagepage, bouton);
    }
    void appuyer(int fois)
    {
        for (int i = 0; i < fois; ++i)
            cliquerOui();
    }
    // Reading the count also empties it, which is why a test can expect 1 after each press of a
    // loop. Call it once and ignore the result to drop rings made before the part under test.
    int sonneries() { return harness.takeSounds(ring); }
    // Qt drops a move to where the pointer already is: come from the page.
    void survolerOui()
    {
        testsupport::hoverOver(fenetre, fenetre->page);
        testsupport::hoverOver(fenetre, fenetre->imagepage);
    }
};

// --- Screens ---------------------------------------------------------------------------

struct Ligne {
    int y;
    const char* texte;
    // Lines that give no colour are printed in this grey. A coloured line must name its colour,
    // and may then add its own size.
    QColor couleur = gris;
    double taille = 0;   // 0: the script's size
};

// One expected page: start trick tour, press etape times, and the page must show lignes and no
// other text.
struct Ecran {
    // Becomes part of the Google Test case name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* nom;
    int tour;
    int taille;
    int etape;           // the press that shows it
    std::vector<Ligne> lignes;
};
// Google Test finds this by argument lookup and prints the name in failure messages; without it
// the struct would appear as raw bytes.
void PrintTo(const Ecran& e, std::ostream* out) { *out << e.nom; }

// Lines all start at x 10, so text further right is placed by leading spaces. In
// N117_ThreePartsOnOneLine three entries share y 160: "ouvertement le mot" fills 18 columns,
// TRICHERIE follows after 19 spaces, and the rest after 29. This holds because the font has a
// fixed width; changing a word means recounting the spaces of the parts after it.
const Ecran ecrans[] = {
    {"N84_FirstScreenReplacesTheOpening", 84, 10, 1,
     {{100, "      Mes compliments, vous avez bien choisi...   "},
      {140, "Vous avez remarqué qu'un jeu de cartes est sur la table.   "},
      {160, "Vous comme moi, nous avons des préférences ainsi que des attirances   "},
      {180, "naturelles. Tenez, notre ami le magicien, quand il voit passer   "},
      {200, "une jolie blonde, il se sent soudainement attiré...   "},
      {220, "Savez-vous qu'il existe une étroite relation entre vous et un jeu "},
      {240, "de cartes. Vous voulez en savoir plus ? "}}},
    {"N84_DeckStepStartsLower", 84, 10, 3,
     {{140, "Repérez où se trouve votre carte mentale dans le jeu virtuel "},
      {160, "ensuite posez votre doigt dessus pour que tout le monde voit   "},
      {180, "votre carte car elle est à l'écran.   "}}},
    {"N84_Last", 84, 10, 4,
     {{140, "Votre carte est donc celle-ci... Fantastique et génial!   "},
      {160, "Monsieur le magicien, à vous de jouer. Sortez le jeu de sa boite  "},
      {180, "et montrez que la carte choisie s'est retournée dans le jeu. "},
      {200, "Merci d'avoir collaboré. Entre nous il y a vraiment des affinités.  "}}},
    {"N91_First", 91, 12, 1,
     {{100, "INSTRUCTION POUR LE MAGICIEN.         "},
      {140, "Veuillez prendre un jeu de cartes et le mélanger.   "},
      {180, "Invitez un spectateur à choisir une carte. "}}},
    {"N91_Last", 91, 12, 8,
     {{100, "INSTRUCTION POUR LA PERSONNE         "},
      {140, "Résumons. En principe, si mon évaluation est bonne,    "},
      {160, "la dernière distribuée sera votre carte.  "},
      {180, "J'en ai l'intime conviction.  "},
      {220, "Pouvez-vous confirmer ? "}}},
    {"N93_Second", 93, 12, 2,
     {{100, "INSTRUCTION POUR LA PERSONNE   "},
      {140, "Vous allez épeler de tête le nom de votre carte et    "},
      {160, "pour chaque lettre je vous demande de poser une carte    "},
      {180, "sur la table.   "}}},
    {"N93_Last", 93, 12, 4,
     {{100, "INSTRUCTION POUR LA PERSONNE   "},
      {140, "Veuillez regarder la carte que vous tenez dans    "},
      {160, "votre main. C'est bien votre carte, vous confirmez.    "},
      {180, "Merci d'avoir participé.   "},
      {200, "Vous êtes une personne très sympathique.   "}}},
    {"N116_FormulaInRedAndLarger", 116, 11, 7,
     {{100, "INSTRUCTION POUR LA PERSONNE   "},
      {140, "Reprenez votre petit paquet en main et épeler la formule   "},
      {160, "       RESERVATION MAGIQUE   ", QColor(250, 50, 50), 18},
      {200, "en passant sous le paquet une carte pour chaque lettre épelée.    "},
      {220, "M'avez-vous bien compris... Alors faites ce que je vous demande    "},
      {240, "calmement, puis arrêtez-vous.   "}}},
    {"N116_Last", 116, 11, 9,
     {{100, "INSTRUCTION POUR LA PERSONNE   "},
      {140, "Vous constatez que je me trompe que très rarement.    "},
      {160, "Merci d'avoir participé et bon voyage.    "},
      {200, "La prochaine fois, secouez un peu moins la souris,    "},
      {220, "vous m'avez donné mal de tête...    "}}},
    {"N117_ThreePartsOnOneLine", 117, 11, 5,
     {{100, "INSTRUCTION POUR LA PERSONNE   "},
      {140, "Distribuez une par une les cartes en une pile tout en épelant    "},
      {160, "ouvertement le mot   "},
      {160, "                   TRICHERIE   ", QColor(250, 0, 0)},
      {160, "                             Une carte pour chaque lettre du mot.   "}}},
    {"N117_Last", 117, 11, 6,
     {{100, "INSTRUCTION POUR LA PERSONNE   "},
      {160, "Maintenant, retournez la première carte du paquet...     "},
      {180, "           C'est votre carte!   "}}},
};

class OuiScreens : public OuiPlay, public ::testing::WithParamInterface<Ecran> {};

// The whole page is compared: each screen wipes the one before, the opening included.
TEST_P(OuiScreens, PressPrintsTheScreenOfItsStepAndMovesOn)
{
    const Ecran& e = GetParam();
    demarrer(e.tour);
    // The press count starts from a fresh trick, so the earlier screens have been printed and must
    // have been wiped. N116_Last, for example, takes nine presses and ends at "instruction 10".
    appuyer(e.etape);
    EXPECT_EQ(fenetre->etattour, etat(e.etape + 1));

    std::vector<Texte> textes;
    // A line's own size wins over the script's when it is not 0: on the seventh screen of N°116
    // the formula is expected at 18 and its neighbours at 11. The texts hold accents, hence the
    // decoding from UTF-8.
    for (const Ligne& l : e.lignes)
        textes.push_back({10, l.y, QString::fromUtf8(l.texte),
                          {QStringLiteral("Courier New"), l.taille ? l.taille : e.taille, l.couleur}});
    EXPECT_TRUE(seulsTextes(*fenetre->page, textes));
}

INSTANTIATE_TEST_SUITE_P(Steps, OuiScreens, ::testing::ValuesIn(ecrans),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(OuiPlay, N91TellsTodaysDateInTheShortFormat)
{
    // Day and month are different single digits, so swapped fields or a missing leading zero would
    // both show. The date is set before the trick starts, ahead of any step that reads it.
    services.clock.date = QDate(2007, 3, 9);
    // An English machine: the program still speaks French.
    const QLocale avant;
    // The default locale belongs to the whole process. The copy in avant is put back right after
    // the presses, before any check, so later tests do not inherit the English one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    demarrer(91);
    appuyer(4);
    QLocale::setDefault(avant);
    // Written out by hand instead of formatted with QLocale, so the expected text does not depend
    // on the locale code being tested.
    const QString date = QStringLiteral("09/03/2007");
    const Police police{QStringLiteral("Courier New"), 12, gris};
    const std::vector<Texte> textes = {
        {10, 100, QStringLiteral("INSTRUCTION POUR LA PERSONNE        "), police},
        {10, 140, QStringLiteral("Si j'ai bon souvenir ce n'est pas votre premier tour  "), police},
        {10, 160, QStringLiteral("de brivane auquel vous participez. De toute manière j'ai   "), police},
        {10, 180, QStringLiteral("confiance en vous. Vous êtes très sympathique et souriant.    "), police},
        {10, 200, QStringLiteral("Aussi, comme aujourd'hui, nous sommes le ") + date, police},
        {10, 220, QStringLiteral("vous allez m'aider. "), police},
    };
    EXPECT_TRUE(seulsTextes(*fenetre->page, textes));
}

// --- The whole walk --------------------------------------------------------------------

struct Longueur {
    int tour;
    // Number of presses that print a new screen. The script then rests at etapes + 1: N°84 has 4,
    // so it stops at "instruction 5".
    int etapes;
};
void PrintTo(const Longueur& l, std::ostream* out) { *out << "N" << l.tour; }

class OuiWalk : public OuiPlay, public ::testing::WithParamInterface<Longueur> {};

TEST_P(OuiWalk, EveryPressRingsAndShowsANewScreenUntilTheEnd)
{
    const Longueur& l = GetParam();
    demarrer(l.tour);
    // Drops whatever starting the trick may have rung, so the first count in the loop belongs to
    // the first press.
    sonneries();
    QImage avant = pageVue();
    for (int k = 1; k <= l.etapes; ++k) {
        cliquerOui();
        EXPECT_EQ(fenetre->etattour, etat(k + 1));
        EXPECT_EQ(sonneries(), 1) << "press " << k;
        const QImage vue = pageVue();
        EXPECT_FALSE(vue == avant) << "press " << k << " printed nothing new";
        // Each screen is compared with the one just before it, not with the opening. After the
        // loop avant holds the last screen, which the end state must leave untouched.
        avant = vue;
    }
    // The end state: the press only rings and puts the button back.
    for (int encore = 0; encore < 2; ++encore) {
        cliquerOui();
        EXPECT_EQ(fenetre->etattour, etat(l.etapes + 1));
        EXPECT_EQ(sonneries(), 1);
        EXPECT_TRUE(pageVue() == avant);
        EXPECT_TRUE(montreBitmap(*fenetre->imagepage, cards::ouiButtonNormal));
    }
}

TEST_P(OuiWalk, WithTheSoundOffThePressesAreSilentAndStillStep)
{
    const Longueur& l = GetParam();
    testsupport::triggerItem(*fenetre, QStringLiteral("OPTIONSSONOFF"));
    demarrer(l.tour);
    // One press more than the script has screens, so the silent walk covers the end state too, and
    // the state must still not pass etapes + 1.
    appuyer(l.etapes + 1);
    EXPECT_EQ(fenetre->etattour, etat(l.etapes + 1));
    // Nothing was drained earlier in this test, so the zero covers the start of the trick as well
    // as the presses.
    EXPECT_EQ(sonneries(), 0);
}

// A Return held for two seconds, its thirty repeats a second, is one press: the spectator
// reads the next instruction, not one near the script's end.
TEST_P(OuiWalk, AHeldReturnMovesOneInstruction)
{
    const Longueur& l = GetParam();
    demarrer(l.tour);
    // Moves to instruction 2 and gives the button the keyboard focus, which the held key needs.
    cliquerOui();
    ASSERT_EQ(QApplication::focusWidget(), fenetre->imagepage);
    sonneries();
    const QImage avant = pageVue();
    testsupport::holdKey(fenetre->imagepage, Qt::Key_Return, 60);
    // One step for the click and one for the whole hold. If the 60 repeats counted as presses, the
    // script would already be at its end.
    EXPECT_EQ(fenetre->etattour, etat(3));
    EXPECT_EQ(sonneries(), 1);
    const QImage tenue = pageVue();
    EXPECT_FALSE(tenue == avant);

    // The instruction shown is the one a tap shows.
    demarrer(l.tour);
    // After the restart, a click and a single tap reach the same step as the click and the hold
    // did, so the two pages must match.
    cliquerOui();
    QTest::keyClick(fenetre->imagepage, Qt::Key_Return);
    EXPECT_TRUE(pageVue() == tenue);
}

// The second number must follow the script's length: too small and the end-state checks meet a new
// screen, too large and the walk finds a press that prints nothing new.
INSTANTIATE_TEST_SUITE_P(Tricks, OuiWalk,
                         ::testing::Values(Longueur{84, 4}, Longueur{91, 8}, Longueur{93, 4}, Longueur{116, 9},
                                           Longueur{117, 6}),
                         [](const auto& info) { return "N" + std::to_string(info.param.tour); });

// --- N°84's virtual deck ----------------------------------------------------------------

TEST_F(OuiPlay, N84ThirdPressLaysTheWholeDeckInTwoOverlappingRowsThatStay)
{
    demarrer(84);
    appuyer(2);
    EXPECT_TRUE(cartesVisibles().isEmpty());
    cliquerOui();
    EXPECT_EQ(cartesVisibles().size(), 52);

    // A sample of the 52 cards: six from the row at y 10 and five from the row at y 270. The gaps
    // between cards are uneven, so the positions are listed, not computed.
    const std::vector<std::pair<const char*, QPoint>> rangees = {
        {"card3c", {37, 10}}, {"card10d", {54, 10}}, {"cardqh", {86, 10}}, {"cardas", {128, 10}},
        {"cardad", {212, 10}}, {"card7s", {394, 10}},
        {"card6c", {36, 270}}, {"cardks", {65, 270}}, {"card2c", {185, 270}}, {"cardac", {327, 270}},
        {"cardqs", {380, 270}},
    };
    for (const auto& [nom, place] : rangees) {
        platform::ImageControl* image = carte(QString::fromLatin1(nom));
        EXPECT_EQ(image->pos(), place) << nom;
        EXPECT_EQ(image->bitmapNumber(), cards::cardFace(QString::fromLatin1(nom))) << nom << " shows its face";
    }
    // Each card covers the left part of the one laid before it.
    EXPECT_TRUE(estAuDessus(carte(QStringLiteral("card10d")), carte(QStringLiteral("card3c"))));
    EXPECT_TRUE(estAuDessus(carte(QStringLiteral("card7s")), carte(QStringLiteral("cardah"))));
    EXPECT_TRUE(estAuDessus(carte(QStringLiteral("cardqs")), carte(QStringLiteral("card6d"))));

    appuyer(2);   // the last screen, then the end state
    // The later screens replace the text on the page, but the cards are controls of their own and
    // must survive that wiping.
    EXPECT_EQ(cartesVisibles().size(), 52);
    EXPECT_EQ(carte(QStringLiteral("cardqs"))->pos(), QPoint(380, 270));
}

// --- Ways to press --------------------------------------------------------------------------

TEST_F(OuiPlay, AnyMouseButtonStepsOnceAndSoDoesADoubleClick)
{
    // N°93 has four screens, so the three steps below end at instruction 4, one short of the end
    // state. A double click that stepped twice would show as 5.
    demarrer(93);
    cliquerOui(Qt::RightButton);
    EXPECT_EQ(fenetre->etattour, etat(2));
    cliquerOui(Qt::MiddleButton);
    EXPECT_EQ(fenetre->etattour, etat(3));
    // A spectator's habitual double click shows the next instruction, not the one after.
    sonneries();
    // Qt's test call sends an ordinary click before the double-click event, so the button sees two
    // presses in quick succession and must act on one.
    QTest::mouseDClick(fenetre->windowHandle(), Qt::LeftButton, {}, testsupport::pointOver(fenetre, fenetre->imagepage));
    EXPECT_EQ(fenetre->etattour, etat(4));
    EXPECT_EQ(sonneries(), 1);
}

TEST_F(OuiPlay, AfterAClickEnterCarriesTheScriptOnAndOtherKeysDoNothing)
{
    demarrer(116);
    cliquerOui();
    ASSERT_EQ(QApplication::focusWidget(), fenetre->imagepage) << "a click gives the button the focus";
    sonneries();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(fenetre->etattour, etat(3));
    EXPECT_EQ(sonneries(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(fenetre->etattour, etat(4));
    // Two presses of the key are two steps.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
    // The release is what separates two presses from one held key, so each of these pairs counts
    // as a step.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(fenetre->etattour, etat(6));
    for (Qt::Key autre : {Qt::Key_Space, Qt::Key_O, Qt::Key_Escape})
        QTest::keyClick(QApplication::focusWidget(), autre);
    EXPECT_EQ(fenetre->etattour, etat(6));
    // The count was last emptied after the first Return. The three rings since then are the Enter
    // and the two Return presses; Space, O and Escape add none.
    EXPECT_EQ(sonneries(), 3);
}

// --- Faces under the pointer --------------------------------------------------------------

TEST_F(OuiPlay, ButtonLightsUnderThePointerAndGoesOutOverThePage)
{
    demarrer(117);
    survolerOui();
    EXPECT_TRUE(montreBitmap(*fenetre->imagepage, cards::ouiButtonLit));
    // The lit face must keep the button's place and size, otherwise the pointer could fall outside
    // it.
    EXPECT_EQ(QRect(placeSurPage(*fenetre, fenetre->imagepage), fenetre->imagepage->size()), QRect(200, 380, 91, 21));
    testsupport::hoverOver(fenetre, fenetre->page);
    EXPECT_TRUE(montreBitmap(*fenetre->imagepage, cards::ouiButtonNormal));

    // A press on the lit button puts the normal face back at once.
    testsupport::hoverOver(fenetre, fenetre->imagepage);
    ASSERT_TRUE(montreBitmap(*fenetre->imagepage, cards::ouiButtonLit));
    cliquerOui();
    EXPECT_TRUE(montreBitmap(*fenetre->imagepage, cards::ouiButtonNormal));

    // The button lights in the end state too.
    appuyer(6);
    survolerOui();
    EXPECT_TRUE(montreBitmap(*fenetre->imagepage, cards::ouiButtonLit));
}

TEST_F(OuiPlay, PicturesOfOtherTricksDoNotTurnIntoTheButton)
{
    demarrer(78);   // a red band in imagepage
    survolerOui();
    testsupport::hoverOver(fenetre, fenetre->page);
    cliquerOui();
    // This trick uses the same control for its own picture. Hovering, leaving and clicking must
    // neither swap in a button face nor ring.
    EXPECT_TRUE(montreBitmap(*fenetre->imagepage, 422));
    EXPECT_EQ(sonneries(), 0);
}

// --- What ends a script -------------------------------------------------------------------

TEST_F(OuiPlay, TextPageEndsTheScriptUntilTheTrickIsStartedAgain)
{
    demarrer(91);
    appuyer(2);
    testsupport::triggerItem(*fenetre, QStringLiteral("EFFETPAGE1"));
    ASSERT_FALSE(fenetre->imagepage->isVisible());
    const QImage page = pageVue();
    sonneries();
    // This point lies inside the button's usual rectangle, x 200 to 290 and y 380 to 400, so the
    // press lands where the hidden button was.
    presserPage({245, 390});
    // Sent straight to the hidden control, since the key must be refused even if it gets there.
    QTest::keyClick(fenetre->imagepage, Qt::Key_Return);
    EXPECT_EQ(fenetre->etattour, etat(3));
    EXPECT_EQ(sonneries(), 0);
    EXPECT_TRUE(pageVue() == page);

    demarrer(91);
    // Starting again resets the step to 1 instead of resuming at 3.
    EXPECT_EQ(fenetre->etattour, etat(1));
    cliquerOui();
    EXPECT_EQ(fenetre->etattour, etat(2));
}

TEST_F(OuiPlay, BibliographyKeepsTheCaptionButTakesNoPress)
{
    demarrer(84);
    cliquerOui();
    testsupport::triggerItem(*fenetre, QStringLiteral("OPTIONSBIBLIO"));
    // The caption still names the trick, so it cannot serve as the sign that a script is running.
    ASSERT_EQ(fenetre->titrefenetre(), QStringLiteral("Tour N° 84 : La carte invisible"));
    // Even a key that reaches the hidden box finds no script to move.
    QTest::keyClick(fenetre->imagepage, Qt::Key_Return);
    EXPECT_EQ(fenetre->etattour, etat(2));
}

} // namespace
} // namespace cardtests
