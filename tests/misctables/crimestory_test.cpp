// N°94: the suspects, then the four crime lists whose headings ask their question.
#include "miscboards/boardwindow.h"
#include "misc/tours/tour94.h"
#include <set>

namespace {

using boardtests::BoardTest;
using misc::QuartierCrime;

// The tests read the state of a heading or panel from its colour: olive letters for a list still
// showing, light grey for a heading held down, near-white for a panel once opened.
const QColor kRougeNoms(250, 20, 10);
const QColor kListes(128, 128, 0);
const QColor kPanneau(250, 250, 250);
const QColor kGris(200, 200, 200);
const QString kPartie1 = QStringLiteral("Tour N° 94 : Le crime presque parfait (1/2)");
const QString kPartie2 = QStringLiteral("Tour N° 94 : Le crime presque parfait (2/2)");

// Four weights must give the sums 1 to 15, which only 1, 2, 4 and 8 can do, so a suspect's number
// in binary says which lists name him. Suspect 11, for example, is 8 + 2 + 1 and stands on three
// lists.
TEST(Crime94, EachSuspectsNumberIsTheSumOfTheWeightsOfHisLists)
{
    const auto& quartiers = misc::quartiersCrime();
    for (int suspect = 1; suspect <= 15; ++suspect) {
        int somme = 0;
        for (const QuartierCrime& q : quartiers) {
            const auto n = std::count(q.liste.begin(), q.liste.end(), suspect);
            // A suspect named twice on a list fails here, and again at the sum, because the weight
            // is added for a count of exactly one.
            EXPECT_LE(n, 1) << suspect;
            if (n == 1)
                somme += q.poids;
        }
        EXPECT_EQ(somme, suspect);
    }
    // Each list: its eight suspects and one decoy; each decoy in two lists.
    const std::map<QString, int> leurres = {{QStringLiteral("MEURTRE"), misc::leurre1},
                                            {QStringLiteral("CAMBRIOLAGE"), misc::leurre2},
                                            {QStringLiteral("ATTAQUE DE BANQUE"), misc::leurre1},
                                            {QStringLiteral("KIDNAPPING"), misc::leurre2}};
    for (const QuartierCrime& q : quartiers) {
        // The sums above already put eight suspects on each list, since each power of two occurs
        // in eight of the numbers 1 to 15. Nine different entries therefore leave room for one
        // decoy.
        EXPECT_EQ(std::set<int>(q.liste.begin(), q.liste.end()).size(), 9u) << qPrintable(q.titre);
        EXPECT_EQ(std::count(q.liste.begin(), q.liste.end(), leurres.at(q.titre)), 1) << qPrintable(q.titre);
    }
    // Suspect 12 is 4 + 8, so these two lists carry those weights. Here his place is fixed as
    // well: fifth of nine, the middle entry.
    EXPECT_EQ(quartiers[2].liste[4], 12);
    EXPECT_EQ(quartiers[3].liste[4], 12);
}

TEST(Crime94, SeventeenDistinctPeopleWithAFirstNameAndASurnameThatFitTheColumns)
{
    const auto& noms = misc::personnages94();
    EXPECT_EQ(std::set<QString>(noms.begin(), noms.end()).size(), 17u);
    for (const QString& nom : noms) {
        EXPECT_EQ(nom.count(QLatin1Char(' ')), 1) << qPrintable(nom);
        EXPECT_LE(nom.size(), 20) << qPrintable(nom);   // 27 columns on the left, and clear of the grey box on the right
    }
}

class CrimeStoryTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        menu(QStringLiteral("TOURSTOUR94"));
    }
    // Press and release are separate so that a test can look at the page between them. The event
    // goes to the window's handle, so the page point has to be converted to window coordinates
    // first.
    void presser(QPoint p, Qt::MouseButton bouton = Qt::LeftButton)
    {
        QTest::mousePress(fenetre->windowHandle(), bouton, {}, fenetre->page->mapTo(fenetre, p));
    }
    void relacher(QPoint p, Qt::MouseButton bouton = Qt::LeftButton)
    {
        QTest::mouseRelease(fenetre->windowHandle(), bouton, {}, fenetre->page->mapTo(fenetre, p));
    }
    const QuartierCrime& meurtre() const { return misc::quartiersCrime()[0]; }
    // Inside the heading box, clear of its text.
    QColor fondTitre(const QuartierCrime& q) const { return pixel(q.boiteTitre.topLeft() + QPoint(2, 2)); }
    // Three pixels in from the corner. It is black while the list shows and turns kPanneau once
    // the question is drawn.
    QColor fondPanneau(const QuartierCrime& q) const { return pixel(q.panneau.bottomRight() - QPoint(3, 3)); }
};

TEST_F(CrimeStoryTest, PartOneShowsTheSuspectsInTwoStaggeredColumns)
{
    EXPECT_EQ(legende(), kPartie1);
    const QImage vue = pageVue();
    for (int k = 1; k <= 15; ++k) {
        // Odd numbers stand on the left and even ones on the right, each 20 pixels lower than the
        // last: 3 at (100, 60), 4 at (350, 80).
        const int x = k % 2 == 1 ? 100 : 350;
        EXPECT_TRUE(testsupport::hasColour(vue, QRect(x, 20 * k, 120, 18), kRougeNoms)) << k;
        // The other column must be empty at this height. For suspect 2 the probe covers rows 44 to
        // 53, between the names of 1 (from row 20) and 3 (from row 60).
        EXPECT_FALSE(testsupport::hasColour(vue, QRect(k % 2 == 1 ? 350 : 100, 20 * k + 4, 10, 10), kRougeNoms)) << k;
    }
    EXPECT_FALSE(fenetre->imagepage->isVisible());
}

TEST_F(CrimeStoryTest, PartTwoShowsTheListsInsideTheirPanelsAndTheSuspectsBesideThePage)
{
    boutonGauche(6);
    EXPECT_EQ(legende(), kPartie2);
    EXPECT_TRUE(item(QStringLiteral("TOURSTOUR94"))->isChecked());
    const QImage vue = pageVue();
    for (const QuartierCrime& q : misc::quartiersCrime()) {
        EXPECT_EQ(fondTitre(q), QColor(255, 255, 255)) << qPrintable(q.titre);
        EXPECT_TRUE(testsupport::hasColour(vue, q.boiteTitre, q.couleur)) << qPrintable(q.titre);
        EXPECT_TRUE(testsupport::hasColour(vue, q.panneau, kListes)) << qPrintable(q.titre);
    }
    ASSERT_TRUE(fenetre->imagepage->isVisible());
    // Taking away the page's position gives the box in page coordinates, so the check holds
    // wherever the page sits in the window.
    EXPECT_EQ(fenetre->imagepage->geometry().translated(-fenetre->page->pos()), QRect(520, 50, 160, 360));
    const QImage boite = fenetre->imagepage->snapshot();
    EXPECT_EQ(boite.pixelColor(150, 350), kGris);
    EXPECT_TRUE(testsupport::hasColour(boite, boite.rect(), kRougeNoms));
}

TEST_F(CrimeStoryTest, APressGreysTheHeadingAndTheReleaseAsksTheQuestion)
{
    boutonGauche(6);
    for (const QuartierCrime& q : misc::quartiersCrime()) {
        const QPoint centre = q.boiteTitre.center();
        presser(centre);
        EXPECT_EQ(fondTitre(q), kGris) << qPrintable(q.titre);
        relacher(centre);
        EXPECT_EQ(fondTitre(q), kPanneau) << qPrintable(q.titre);
        EXPECT_EQ(fondPanneau(q), kPanneau) << qPrintable(q.titre);
        EXPECT_FALSE(testsupport::hasColour(pageVue(), q.panneau, kListes)) << qPrintable(q.titre);
        EXPECT_TRUE(testsupport::hasColour(pageVue(), q.panneau, Qt::black)) << qPrintable(q.titre);
        EXPECT_TRUE(testsupport::hasColour(pageVue(), q.boiteTitre, q.couleur)) << qPrintable(q.titre);
    }
    // The four panels cover every letter of the lists.
    EXPECT_FALSE(testsupport::hasColour(pageVue(), pageVue().rect(), kListes));
}

TEST_F(CrimeStoryTest, TheZonesAreStrictAndOnlyTheLeftButtonPresses)
{
    boutonGauche(6);
    const QImage depart = pageVue();
    // Beside the heading box, inside the wider release zone: no pressed look, but a panel.
    presser({220, 10});
    EXPECT_EQ(pageVue(), depart);
    relacher({220, 10});
    EXPECT_EQ(fondPanneau(meurtre()), kPanneau);

    // Leaving for part 1 and coming back redraws part 2 without its opened panels, which gives the
    // next case a fresh start.
    boutonGauche(5);
    boutonGauche(6);
    EXPECT_EQ(pageVue(), depart);
    // The right button draws no pressed look, its release opens the panel.
    presser({100, 10}, Qt::RightButton);
    EXPECT_EQ(fondTitre(meurtre()), QColor(255, 255, 255));
    relacher({100, 10}, Qt::RightButton);
    EXPECT_EQ(fondPanneau(meurtre()), kPanneau);

    boutonGauche(5);
    boutonGauche(6);
    // The zone excludes its edges: (100, 10) reacts where (100, 0) and (100, 20) do not, and (220,
    // 10) opens a panel where (250, 10) does not.
    for (QPoint p : {QPoint(250, 10), QPoint(100, 20), QPoint(100, 0), QPoint(270, 230)})
        cliquerPage(p.x(), p.y());
    EXPECT_EQ(pageVue(), depart);
    // Released outside every zone, the heading stays grey.
    presser({100, 10});
    relacher({100, 120});
    EXPECT_EQ(fondTitre(meurtre()), kGris);
    EXPECT_EQ(fondPanneau(meurtre()), QColor(0, 0, 0));
}

TEST_F(CrimeStoryTest, PreviousPageRedrawsPartOneAndHidesTheBox)
{
    const QImage partie1 = pageVue();
    boutonGauche(6);
    boutonGauche(5);
    EXPECT_EQ(legende(), kPartie1);
    EXPECT_EQ(pageVue(), partie1);
    EXPECT_FALSE(fenetre->imagepage->isVisible());
    // Nothing on part 1 reacts to the headings' zones.
    cliquerPage(100, 10);
    EXPECT_EQ(pageVue(), partie1);
}

} // namespace
