// N°63's calendar and N°34's hats, played in the window.
#include "anneau.h"
#include "miscwindow.h"
#include "misc/tours/tour63.h"
#include "support/pixels.h"
#include "support/printlog.h"

namespace {

const QColor kBlanc(255, 255, 255);
const QColor kRouge(255, 0, 0);
const QColor kNoir(0, 0, 0);
const QColor kTexte(78, 118, 112);
const QColor kViolet(128, 0, 128);
const QColor kBleuGrille(20, 20, 255);

class Calendrier : public misctests::MiscWindowTest {
protected:
    QImage vue() const { return fenetre->page->snapshot(); }
    QColor px(int x, int y) const { return QColor(vue().pixel(x, y)); }
    void montrer(int disposition, int etiquette)
    {
        const int n = int(misc::mois63()[std::size_t(disposition - 1)].etiquettes.size());
        services.random.push({testsupport::rndFor(disposition, 5), testsupport::rndFor(etiquette, n)});
        demarrer(63);
    }
    int anneau(QPoint centre, int rayon, const QColor& couleur) const
    {
        return misctests::pointsDeLAnneau(vue(), centre, rayon, couleur);
    }
};

} // namespace

// Every layout: the label, the weekdays and the five weeks where the grid expects them, each
// date inside its own cell of the blue grid, clear of the ring a click draws round it.
TEST_F(Calendrier, EveryLayoutPrintsItsWeeksInsideTheGrid)
{
    for (int j = 1; j <= 5; ++j) {
        SCOPED_TRACE(testing::Message() << "layout " << j);
        const misc::Mois63& mois = misc::mois63()[std::size_t(j - 1)];
        montrer(j, int(mois.etiquettes.size()));
        const QImage montre = vue();
        // The texts of a colour whose line starts in the rows [haut, bas): only this one.
        auto textesDe = [&](const QColor& couleur, int haut, int bas) {
            std::vector<testsupport::Printed> textes;
            for (const testsupport::Printed& p : testsupport::printedIn(*fenetre->page, haut, bas))
                if (p.colour == couleur)
                    textes.push_back(p);
            return textes;
        };
        auto seul = [](int x, int y, const QString& texte, const QColor& couleur) {
            return std::vector<testsupport::Printed>{{x, y, texte, QStringLiteral("Courier New"), 18, couleur}};
        };
        EXPECT_EQ(textesDe(kViolet, 30, 70), seul(126, 36, mois.etiquettes.last(), kViolet));
        EXPECT_EQ(textesDe(kRouge, 84, 103), seul(28, 90, QString::fromLatin1(misc::kJoursSemaine63), kRouge));
        for (int w = 1; w <= 5; ++w) {
            const int y = 144 + 54 * (w - 1);
            EXPECT_EQ(textesDe(kTexte, y - 8, y + 46), seul(28, y, QString::fromLatin1(mois.semaines[std::size_t(w - 1)]), kTexte))
                << "week " << w;
            // Each date's ink stays inside its day's cell, in the two characters the
            // layout gives it: 14 pixels a character from x 28, whatever the font.
            const std::array<int, 8> colonnes{15, 68, 124, 180, 236, 292, 348, 400};
            const QRect semaine(QPoint(15, 135 + 54 * (w - 1) + 1), QPoint(400, (w == 5 ? 408 : 135 + 54 * w) - 1));
            int dansLesCases = 0;
            for (int d = 0; d < 7; ++d) {
                const QRect cellule(QPoint(colonnes[std::size_t(d)] + 1, semaine.top()),
                                    QPoint(colonnes[std::size_t(d) + 1] - 1, semaine.bottom()));
                const QRect jour(QPoint(28 + 56 * d, y), QPoint(56 + 56 * d - 1, y + 26));
                dansLesCases += testsupport::countColour(montre, cellule.intersected(jour), kTexte);
            }
            EXPECT_EQ(testsupport::countColour(montre, semaine, kTexte), dansLesCases) << "week " << w;
            EXPECT_GT(dansLesCases, 0) << "week " << w;
        }
        // A ring round any cell leaves its date whole. The substitute face's digits stand
        // a little taller than the platform's, so the flat top of a 5 or a 7 may meet the
        // ring at its corner pixel, no more.
        for (int w = 0; w < 5; ++w)
            for (int d = 0; d < 7; ++d)
                cliquerPage(41 + 56 * d, 162 + 54 * w);
        const QImage entoure = vue();
        for (int w = 0; w < 5; ++w)
            for (int d = 0; d < 7; ++d) {
                const QRect cercle(41 + 56 * d - 22, 162 + 54 * w - 22, 45, 45);
                EXPECT_LE(testsupport::countColour(montre, cercle, kTexte) - testsupport::countColour(entoure, cercle, kTexte), 1)
                    << "week " << w + 1 << ", day " << d;
            }
        EXPECT_EQ(testsupport::countColour(montre, QRect(401, 100, 225, 330), kTexte), 0);
        EXPECT_EQ(px(15, 135), kBleuGrille);
        EXPECT_EQ(px(348, 407), kBleuGrille);
        EXPECT_EQ(px(400, 200), kBlanc);   // no outer frame
    }
}

TEST_F(Calendrier, DatesAreCircledAndWipedAnywhereInTheGrid)
{
    montrer(3, 5);
    cliquerPage(20, 140);                    // the first Sunday, without a date
    EXPECT_GT(anneau({40, 162}, 20, kRouge), 30);
    cliquerPage(200, 400);                   // Wednesday of week 5
    EXPECT_GT(anneau({208, 378}, 20, kRouge), 30);
    EXPECT_EQ(fenetre->page->drawWidth(), 2);
    cliquerPage(30, 150, Qt::RightButton);
    EXPECT_LT(anneau({40, 162}, 20, kRouge), 3);
    EXPECT_GT(anneau({208, 378}, 20, kRouge), 30);

    const QImage avant = vue();
    cliquerPage(68, 200);    // a line
    cliquerPage(100, 189);   // a line
    cliquerPage(100, 95);    // the weekdays
    cliquerPage(150, 40);    // the month
    cliquerPage(450, 200);   // beside the grid
    EXPECT_EQ(vue(), avant);
}

TEST_F(Calendrier, StartShowsTheCalendarPicture)
{
    montrer(1, 1);
    EXPECT_TRUE(fenetre->imagepage->isVisible());
    EXPECT_EQ(fenetre->imagepage->pos() - fenetre->page->pos(), QPoint(405, 49));
    EXPECT_EQ(fenetre->imagepage->picture().size(), QSize(220, 280));
    EXPECT_EQ(services.random.randomizes(), 2);
}

namespace {

class ChapeauxTrente : public Calendrier {};

const QColor kBleuEtoile(20, 20, 255);

} // namespace

TEST_F(ChapeauxTrente, ThirtyHatsThenAStarOnEachHatTaken)
{
    demarrer(34);
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("1"));
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(px(65 + 90 * i, 95 + 70 * j), kNoir);    // crown
            EXPECT_EQ(px(42 + 90 * i, 70 + 70 * j), kNoir);    // brim
        }
    EXPECT_EQ(testsupport::countColour(vue(), vue().rect(), kBleuEtoile), 0);

    harness.takeSounds(QStringLiteral("sound\\click.wav"));
    cliquerPage(47, 80);   // beside the first hat's zone
    EXPECT_EQ(harness.takeSounds(QStringLiteral("sound\\click.wav")), 1);
    EXPECT_EQ(testsupport::countColour(vue(), vue().rect(), kBleuEtoile), 0);

    cliquerPage(60, 90);
    EXPECT_EQ(harness.takeSounds(QStringLiteral("sound\\click.wav")), 1);
    EXPECT_EQ(px(60, 90), kNoir);                 // the dot
    EXPECT_EQ(px(60, 75), kBleuEtoile);           // upper arm, over the crown
    EXPECT_EQ(px(45, 90), kBleuEtoile);           // left arm, over the white page
    EXPECT_EQ(testsupport::inkBounds(vue(), QRect(30, 60, 80, 70), kBlanc).top(), 65);
    const QRect etoile(QPoint(35, 65), QPoint(85, 115));
    EXPECT_EQ(testsupport::countColour(vue(), vue().rect(), kBleuEtoile),
              testsupport::countColour(vue(), etoile, kBleuEtoile));

    // The last hat.
    cliquerPage(530, 384);
    EXPECT_EQ(px(530, 384 - 15), kBleuEtoile);
}

// The click obeys the sound setting, as every other sound of the window does.
TEST_F(ChapeauxTrente, WithSoundOffTheClickIsSilent)
{
    demarrer(34);
    fenetre->compteurson = QStringLiteral("1");
    harness.takeSounds(QStringLiteral("sound\\click.wav"));
    cliquerPage(60, 90);
    EXPECT_EQ(harness.takeSounds(QStringLiteral("sound\\click.wav")), 0);
    EXPECT_EQ(px(60, 75), kBleuEtoile);
}

TEST_F(ChapeauxTrente, NoStarWhileTheGameCounterIsNotOne)
{
    demarrer(34);
    fenetre->compteurdejeu = QStringLiteral("0");
    const QImage avant = vue();
    cliquerPage(60, 90);
    EXPECT_EQ(vue(), avant);
    cliquerPage(60, 90, Qt::RightButton);
    EXPECT_EQ(vue(), avant);
}
