// The Magnéto button: N°12's recorded sequence printed on the picture beside the page with
// its voices, N°60's forced woman, and the button's faces under the pointer.
#include "app/magneto.h"
#include "scenes_helpers.h"
#include "support/magnetopanel.h"
#include "support/mouse.h"
#include <QTest>

namespace cardtests {
namespace {

const QColor blanc(255, 255, 255);

class Magneto : public CardWindowTest {
protected:
    void appuyer()
    {
        testsupport::clickOver(fenetre, fenetre->boutonson1);
    }
    // Qt drops a move to where the pointer already is: come from the page.
    void survolerBouton()
    {
        testsupport::hoverOver(fenetre, fenetre->page);
        testsupport::hoverOver(fenetre, fenetre->boutonson1);
    }
    QStringList sons() { return services.sounds->takeNew(); }
};

// --- N°12 -------------------------------------------------------------------------------

// The picture beside the page shows only these lines on its dark frame.
::testing::AssertionResult panneauAttendu(const platform::Surface& boite, double taille,
                                          const std::vector<testsupport::LignePanneau>& lignes)
{
    return testsupport::montrePanneau(boite, 296, blanc, taille, lignes);
}

QImage panneau(const cards::Cartes& fenetre) { return fenetre.imagepage->snapshot(); }

TEST_F(Magneto, N12RulesUntilACardIsChosenThenEightInstructionsThenTheConclusion)
{
    demarrer(12);
    ASSERT_TRUE(fenetre->boutonson1->isVisible());
    sons();
    appuyer();
    EXPECT_EQ(sons(), QStringList{QStringLiteral("sound\\A12IS00.wav")});
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0"));
    EXPECT_TRUE(panneauAttendu(*fenetre->imagepage, 10, testsupport::reglesMagneto()));
    appuyer();   // still no card: the rules again
    EXPECT_EQ(sons(), QStringList{QStringLiteral("sound\\A12IS00.wav")});
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0"));

    // The spectator goes from an even place to an odd one: the last card counts.
    testsupport::clickOver(fenetre, carte(QStringLiteral("cardkh")));
    testsupport::clickOver(fenetre, carte(QStringLiteral("cardjd")));
    sons();
    appuyer();
    // The rules' voice is replaced at once by the first instruction's.
    EXPECT_EQ(sons(), (QStringList{QStringLiteral("sound\\A12IS00.wav"), QStringLiteral("sound\\A12ISI0.wav")}));
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("01"));
    EXPECT_TRUE(panneauAttendu(*fenetre->imagepage, 14,
                                                    testsupport::instructionMagneto("Déplacez-vous une fois... ", "Eliminez la carte N° 9.")));

    struct Suite {
        const char* deplacement;
        const char* elimination;
    };
    const Suite suites[] = {
        {"Déplacez-vous 4 fois...", "Eliminez la carte N° 1"}, {"Déplacez-vous 5 fois...", "Eliminez la carte N° 7"},
        {"Déplacez-vous 3 fois...", "Eliminez la carte N° 6 "}, {"Déplacez-vous 1 fois...", "Eliminez la carte N° 4"},
        {"Déplacez-vous 2 fois...", "Eliminez la carte N° 2 "}, {"Déplacez-vous 5 fois...", "Eliminez la carte N° 8"},
        {"Déplacez-vous 2 fois...", "Eliminez la carte N° 3 "},
    };
    for (int i = 0; i < 7; ++i) {
        if (i == 0) {
            // A card clicked after the first instruction does not change the sequence.
            testsupport::clickOver(fenetre, carte(QStringLiteral("cardqs")));
            sons();
        }
        appuyer();
        EXPECT_EQ(sons(), QStringList{QStringLiteral("sound\\A12IS0%1.wav").arg(i + 1)});
        EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0%1").arg(i + 2));
        EXPECT_TRUE(panneauAttendu(*fenetre->imagepage, 14,
                                                        testsupport::instructionMagneto(suites[i].deplacement, suites[i].elimination)))
            << "instruction " << i + 1;
    }
    for (int encore = 0; encore < 2; ++encore) {
        appuyer();
        EXPECT_EQ(sons(), QStringList{QStringLiteral("sound\\A12IS08.wav")});
        EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("08"));
        EXPECT_TRUE(panneauAttendu(*fenetre->imagepage, 14, testsupport::conclusionMagneto("la DAME de COEUR")));
    }
}

TEST_F(Magneto, N12EvenStartHasItsOwnWordingAndLayout)
{
    demarrer(12);
    testsupport::clickOver(fenetre, carte(QStringLiteral("cardkh")));   // a card in the middle of a side
    sons();
    appuyer();
    EXPECT_EQ(sons(), (QStringList{QStringLiteral("sound\\A12IS00.wav"), QStringLiteral("sound\\A12ISP0.wav")}));
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("01"));
    EXPECT_TRUE(panneauAttendu(*fenetre->imagepage, 14,
                                                    testsupport::instructionMagneto("Vous avez bien commencé.", "Eliminez la carte N° 9.", true)));
    appuyer();
    EXPECT_EQ(sons(), QStringList{QStringLiteral("sound\\A12IS01.wav")});
}

TEST_F(Magneto, WithTheSoundSwitchedOffAfterTheStartThePressDoesNothing)
{
    demarrer(12);
    testsupport::triggerItem(*fenetre, QStringLiteral("OPTIONSSONOFF"));
    ASSERT_TRUE(fenetre->boutonson1->isVisible());
    testsupport::clickOver(fenetre, carte(QStringLiteral("cardjs")));
    const QImage avant = panneau(*fenetre);
    sons();
    appuyer();
    EXPECT_TRUE(sons().isEmpty());
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0"));
    EXPECT_TRUE(panneau(*fenetre) == avant);
}

// --- N°60 -------------------------------------------------------------------------------

struct Femme {
    int table;
    int rang;      // row of the forced card: 0 ace .. 12 king
    int colonne;   // spades, diamonds, clubs, hearts
    int portrait;
    int age;
};
void PrintTo(const Femme& f, std::ostream* out) { *out << "Table" << f.table; }

class Magneto60 : public Magneto, public ::testing::WithParamInterface<Femme> {};

TEST_P(Magneto60, PressPlaysShowsAndNamesTheWomanOfTheForcedCard)
{
    const Femme& f = GetParam();
    services.random.push({testsupport::rndFor(f.table, 5)});
    demarrer(60);
    ASSERT_EQ(fenetre->compteurdejeu, QString::number(f.table));
    const QString nom = cards::table60(f.table)[std::size_t(f.rang)][std::size_t(f.colonne)];
    ASSERT_EQ(nom, cards::forcedName60(f.table)) << "the name the voice speaks is the forced card's";

    sons();
    for (int fois = 0; fois < 2; ++fois) {   // every press shows the same woman again
        appuyer();
        EXPECT_EQ(sons(), QStringList{QStringLiteral("sound\\A60S%1.Wav").arg(f.table)});
        EXPECT_TRUE(montreBitmap(*fenetre->imagepage, f.portrait));
        EXPECT_EQ(QRect(placeSurPage(*fenetre, fenetre->imagepage), fenetre->imagepage->size()),
                  QRect(50, 50, 165, 235));

        // The table is gone; her line stands where column 5 falls after (50, 300).
        const platform::Surface& page = *fenetre->page;
        EXPECT_TRUE(testsupport::showsOnly(
            page, 0, page.height(),
            testsupport::linesAt(50, 300, QStringLiteral("Courier New"), 12, page.fontBold(), Qt::black,
                                 {{5, nom + QStringLiteral(" : %1 ans, célibataire.").arg(f.age)}})));
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, Magneto60,
                         ::testing::Values(Femme{1, 11, 3, 376, 23}, Femme{2, 12, 1, 377, 25}, Femme{3, 6, 0, 378, 24},
                                           Femme{4, 9, 2, 379, 22}, Femme{5, 10, 0, 380, 27}),
                         [](const auto& info) { return "Table" + std::to_string(info.param.table); });

TEST_F(Magneto, N60WithTheSoundOffShowsNoWoman)
{
    services.random.push({testsupport::rndFor(2, 5)});
    demarrer(60);
    testsupport::triggerItem(*fenetre, QStringLiteral("OPTIONSSONOFF"));
    const QImage avant = pageVue();
    sons();
    appuyer();
    EXPECT_TRUE(sons().isEmpty());
    EXPECT_FALSE(fenetre->imagepage->isVisible());
    EXPECT_TRUE(pageVue() == avant);
}

// --- Faces -------------------------------------------------------------------------------

struct Faces {
    int tour;
    int normale;
    int allumee;
};
void PrintTo(const Faces& f, std::ostream* out) { *out << "N" << f.tour; }

class MagnetoFaces : public Magneto, public ::testing::WithParamInterface<Faces> {};

TEST_P(MagnetoFaces, LitUnderThePointerNormalOnReleaseAndOverThePage)
{
    const Faces& f = GetParam();
    demarrer(f.tour);
    ASSERT_EQ(fenetre->boutonson1->bitmapNumber(), f.normale);
    survolerBouton();
    EXPECT_EQ(fenetre->boutonson1->bitmapNumber(), f.allumee);
    EXPECT_EQ(fenetre->LABELPANEL3DBOTTOM->text(), QStringLiteral("Magnéto"));
    testsupport::pressOver(fenetre, fenetre->boutonson1);
    EXPECT_EQ(fenetre->boutonson1->bitmapNumber(), f.allumee);
    testsupport::releaseOver(fenetre, fenetre->boutonson1);
    EXPECT_EQ(fenetre->boutonson1->bitmapNumber(), f.normale);

    survolerBouton();
    // Towards the panels the lit face stays; over the page it goes out.
    testsupport::hoverOver(fenetre, fenetre->Panel3DLEFT);
    EXPECT_EQ(fenetre->boutonson1->bitmapNumber(), f.allumee);
    testsupport::hoverOver(fenetre, fenetre->page);
    EXPECT_EQ(fenetre->boutonson1->bitmapNumber(), f.normale);
    EXPECT_TRUE(fenetre->LABELPANEL3DBOTTOM->text().isEmpty());

    // With the sound off the button still lights and goes out on release, but the page
    // leaves its face alone.
    testsupport::triggerItem(*fenetre, QStringLiteral("OPTIONSSONOFF"));
    survolerBouton();
    EXPECT_EQ(fenetre->boutonson1->bitmapNumber(), f.allumee);
    testsupport::hoverOver(fenetre, fenetre->page);
    EXPECT_EQ(fenetre->boutonson1->bitmapNumber(), f.allumee);
}

INSTANTIATE_TEST_SUITE_P(Styles, MagnetoFaces, ::testing::Values(Faces{60, 118, 119}, Faces{12, 120, 121}),
                         [](const auto& info) { return "N" + std::to_string(info.param.tour); });

} // namespace
} // namespace cardtests
