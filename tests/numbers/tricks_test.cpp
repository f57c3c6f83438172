// The number tricks' starts, the trick key and the three tricks with a screen of their own:
// N°24's anniversary table, N°31's animals and N°119's column of numbers.
#include "numbertricksfixture.h"
#include "platform/surface.h"
#include "support/printlog.h"
#include <QTest>

namespace numbertests {
namespace {

// One expected start screen per trick. The members with defaults stand last, so a row lists them
// only as far as the last one that differs, and a new member must keep to that order.
struct Depart {
    // Also forms the menu item's name and the running code: 24 gives TOURSTOUR24 and A24.
    int number;
    const char* title;
    // Whether the Options menu offers the bibliography item for this trick.
    bool bibliography;
    // How many secret page items show, counted from page 1. The start test looks at items 1 to 5,
    // so a value of 3 expects the first three visible and the last two hidden.
    int secretPages;
    const char* touche = "?";       // the trick key's caption
    bool calculatrice = true;       // the calculator is shown
    bool image = false;             // the picture box beside the page is shown
    bool commandeCalculatrice = false;   // Options offers "Afficher la calculatrice"
};

// Trick 24 has to spell out its "?" caption to reach the three flags after it: no calculator, no
// picture, but a menu command that shows the calculator. Trick 119 stops at its picture flag, as
// the default after that is right.
const Depart departs[] = {
    {10, "Pensez chacun à un nombre", true, 4},      {23, "La calculatrice savante", false, 1},
    {24, "Les anniversaires de mariage", false, 1, "?", false, false, true},
    {25, "Je devine votre nombre", true, 1},
    {27, "Le mystère de l'anneau", true, 4},         {29, "Une affaire de nombres", true, 1},
    {30, "La soustraction du magicien", true, 1},    {31, "Les 9 animaux", false, 1, "Suite"},
    {35, "Le premier arrivé à 100", true, 3},        {36, "Le chiffre fétiche", true, 1},
    {38, "Jongler avec les chiffres", true, 3},      {45, "L'âge de la godasse!", true, 1},
    {46, "Calcul exact!", true, 1},                  {55, "Le numéro de téléphone", false, 1},
    {58, "Les trois chiffres révélés", true, 1},     {61, "La surprise du chef", true, 1},
    {65, "Une histoire d'additions", true, 2},       {85, "Le nombre surprise", true, 2},
    {87, "Le nombre de trois chiffres", true, 1},    {92, "Le chiffre effacé deviné", true, 1},
    {96, "Le tour du gendarme", true, 1},            {99, "Le paquet des rouges et noires", true, 1},
    {100, "Le tour du 13/07 à 11 heures", true, 1},  {101, "Récréations mathémagiques", true, 1},
    {102, "Pair, impair", false, 1},                 {103, "Deviner le nombre caché", false, 2},
    {104, "Le tour de 10 heures", false, 1},         {115, "Indiscrétion", true, 1},
    {118, "Les deux chiffres du chef", true, 1},
    {119, "L'as de l'addition", true, 2, "RESULTAT", true, true},
    {123, "Concordance de dates", true, 1},
};
// Taken from the array itself, so the wrap-round in the start test stays right when a row is
// added. It is an int to match the loop index.
constexpr int nombreDeTours = int(std::size(departs));

class Starts : public NumberWindowTest {};

// Needs no window, so it is a plain TEST. It ties the rows above to the program's own table,
// because the loops over departs cannot notice a trick that has no row.
TEST(StartCases, EveryTrickOfTheWindowHasOne)
{
    std::vector<int> cas;
    for (const Depart& d : departs)
        cas.push_back(d.number);
    EXPECT_TRUE(testsupport::coversEveryTrick(numbers::trickTable(), cas));
}

// Builds the caption of a trick's start screen. Pages add a suffix such as "(secret, page 1/1)",
// so an exact match also shows that no page is open.
QString legende(int number, const char* title)
{
    return QStringLiteral("Tour N° %1 : %2").arg(number).arg(QString::fromUtf8(title));
}

// The object names of the complete calculator, 14 single controls plus 10 digits and 5 operators,
// less those in sauf. They are sorted because calculatriceVisible() returns a sorted list and the
// two are compared whole.
QStringList tout(const QStringList& sauf = {})
{
    QStringList noms = {"Lecture", "Text1", "Imaglogo", "Labannuler", "labannulerentrée", "Labpourcentage",
                        "LabDécimal", "Labcalculs", "Labtour", "LabnombreA", "Labdivisible", "LabnombreB",
                        "Labsoustraire", "Labajoutchiffres"};
    for (int i = 0; i < 10; ++i)
        noms << QStringLiteral("Labnombre%1").arg(i);
    for (int i = 0; i < 5; ++i)
        noms << QStringLiteral("Laboperateur%1").arg(i);
    for (const QString& nom : sauf)
        noms.removeAll(nom);
    noms.sort();
    return noms;
}

TEST_F(Starts, EveryTrickOpensItsCalculatorScreenWithItsPageItemsAndTicksOnlyItself)
{
    // Uses an index because each trick is preceded by the one in the next row. With 31 rows the
    // last index gives 31 % 31 = 0, so trick 123 is started after trick 10.
    for (int i = 0; i < nombreDeTours; ++i) {
        const Depart& d = departs[i];
        SCOPED_TRACE(d.number);
        // Another trick first, with something typed: its tick and its entry must go.
        demarrer(departs[(i + 1) % nombreDeTours].number);
        fenetre->Lecture->setText(QStringLiteral("1234"));
        fenetre->Text1->setPlainText(QStringLiteral("notes"));
        demarrer(d.number);

        EXPECT_EQ(item(QStringLiteral("TOURSTOUR%1").arg(d.number))->text(),
                  QStringLiteral("N°%1 : %2").arg(d.number).arg(QString::fromUtf8(d.title)));
        EXPECT_EQ(fenetre->titrefenetre(), legende(d.number, d.title));
        EXPECT_EQ(fenetre->codetour, QStringLiteral("A%1").arg(d.number));
        EXPECT_EQ(fenetre->stylepage, QLatin1String("BC"));
        EXPECT_EQ(fenetre->titrepage, QLatin1String("CALCULER :"));
        EXPECT_EQ(fenetre->page->backColor(), QColor(Qt::white));

        // The typed entry and the notes go, although the pending calculation is kept, as a later
        // test checks.
        EXPECT_EQ(fenetre->Lecture->text(), QString());
        EXPECT_EQ(fenetre->Text1->toPlainText(), QString());
        // An empty list is expected for trick 24: not one of the calculator's controls may show,
        // the trick key included.
        EXPECT_EQ(calculatriceVisible(), d.calculatrice ? tout() : QStringList());
        // The caption is set even while the key is hidden, which is why trick 24 has one in its
        // row too.
        EXPECT_EQ(fenetre->Labtour->text(), QString::fromLatin1(d.touche));

        EXPECT_EQ(item(QStringLiteral("OPTIONSCALCULATRICE"))->isVisible(), d.commandeCalculatrice);
        EXPECT_EQ(item(QStringLiteral("OPTIONSBIBLIO"))->isVisible(), d.bibliography);
        EXPECT_TRUE(item(QStringLiteral("EFFETPAGE1"))->isVisible());
        EXPECT_FALSE(item(QStringLiteral("EFFETPAGE2"))->isVisible());
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(item(QStringLiteral("SECRETPAGE%1").arg(k))->isVisible(), k <= d.secretPages) << k;
        // Comparing the whole list catches both a missing tick and one left behind by the trick
        // started just before.
        EXPECT_EQ(cochés(), QStringList{QString::number(d.number)});
        EXPECT_EQ(fenetre->imagepage->isVisible(), d.image);
        EXPECT_FALSE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    }
}

TEST_F(Starts, WithSoundOnTheClickIsAskedTwiceAndWithSoundOffNever)
{
    for (const Depart& d : departs) {
        SCOPED_TRACE(d.number);
        // The setting is a string in which "0" means sound on and "1" means sound off. It is set
        // for each trick, since the second half of the previous round left it off.
        fenetre->compteurson = QStringLiteral("0");
        services.sounds->played.clear();
        demarrer(d.number);
        EXPECT_EQ(services.sounds->paths(),
                  QStringList({QStringLiteral("sound\\click.wav"), QStringLiteral("sound\\click.wav")}));

        fenetre->compteurson = QStringLiteral("1");
        // The two clicks recorded with sound on must be dropped here, or the silent start would
        // seem to have played them.
        services.sounds->played.clear();
        demarrer(d.number);
        EXPECT_TRUE(services.sounds->paths().isEmpty());
    }
}

TEST_F(Starts, TheDivisibilityLineReadsItsHeadingUntilANumberIsAnalysed)
{
    // The heading is read before a trick is running and again after a start, so both the load and
    // the start must leave it in place.
    EXPECT_EQ(fenetre->Labdivisible->text(), QStringLiteral("Votre nombre est divisible ?"));
    demarrer(10);
    EXPECT_TRUE(fenetre->Labdivisible->isVisible());
    EXPECT_EQ(fenetre->Labdivisible->text(), QStringLiteral("Votre nombre est divisible ?"));
}

TEST_F(Starts, ACalculationBegunOnOneTrickCarriesOverToTheNext)
{
    demarrer(10);
    // Writes a half-finished addition straight into the state: 12, then "+", with one number
    // entered. Starting another trick must keep all three fields, unlike the text of the display.
    fenetre->calculatorState.resultat = 12;
    fenetre->calculatorState.operateur = QStringLiteral("+");
    fenetre->calculatorState.nbnombres = 1;
    demarrer(23);
    EXPECT_EQ(fenetre->calculatorState.resultat, 12);
    EXPECT_EQ(fenetre->calculatorState.operateur, QLatin1String("+"));
    EXPECT_EQ(fenetre->calculatorState.nbnombres, 1);
}

TEST_F(Starts, TheMiddleButtonPrintsOnThePageWhereTheTextStandsAndTheOthersLeaveItAlone)
{
    demarrer(10);
    // The reference picture is taken after the start, so it already holds whatever the trick
    // draws, and a left or right click must not change a pixel of it.
    const QImage avant = pageVue();
    for (Qt::MouseButton bouton : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mouseClick(fenetre->page, bouton, {}, QPoint(600, 400));
        EXPECT_EQ(pageVue(), avant) << bouton;
    }

    // Sets the print position far from the click at (600, 400). The text is then expected at (20,
    // 395), which shows that the pointer's position does not decide where it goes.
    fenetre->page->setCurrent(20, 395);
    QTest::mouseClick(fenetre->page, Qt::MiddleButton, {}, QPoint(600, 400));
    const platform::Surface& page = *fenetre->page;
    // Examines the band from y = 390 to 425 alone. The expected font and colour are read from the
    // page, as the button prints with the page's current settings.
    EXPECT_TRUE(testsupport::showsOnly(
        page, 390, 425,
        {{20, 395, QStringLiteral("bouton central"), page.fontName(), page.fontSize(), page.foreColor()}}));
}

// The trick key on the tricks that give it no action.
TEST_F(Starts, TheTrickKeyDoesNothingOnTheOtherTricks)
{
    for (int number : {10, 24, 55, 123}) {
        SCOPED_TRACE(number);
        demarrer(number);
        // Trick 24 starts with the calculator hidden, so its trick key must be brought up before
        // it can be hovered or clicked.
        if (number == 24)
            menu("OPTIONSCALCULATRICE");
        fenetre->Lecture->setText(QStringLiteral("42"));
        const QImage avant = pageVue();
        // The colour is noted before the pointer arrives: on these tricks the key must not light
        // up, since it has nothing to do.
        const QColor fond = fondDe(fenetre->Labtour);
        survoler(fenetre->Labtour);
        EXPECT_EQ(fondDe(fenetre->Labtour), fond);
        testsupport::clickOver(fenetre, fenetre->Labtour);
        EXPECT_EQ(fenetre->Lecture->text(), QLatin1String("42"));
        // Together with the display still showing 42, this covers both places where a trick key
        // can act, the calculator and the page.
        EXPECT_EQ(pageVue(), avant);
        EXPECT_TRUE(fenetre->Labtour->isVisible());
    }
}

// --- N°24 ------------------------------------------------------------------------------

const char* const anniversaires[] = {
    " 1 an  Coton      15 ans Cristal     29 ans Velours   42 ans Nacre",
    " 2 ans Cuir       16 ans Saphyr      30 ans Perle     43 ans Flanelle",
    " 3 ans Froment    17 ans Rose        31 ans Basane    44 ans Topaze",
    " 4 ans Livre      18 ans Turquoise   32 ans Cuivre    45 ans Platine",
    " 5 ans Nylon      19 ans Crétonne    33 ans Porphyre  46 ans Lavande",
    " 6 ans Chypre     20 ans Porcelaine  34 ans Ambre     47 ans Cachemire",
    " 7 ans Laine      21 ans Opale       35 ans Corail    48 ans Améthyste",
    " 8 ans Coquelicot 22 ans Bronze      36 ans Emeraude  49 ans Cèdre",
    " 9 ans Faïence    23 ans Béryl       37 ans Papier    50 ans Or",
    "10 ans Etain      24 ans Satin       38 ans Mercure   60 ans Diamant",
    "11 ans Zinc       25 ans Argent      39 ans Crêpe     70 ans Vermeil",
    "12 ans Soie       26 ans Jade        40 ans Rubis     75 ans Albâtre",
    "13 ans Muguet     27 ans Acajou      41 ans Fer       80 ans Chêne",
    "14 ans Perlon     28 ans Nickel",
};

// Shared checks for the two screens of trick 24: the table without the calculator, and the blank
// page on which the calculator then appears.
class Anniversaires : public NumberWindowTest {
protected:
    // The white page with the table alone: two blank lines, then each line at column 3,
    // in Courier New 10 in the page's text colour.
    ::testing::AssertionResult tableauSeul() const
    {
        const platform::Surface& page = *fenetre->page;
        if (page.backColor() != QColor(Qt::white))
            return ::testing::AssertionFailure() << "the page is not white";
        // The two empty entries take up a line each, so the first row of the table is expected on
        // the third line of the page.
        std::vector<testsupport::LineOfText> lignes{{0, QString()}, {0, QString()}};
        for (const char* ligne : anniversaires)
            lignes.push_back({3, QString::fromUtf8(ligne)});
        // The band covers the full height of the page, so a leftover line above or below the table
        // fails the check as well.
        return testsupport::showsOnly(page, 0, page.height(),
                                      testsupport::linesAt(0, 0, QStringLiteral("Courier New"), 10, page.fontBold(),
                                                           QColor(78, 118, 112), lignes));
    }
    QImage pageBlanche() const
    {
        // Size and format are copied from the snapshot because QImage treats images that differ in
        // either as unequal, whatever their pixels. A new QImage holds undefined pixels until it
        // is filled.
        QImage blanche(pageVue().size(), pageVue().format());
        blanche.fill(Qt::white);
        return blanche;
    }
};

TEST_F(Anniversaires, TheStartShowsTheTableAloneAndOffersTheCalculatorCommand)
{
    // Shown by hand first, so that finding it hidden below is the work of the start and not just
    // its earlier condition.
    fenetre->boutonson1->show();
    demarrer(24);
    EXPECT_TRUE(tableauSeul());
    EXPECT_EQ(calculatriceVisible(), QStringList());
    EXPECT_FALSE(fenetre->boutonson1->isVisible());
    EXPECT_TRUE(item(QStringLiteral("OPTIONSCALCULATRICE"))->isVisible());
}

TEST_F(Anniversaires, TheCalculatorCommandClearsTheTableAndShowsTheCalculatorWithoutTheDivisibilityLine)
{
    demarrer(24);
    menu("OPTIONSCALCULATRICE");
    EXPECT_EQ(pageVue(), pageBlanche());
    // The divisibility line is left out here, while the other tricks show it from their start. The
    // later check on trick 23 relies on this difference.
    EXPECT_EQ(calculatriceVisible(), tout({QStringLiteral("Labdivisible")}));
    EXPECT_EQ(fenetre->Labtour->text(), QLatin1String("?"));
    EXPECT_EQ(fenetre->LabnombreA->text(), QLatin1String("Votre nombre est :"));

    // The bottom panel's calculator button gives the same command.
    demarrer(24);
    // The second start has put the table back, so the blank page below must come from this button
    // and not from the earlier menu command.
    testsupport::pressOver(fenetre, fenetre->Imagebottom[3]);
    testsupport::releaseOver(fenetre, fenetre->Imagebottom[3]);
    EXPECT_EQ(pageVue(), pageBlanche());
    EXPECT_EQ(calculatriceVisible(), tout({QStringLiteral("Labdivisible")}));

    // The restart button draws the table again.
    testsupport::pressOver(fenetre, fenetre->AFFICHERTOUR);
    testsupport::releaseOver(fenetre, fenetre->AFFICHERTOUR);
    EXPECT_TRUE(tableauSeul());
    EXPECT_EQ(calculatriceVisible(), QStringList());
}

TEST_F(Anniversaires, TheCalculatorCommandActsOnlyOnTheTableScreenOfTrick24)
{
    demarrer(24);
    const QImage tableau = pageVue();
    // Changes the caption alone, leaving trick 24 running and its table on the page. The command
    // must then do nothing, which shows that it goes by the caption and not just by the running
    // trick.
    fenetre->setTitrefenetre(QStringLiteral("Tour N° 24 : Les anniversaires de mariage (secret, page 1/1)"));
    menu("OPTIONSCALCULATRICE");
    EXPECT_EQ(pageVue(), tableau);
    EXPECT_EQ(calculatriceVisible(), QStringList());

    demarrer(23);
    fenetre->Labdivisible->setText(QStringLiteral("Il est divisible par 9"));
    // On trick 24 this command leaves the divisibility line hidden. The line staying visible is
    // therefore the sign that the command did nothing on trick 23.
    menu("OPTIONSCALCULATRICE");
    EXPECT_TRUE(fenetre->Labdivisible->isVisible());
}

// --- N°31 ------------------------------------------------------------------------------

class Animaux : public NumberWindowTest {
protected:
    // The white page with the nine animals alone.
    ::testing::AssertionResult animauxSeuls() const
    {
        // Each entry gives the x and y of the text and the text itself. The order in the list does
        // not matter to a reader of the page, but position, font, size and colour must all match.
        struct { int x, y; const char* texte; } const animaux[] = {
            {20, 50, "18 = HIPPOPOTAME"}, {20, 180, "2 = LAPIN"},      {20, 330, "7 = KANGOUROU"},
            {200, 100, "5 = PANDA"},      {200, 230, "24 = RHINOCEROS"}, {200, 380, "16 = KARIBOU"},
            {400, 50, "10 = ELEPHANT"},   {400, 180, "8 = GIRAFE"},    {400, 330, "1 = ECUREUIL"}};
        const platform::Surface& page = *fenetre->page;
        if (page.backColor() != QColor(Qt::white))
            return ::testing::AssertionFailure() << "the page is not white";
        std::vector<testsupport::Printed> textes;
        for (const auto& a : animaux)
            textes.push_back({a.x, a.y, QString::fromLatin1(a.texte), QStringLiteral("Courier New"), 18, QColor(150, 25, 20)});
        // Covers the whole height, so text left over from the calculator screen would fail the
        // check too.
        return testsupport::showsOnly(page, 0, page.height(), textes);
    }
};

TEST_F(Animaux, SuiteLightsUpUnderThePointerAndTurnsTheScreenIntoTheNineAnimals)
{
    demarrer(31);
    // Pins the resting colour first, so the change under the pointer is seen as a change and not
    // as the key's usual look.
    EXPECT_EQ(fondDe(fenetre->Labtour), QColor(192, 254, 203));
    survoler(fenetre->Labtour);
    EXPECT_EQ(fondDe(fenetre->Labtour), QColor(208, 208, 255));

    testsupport::clickOver(fenetre, fenetre->Labtour);
    EXPECT_TRUE(animauxSeuls());
    // The trick key disappears with the rest of the calculator, so the restart button is what
    // brings "Suite" back, as the next test shows.
    EXPECT_EQ(calculatriceVisible(), QStringList());
}

TEST_F(Animaux, TheRestartBringsBackTheCalculatorWithSuiteAfterTheAnimalsAndAPage)
{
    demarrer(31);
    testsupport::clickOver(fenetre, fenetre->Labtour);
    // Opening a page after the animals puts two screens between the start and the restart, and the
    // restart must undo both.
    menu("EFFETPAGE1");
    testsupport::pressOver(fenetre, fenetre->AFFICHERTOUR);
    testsupport::releaseOver(fenetre, fenetre->AFFICHERTOUR);
    EXPECT_EQ(fenetre->titrefenetre(), legende(31, "Les 9 animaux"));
    EXPECT_EQ(calculatriceVisible(), tout());
    EXPECT_EQ(fenetre->Labtour->text(), QLatin1String("Suite"));
}

TEST_F(Animaux, SuiteDoesNothingOnceTheCaptionIsNoLongerTheTrickScreens)
{
    demarrer(31);
    // The new caption differs from the real one by a single trailing space. That is enough to
    // switch the key off, so the caption is compared exactly.
    fenetre->setTitrefenetre(QStringLiteral("Tour N° 31 : Les 9 animaux "));
    const QImage avant = pageVue();
    const QColor fond = fondDe(fenetre->Labtour);
    survoler(fenetre->Labtour);
    // Lighting up follows the same condition as the click: a key that would do nothing keeps its
    // resting colour.
    EXPECT_EQ(fondDe(fenetre->Labtour), fond);
    testsupport::clickOver(fenetre, fenetre->Labtour);
    EXPECT_EQ(pageVue(), avant);
    EXPECT_EQ(calculatriceVisible(), tout());
}

// --- N°119 -----------------------------------------------------------------------------

struct Paire {
    int a;
    int b;
    // Starts with a and b, and each later number is the sum of the two before it: 4, 37, then 41,
    // 78, 119 and so on up to ten numbers.
    std::vector<int> colonne;
    // The sum of the column, equal to 11 times its seventh number: for 4 and 37 that is 11 * 316 =
    // 3476.
    int total;
};

// Combines the window fixture with a parameter, so that TEST_P and TEST_F share the helpers.
// GetParam() may be called in the TEST_P bodies alone, as the others have no pair.
class AsDeLAddition : public NumberWindowTest, public ::testing::WithParamInterface<Paire> {
protected:
    void demarrerAvec(int a, int b)
    {
        // Queues the draws before starting, because the trick picks its numbers while it starts.
        // The order matters: a out of 9 comes first, then b out of 90.
        services.random.push({testsupport::rndFor(a, 9), testsupport::rndFor(b, 90)});
        demarrer(119);
    }
    // The column beside the page: its two frames on the pale ground, the numbers, the
    // line and the question, and nothing else.
    static ::testing::AssertionResult colonneSeule(const platform::Surface& colonne, const std::vector<int>& nombres)
    {
        // Draws the expected frames on a surface of its own, with the same 200 by 400 size as the
        // column, to serve as the ground on which the texts are compared.
        platform::Surface cadres;
        cadres.resize(200, 400);
        cadres.setBackColor(QColor(250, 250, 250));
        cadres.setFillStyle(1);
        cadres.setDrawWidth(3);
        cadres.box(10, 10, 190, 390, QColor(250, 200, 0));
        // Lies 3 pixels up and to the left of the first frame and is drawn after it, so it covers
        // the first where they cross. Swapping the two calls would change those pixels.
        cadres.box(7, 7, 187, 387, QColor(150, 50, 150));
        const QString police = QStringLiteral("Courier New");
        const QColor encre(0, 20, 20);
        std::vector<testsupport::Printed> textes;
        // The rows are 20 apart starting at y = 30, so the tenth number stands at 30 + 20 * 9 =
        // 210, above the line at 250.
        for (std::size_t i = 0; i < nombres.size(); ++i)
            textes.push_back({66, 30 + 20 * int(i), QString::number(nombres[i]), police, 18, encre});
        textes.push_back({50, 250, QStringLiteral("________"), police, 18, encre});
        textes.push_back({50, 290, QStringLiteral("Total ?"), police, 18, encre});
        // The frames are passed as the ground; without them they would count as something extra on
        // the column.
        return testsupport::showsOnly(colonne, 0, colonne.height(), textes, cadres.snapshot());
    }
};

TEST_P(AsDeLAddition, TheColumnBesideThePageAddsUpToWhatTheKeyShows)
{
    const Paire& p = GetParam();
    // A fill left by another screen must not fill the frame.
    fenetre->imagepage->setFillStyle(0);
    fenetre->imagepage->setFillColor(Qt::black);
    // Noted before the start so that the comparison below shows a reseed made by this start,
    // whatever happened when the window opened.
    const int reseeds = services.random.randomizes();
    demarrerAvec(p.a, p.b);
    EXPECT_GT(services.random.randomizes(), reseeds);
    EXPECT_EQ(fenetre->compteur1, QString::number(p.a));
    EXPECT_EQ(fenetre->compteur2, QString::number(p.b));

    platform::Surface& colonne = *fenetre->imagepage;
    ASSERT_TRUE(colonne.isVisible());
    // The column begins 250 from the right edge of the client area and is 200 wide, which leaves a
    // margin of 50.
    EXPECT_EQ(colonne.geometry(), QRect(fenetre->client->width() - 250, 100, 200, 400));
    EXPECT_TRUE(colonneSeule(colonne, p.colonne));

    survoler(fenetre->Labtour);
    EXPECT_EQ(fondDe(fenetre->Labtour), QColor(208, 208, 255));
    // A copy, not a reference, so it keeps the values from before the click. The key must write
    // the total on the display without entering it into the calculation.
    const auto etat = fenetre->calculatorState;
    testsupport::clickOver(fenetre, fenetre->Labtour);
    EXPECT_EQ(fenetre->Lecture->text(), QString::number(p.total));
    EXPECT_EQ(fenetre->calculatorState.etatsaisie, etat.etatsaisie);
    EXPECT_EQ(fenetre->calculatorState.nbnombres, etat.nbnombres);
    EXPECT_EQ(fenetre->calculatorState.resultat, etat.resultat);
}

// Takes both ends of the two ranges and a pair in between. The totals follow from 55 * a + 88 * b:
// 55 + 88 = 143, 495 + 7920 = 8415 and 220 + 3256 = 3476.
INSTANTIATE_TEST_SUITE_P(Paires, AsDeLAddition,
                         ::testing::Values(Paire{1, 1, {1, 1, 2, 3, 5, 8, 13, 21, 34, 55}, 143},
                                           Paire{9, 90, {9, 90, 99, 189, 288, 477, 765, 1242, 2007, 3249}, 8415},
                                           Paire{4, 37, {4, 37, 41, 78, 119, 197, 316, 513, 829, 1342}, 3476}));

TEST_F(AsDeLAddition, EveryStartDrawsANewPairAndAnotherScreenForgetsIt)
{
    demarrerAvec(2, 10);
    // The press comes before the second pair is queued and the release after it, so the draw has
    // to happen on release.
    testsupport::pressOver(fenetre, fenetre->AFFICHERTOUR);
    services.random.push({testsupport::rndFor(3, 9), testsupport::rndFor(50, 90)});
    testsupport::releaseOver(fenetre, fenetre->AFFICHERTOUR);
    EXPECT_EQ(fenetre->compteur1, QLatin1String("3"));
    EXPECT_EQ(fenetre->compteur2, QLatin1String("50"));
    testsupport::clickOver(fenetre, fenetre->Labtour);
    // The total of the new pair, 55 * 3 + 88 * 50 = 4565. The first pair would have given 110 +
    // 880 = 990.
    EXPECT_EQ(fenetre->Lecture->text(), QLatin1String("4565"));

    demarrer(123);
    // Another trick sets both counters back to "0" and hides the column, so nothing of the pair is
    // left for its own screen.
    EXPECT_EQ(fenetre->compteur1, QLatin1String("0"));
    EXPECT_EQ(fenetre->compteur2, QLatin1String("0"));
    EXPECT_FALSE(fenetre->imagepage->isVisible());
}

TEST_F(AsDeLAddition, TheTotalReplacesTheEntryAndTheNextDigitFollowsTheCalculatorsEntryState)
{
    demarrerAvec(1, 1);
    auto cliquer = [this](QWidget* key) { testsupport::clickOver(fenetre, key); };
    // Types 25 so that an entry is in progress. The total 143 replaces its text but not its state,
    // which is why the 7 typed next is appended to give 1437.
    cliquer(fenetre->Labnombre[2]);
    cliquer(fenetre->Labnombre[5]);
    cliquer(fenetre->Labtour);
    EXPECT_EQ(fenetre->Lecture->text(), QLatin1String("143"));
    // A number was being typed: the digit goes on the end of what the display shows.
    cliquer(fenetre->Labnombre[7]);
    EXPECT_EQ(fenetre->Lecture->text(), QLatin1String("1437"));

    // After an operator key the digit starts a new entry.
    cliquer(fenetre->Laboperateur[1]);
    // The same key is pressed again, now with the operator waiting for a number. The display shows
    // 143 as before, yet the next digit replaces it.
    cliquer(fenetre->Labtour);
    EXPECT_EQ(fenetre->Lecture->text(), QLatin1String("143"));
    cliquer(fenetre->Labnombre[3]);
    EXPECT_EQ(fenetre->Lecture->text(), QLatin1String("3"));
}

TEST_F(AsDeLAddition, TheKeyActsOnlyOnTheTrickScreen)
{
    demarrerAvec(5, 5);
    fenetre->setTitrefenetre(QStringLiteral("Tour N° 119 : L'as de l'addition (secret, page 2/2)"));
    // A value that cannot be mistaken for the total of this pair, 55 * 5 + 88 * 5 = 715, so a key
    // that still acted would show.
    fenetre->Lecture->setText(QStringLiteral("7"));
    testsupport::clickOver(fenetre, fenetre->Labtour);
    EXPECT_EQ(fenetre->Lecture->text(), QLatin1String("7"));
}

} // namespace
} // namespace numbertests
