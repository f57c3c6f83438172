// N°105: the telephone directory, one page per letter, whose 11th number the magician names.
#include "miscboards/boardwindow.h"
#include "misc/tours/tour105.h"
#include <QRegularExpression>
#include <set>

namespace {

using boardtests::BoardTest;

const QColor kRouge(255, 0, 0);
const QColor kBlanc(255, 255, 255);

TEST(Annuaire, TheRuleBuildsTheNumberFromTheLettersRank)
{
    // The cases fit one pattern: 06, the rank, 26 minus the rank, then the tens digits of those
    // two pairs and their units digits. Rank 1 gives 01 and 25, hence 02 and 15; rank 26 gives 26
    // and 00, hence 20 and 60.
    EXPECT_EQ(misc::numeroDeLaLettre(1), QStringLiteral("06 01 25 02 15"));
    EXPECT_EQ(misc::numeroDeLaLettre(13), QStringLiteral("06 13 13 11 33"));
    EXPECT_EQ(misc::numeroDeLaLettre(20), QStringLiteral("06 20 06 20 06"));
    EXPECT_EQ(misc::numeroDeLaLettre(26), QStringLiteral("06 26 00 20 60"));
}

TEST(Annuaire, EveryLetterHasNineteenSortedSubscribersAndItsRuleNumberEleventh)
{
    const QRegularExpression nomValide(QStringLiteral("^[A-Z]{2,10}$"));
    const QRegularExpression numeroValide(QStringLiteral("^0[1-6]( [0-9]{2}){4}$"));
    // The 26 rule numbers are gathered first, so that an ordinary entry can be refused when it
    // carries any letter's number, not just its own.
    std::set<QString> regles;
    for (int rang = 1; rang <= 26; ++rang)
        regles.insert(misc::numeroDeLaLettre(rang));
    EXPECT_EQ(regles.size(), 26u);
    // No two subscribers of the whole directory share a number, as the secret pages say.
    std::set<QString> numeros;
    for (int k = 0; k < 26; ++k) {
        const misc::ListeAnnuaire& liste = misc::annuaire()[std::size_t(k)];
        const QChar lettre('A' + k);
        QString precedent;
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const QString nom = QString::fromLatin1(liste[i].nom);
            const QString numero = QString::fromLatin1(liste[i].numero);
            EXPECT_TRUE(nomValide.match(nom).hasMatch()) << qPrintable(nom);
            EXPECT_EQ(nom[0], lettre) << qPrintable(nom);
            // The empty string sorts before every name, so the first entry passes. The comparison
            // is strict, so a name repeated within a letter fails too.
            EXPECT_LT(precedent, nom) << "out of order in " << char('A' + k);
            precedent = nom;
            EXPECT_TRUE(numeroValide.match(numero).hasMatch()) << qPrintable(numero);
            // insert() reports false for a number already in the set, which is kept across the
            // letters and not just within one.
            EXPECT_TRUE(numeros.insert(numero).second) << qPrintable(numero) << " twice, again in " << char('A' + k);
            // Only the 11th carries a rule number, and it is its own letter's.
            if (i == 10)
                EXPECT_EQ(numero, misc::numeroDeLaLettre(k + 1)) << char('A' + k);
            else
                EXPECT_EQ(regles.count(numero), 0u) << qPrintable(numero);
            const QString ligne = misc::ligneAnnuaire(liste[i]);
            // A number takes 14 characters, and the name with its dots the first 12. Names stop at
            // ten letters, so two dots are the least there can be.
            EXPECT_EQ(ligne.size(), 26) << qPrintable(ligne);
            EXPECT_TRUE(ligne.mid(nom.size(), 12 - nom.size()).count(QLatin1Char('.')) >= 2) << qPrintable(ligne);
            EXPECT_TRUE(ligne.startsWith(nom) && ligne.endsWith(numero)) << qPrintable(ligne);
        }
    }
}

class DirectoryTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        menu(QStringLiteral("TOURSTOUR105"));
    }
    // The boxes filled red, seen at a corner no letter reaches.
    QList<int> boitesRouges() const
    {
        // Returning the list of lit boxes lets one comparison prove that the right box is red and
        // that the others are not.
        QList<int> rouges;
        const QImage vue = pageVue();
        for (int k = 0; k < 26; ++k)
            if (vue.pixelColor(24 * k + 21, 22) == kRouge)
                rouges << k;
        return rouges;
    }
    bool texteSousLaBande() const { return testsupport::hasColour(pageVue(), QRect(0, 30, 626, 400), Qt::black); }
};

TEST_F(DirectoryTest, TheStartShowsPageAUnderTheStripBesideTheHat)
{
    EXPECT_EQ(boitesRouges(), QList<int>{0});
    EXPECT_TRUE(testsupport::hasColour(pageVue(), QRect(1, 1, 23, 23), Qt::black)) << "letter A on its red box";
    EXPECT_TRUE(texteSousLaBande());
    ASSERT_TRUE(fenetre->imagepage->isVisible());
    EXPECT_EQ(fenetre->imagepage->pos() - fenetre->page->pos(), QPoint(320, 49));
    // The entries stay clear of the hat and inside the page.
    EXPECT_FALSE(testsupport::hasColour(pageVue(), fenetre->imagepage->geometry().translated(-fenetre->page->pos()),
                                        Qt::black));
    EXPECT_FALSE(testsupport::hasColour(pageVue(), QRect(0, 426, 626, 4), Qt::black));
}

TEST_F(DirectoryTest, EachLetterShowsItsOwnPageWithItsBoxRed)
{
    const QImage depart = pageVue();
    std::vector<QImage> pages;
    for (int k = 0; k < 26; ++k) {
        // Boxes are 24 pixels wide, so this is the middle of box k: x is 12 for A, 300 for M and
        // 612 for Z.
        clic({24 * k + 12, 12});
        EXPECT_EQ(boitesRouges(), QList<int>{k});
        EXPECT_TRUE(texteSousLaBande()) << k;
        EXPECT_FALSE(testsupport::hasColour(pageVue(), QRect(0, 426, 626, 4), Qt::black)) << k;
        for (const QImage& vue : pages)
            EXPECT_NE(vue, pageVue()) << k;
        pages.push_back(pageVue());
    }
    clic({12, 12});
    EXPECT_EQ(pageVue(), depart);
    clic({12, 12});
    EXPECT_EQ(pageVue(), depart);
}

TEST_F(DirectoryTest, ABorderLeavesTheBareStripAndClicksOffTheStripDoNothing)
{
    clic({300, 12});
    const QImage pageM = pageVue();
    // These lie on the strip's bottom and top borders, on its right end at 24 * 26 = 624, and
    // below it. None may change the page.
    for (QPoint p : {QPoint(12, 24), QPoint(12, 30), QPoint(300, 0), QPoint(624, 12), QPoint(300, 200)})
        clic(p);
    droit({36, 12});
    EXPECT_EQ(pageVue(), pageM);
    // x = 24 is the line between A and B. Unlike the outer borders it does have an effect: the red
    // box and the entries go.
    clic({24, 12});
    EXPECT_TRUE(boitesRouges().isEmpty());
    EXPECT_FALSE(texteSousLaBande());
    EXPECT_TRUE(testsupport::hasColour(pageVue(), QRect(0, 0, 624, 25), kRouge));
}

} // namespace
