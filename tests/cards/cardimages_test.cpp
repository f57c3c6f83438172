// The card images at play: presses on the cards of tricks N°52 (the chosen card and the
// magician's coded sentence), N°124 (the prepared reveal) and N°74 (the cards taken away),
// made with real mouse events at points of the page, as a person clicks.
#include "cardwindow.h"
#include "cards/tours/tour124.h"
#include "cards/tours/tour52.h"
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <set>

namespace cardtests {
namespace {

using cards::CardLayout;
using cards::CardPlace;
using cards::deckRows124;
using cards::deckRows52;

const QString boitespectateur = QStringLiteral("Instructions pour le spectateur");
const QString boitemagicien = QStringLiteral("Instructions pour le magicien");

struct Textes {
    QString carte;
    QString spectateur;
    QString magicien;
};

// N°52's two texts of every card, built from the code the magician learns: the verb tells
// the suit, the adjective the rank; the ten of clubs alone is worded otherwise.
std::vector<Textes> textesAttendus52()
{
    const char* const rangs[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "a", "j", "q", "k"};
    const char* const noms[13] = {"le 2", "le 3", "le 4", "le 5", "le 6", "le 7", "le 8",
                                  "le 9", "le 10", "l'AS", "le VALET", "la DAME", "le ROI"};
    const char* const adjectifs[13] = {"brillant", "étonnant", "extraordinaire", "incroyable", "fantastique",
                                       "magique", "magnifique", "merveilleux", "phénoménal", "admirable",
                                       "renversant", "surprenant", "stupéfiant"};
    const struct {
        const char* lettre;
        const char* mot;
        const char* verbe;
    } couleurs[4] = {{"c", "TREFLE", "trouver"}, {"d", "CARREAU", "deviner"}, {"h", "COEUR", "donner"}, {"s", "PIQUE", "dire"}};
    std::vector<Textes> textes;
    for (int rang = 0; rang < 13; ++rang)
        for (const auto& couleur : couleurs) {
            const QString carte = QStringLiteral("card%1%2").arg(QString::fromUtf8(rangs[rang]), QString::fromUtf8(couleur.lettre));
            const QString spectateur = QStringLiteral("Vous avez choisi %1 de %2.")
                                           .arg(QString::fromUtf8(noms[rang]), QString::fromUtf8(couleur.mot));
            const QString magicien = carte == QLatin1String("card10c")
                ? QStringLiteral("Au travail, veuillez trouver cette carte grâce à votre phénoménal pouvoir.")
                : QStringLiteral("Au travail, veuillez %1 le nom de la carte grâce à votre %2 pouvoir.")
                      .arg(QString::fromUtf8(couleur.verbe), QString::fromUtf8(adjectifs[rang]));
            textes.push_back({carte, spectateur, magicien});
        }
    return textes;
}

// N°124's faces, by the step at which they come up.
const int ordreAttendu124[52] = {
    217, 268, 240, 243, 261, 222, 252, 255, 229, 246, 260, 236, 225,
    218, 266, 239, 244, 262, 224, 251, 254, 231, 248, 259, 233, 226,
    220, 267, 237, 242, 264, 223, 249, 253, 232, 247, 257, 234, 228,
    219, 265, 238, 241, 263, 227, 235, 221, 250, 256, 230, 245, 258,
};

const CardPlace& placeOf(const CardLayout& layout, const QString& carte)
{
    auto trouvee = std::find_if(layout.begin(), layout.end(),
                                [&](const CardPlace& place) { return carte == QLatin1String(place.card); });
    EXPECT_NE(trouvee, layout.end()) << carte.toStdString();
    return *trouvee;
}

class CardImagesTest : public CardWindowTest {
protected:
    testsupport::ScriptedDialogs& boites() { return services.dialogs; }

    // What lies under the pointer at this point of the page: the image in front, or the page.
    QWidget* sousLePointeur(QPoint point) const
    {
        QWidget* cible = fenetre->page->childAt(point);
        return cible ? cible : fenetre->page;
    }
    void presser(QPoint point, Qt::MouseButton bouton = Qt::LeftButton)
    {
        QWidget* cible = sousLePointeur(point);
        QTest::mouseClick(cible, bouton, {}, cible->mapFrom(fenetre->page, point));
    }
    void doubleCliquer(QPoint point)
    {
        QWidget* cible = sousLePointeur(point);
        const QPoint local = cible->mapFrom(fenetre->page, point);
        QTest::mousePress(cible, Qt::LeftButton, {}, local);
        QTest::mouseRelease(cible, Qt::LeftButton, {}, local);
        QTest::mouseDClick(cible, Qt::LeftButton, {}, local);
        QTest::mouseRelease(cible, Qt::LeftButton, {}, local);
    }

    void demarrer52()
    {
        boites().answerMsgBox(platform::AnswerOk);
        boites().answerMsgBox(platform::AnswerOk);
        demarrer(52);
        ASSERT_EQ(boites().pendingAnswers(), 0);
        boites().clear();
    }
    // A point of the card's own strip in N°52's rows, where it lies in front.
    QPoint point52(const QString& carte)
    {
        const CardPlace& place = placeOf(deckRows52(), carte);
        const QPoint point(place.left + 4, place.top + 48);
        EXPECT_EQ(sousLePointeur(point), this->carte(carte)) << carte.toStdString();
        return point;
    }
    // Upper left corner of a card in N°124's rows: neither its right neighbour nor the
    // row below covers it.
    QPoint point124(const QString& carte)
    {
        const CardPlace& place = placeOf(deckRows124(), carte);
        const QPoint point(place.left + 10, place.top + 10);
        EXPECT_EQ(sousLePointeur(point), this->carte(carte)) << carte.toStdString();
        return point;
    }

    struct EtatCarte {
        int bitmap;
        bool visible;
        bool active;
        QPoint place;
        bool operator==(const EtatCarte&) const = default;
    };
    std::vector<EtatCarte> etatDesCartes() const
    {
        std::vector<EtatCarte> etat;
        for (platform::ImageControl* image : fenetre->cards52())
            etat.push_back({image->bitmapNumber(), image->isVisible(), image->isEnabled(), image->pos()});
        return etat;
    }

    void attendreBoite(const QString& texte, int style, const QString& titre)
    {
        boites().answerMsgBox(platform::AnswerOk, [this, texte, style, titre] {
            const testsupport::DialogCall& boite = boites().lastCall();
            EXPECT_EQ(boite.prompt, texte);
            EXPECT_EQ(boite.style, style);
            EXPECT_EQ(boite.title, titre);
        });
    }
};

// --- N°52 ------------------------------------------------------------------------------

TEST(CardTexts52, TheCodeReadsAsTheMagicianLearnsIt)
{
    // The rule the expectations are built from, held against cards written out in full.
    const std::vector<Textes> textes = textesAttendus52();
    auto de = [&](const char* carte) {
        return *std::find_if(textes.begin(), textes.end(), [&](const Textes& t) { return t.carte == QLatin1String(carte); });
    };
    EXPECT_EQ(de("card8c").spectateur, QStringLiteral("Vous avez choisi le 8 de TREFLE."));
    EXPECT_EQ(de("card8c").magicien,
              QStringLiteral("Au travail, veuillez trouver le nom de la carte grâce à votre magnifique pouvoir."));
    EXPECT_EQ(de("cardqh").spectateur, QStringLiteral("Vous avez choisi la DAME de COEUR."));
    EXPECT_EQ(de("cardqh").magicien,
              QStringLiteral("Au travail, veuillez donner le nom de la carte grâce à votre surprenant pouvoir."));
    EXPECT_EQ(de("cardad").spectateur, QStringLiteral("Vous avez choisi l'AS de CARREAU."));
    EXPECT_EQ(de("cardad").magicien,
              QStringLiteral("Au travail, veuillez deviner le nom de la carte grâce à votre admirable pouvoir."));
    EXPECT_EQ(de("cardks").magicien,
              QStringLiteral("Au travail, veuillez dire le nom de la carte grâce à votre stupéfiant pouvoir."));
    // Four verbs and thirteen adjectives: every sentence names one card.
    std::set<QString> phrases;
    for (const Textes& t : textes)
        phrases.insert(t.magicien);
    EXPECT_EQ(phrases.size(), 52u);
}

TEST_F(CardImagesTest, Trick52NamesEveryCardThenGivesItsSentenceThenRepeatsIt)
{
    const std::vector<Textes> textes = textesAttendus52();
    for (std::size_t i = 0; i < textes.size(); ++i) {
        SCOPED_TRACE(textes[i].carte.toStdString());
        // Every round starts the trick anew after the previous round's choice.
        demarrer52();
        const std::vector<EtatCarte> avant = etatDesCartes();

        attendreBoite(textes[i].spectateur, 64, boitespectateur);
        attendreBoite(textes[i].magicien, 32, boitemagicien);
        presser(point52(textes[i].carte));
        EXPECT_EQ(boites().calls().size(), 2u);
        EXPECT_EQ(fenetre->compteur1, textes[i].magicien);
        EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("1"));

        // Another card, then the chosen one: the chosen card's sentence, nothing else.
        const QString autre = textes[(i + 17) % textes.size()].carte;
        for (const QString& carte : {autre, textes[i].carte}) {
            boites().clear();
            attendreBoite(textes[i].magicien, 64, boitemagicien);
            presser(point52(carte));
            EXPECT_EQ(boites().calls().size(), 1u) << carte.toStdString();
        }
        EXPECT_EQ(fenetre->compteur1, textes[i].magicien);
        EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("1"));
        // The cards themselves stay as the start laid them.
        EXPECT_TRUE(etatDesCartes() == avant);
        boites().expectScriptUsed();
        boites().clear();
    }
}

// The trick gives a double click no meaning: its second press is a press on the chosen
// card, which names the card once and then gives its sentence again.
TEST_F(CardImagesTest, Trick52DoubleClickNamesTheCardOnceThenRepeatsItsSentence)
{
    demarrer52();
    const QString phrase = QStringLiteral("Au travail, veuillez donner le nom de la carte grâce à votre magique pouvoir.");
    attendreBoite(QStringLiteral("Vous avez choisi le 7 de COEUR."), 64, boitespectateur);
    attendreBoite(phrase, 32, boitemagicien);
    attendreBoite(phrase, 64, boitemagicien);
    doubleCliquer(point52(QStringLiteral("card7h")));
    EXPECT_EQ(boites().calls().size(), 3u);
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("1"));
    EXPECT_EQ(fenetre->compteur1, phrase);
    boites().expectScriptUsed();
}

TEST_F(CardImagesTest, Trick52SpectatorClosingTheBoxChoosesNothing)
{
    demarrer52();
    // Closing the box answers Cancel: no sentence for the magician, the next press names again.
    boites().answerMsgBox(platform::AnswerCancel);
    presser(point52(QStringLiteral("cardjs")));
    EXPECT_EQ(boites().prompts(), QStringList{QStringLiteral("Vous avez choisi le VALET de PIQUE.")});
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0"));
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("0"));

    boites().clear();
    attendreBoite(QStringLiteral("Vous avez choisi le 10 de TREFLE."), 64, boitespectateur);
    attendreBoite(QStringLiteral("Au travail, veuillez trouver cette carte grâce à votre phénoménal pouvoir."), 32,
                  boitemagicien);
    presser(point52(QStringLiteral("card10c")));
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("1"));
}

// Presses that the trick-52 block must let pass: the card shown, the trick running.
struct PresseSansEffet {
    const char* cas;
    Qt::MouseButton bouton;
    const char* titrefenetre;   // nullptr: the trick screen's
    const char* titrepage;
};
const PresseSansEffet pressesSansEffet52[] = {
    {"right button", Qt::RightButton, nullptr, ""},
    {"middle button", Qt::MiddleButton, nullptr, ""},
    {"a secret page's caption", Qt::LeftButton, "Tour N° 52 : Le pouvoir de la pensée (secret, page 1/5)", ""},
    {"a text page under the trick's caption", Qt::LeftButton, nullptr, "BIBLIOGRAPHIE :"},
};

TEST_F(CardImagesTest, Trick52IgnoresOtherButtonsAndOtherScreens)
{
    for (const PresseSansEffet& cas : pressesSansEffet52) {
        SCOPED_TRACE(cas.cas);
        demarrer52();
        if (cas.titrefenetre)
            fenetre->setTitrefenetre(QString::fromUtf8(cas.titrefenetre));
        fenetre->titrepage = QString::fromUtf8(cas.titrepage);
        presser(point52(QStringLiteral("card8c")), cas.bouton);
        EXPECT_TRUE(boites().calls().empty());
        EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0"));
    }
}

// --- N°124 -----------------------------------------------------------------------------

TEST_F(CardImagesTest, Trick124RevealsTheFixedOrderWhicheverCardsArePressed)
{
    std::set<int> faces(std::begin(ordreAttendu124), std::end(ordreAttendu124));
    ASSERT_EQ(faces.size(), 52u);

    for (unsigned graine : {1u, 2u, 3u}) {
        SCOPED_TRACE(graine);
        demarrer(124);
        std::vector<QString> ordre;
        for (const CardPlace& place : deckRows124())
            ordre.push_back(QString::fromLatin1(place.card));
        std::shuffle(ordre.begin(), ordre.end(), std::mt19937(graine));

        for (int k = 0; k < 52; ++k) {
            platform::ImageControl* image = carte(ordre[k]);
            ASSERT_EQ(image->bitmapNumber(), 279) << "face down before its press";
            presser(point124(ordre[k]));
            EXPECT_EQ(image->bitmapNumber(), ordreAttendu124[k]) << ordre[k].toStdString() << " press " << k + 1;
            EXPECT_TRUE(image->isVisible());
            EXPECT_FALSE(image->isEnabled());
            EXPECT_EQ(fenetre->compteurdejeu, QString::number(k + 1));
        }
        // All turned: a further press reaches no card.
        const std::vector<EtatCarte> fin = etatDesCartes();
        presser(point124(QStringLiteral("cardjd")));
        EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("52"));
        EXPECT_TRUE(etatDesCartes() == fin);
    }
    EXPECT_TRUE(boites().calls().empty());
}

TEST_F(CardImagesTest, Trick124TurnedCardPassesThePressToThePageNotTheCardBeneath)
{
    demarrer(124);
    // The ace of diamonds (row 2) covers the lower part of the ace of clubs (row 1).
    const QPoint surLesDeux(30, 90);
    ASSERT_EQ(sousLePointeur(surLesDeux), carte(QStringLiteral("cardad")));
    presser(surLesDeux);
    EXPECT_EQ(carte(QStringLiteral("cardad"))->bitmapNumber(), 217);

    presser(surLesDeux);
    presser(surLesDeux, Qt::RightButton);
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("1"));
    EXPECT_EQ(carte(QStringLiteral("cardac"))->bitmapNumber(), 279);
    EXPECT_TRUE(carte(QStringLiteral("cardac"))->isEnabled());
    EXPECT_EQ(carte(QStringLiteral("cardad"))->bitmapNumber(), 217);
}

TEST_F(CardImagesTest, Trick124OnlyTheLeftButtonRevealsAndARestartBeginsAgain)
{
    demarrer(124);
    presser(point124(QStringLiteral("cardks")), Qt::RightButton);
    presser(point124(QStringLiteral("cardks")), Qt::MiddleButton);
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0"));
    EXPECT_EQ(carte(QStringLiteral("cardks"))->bitmapNumber(), 279);

    presser(point124(QStringLiteral("cardks")));
    presser(point124(QStringLiteral("card2c")));
    EXPECT_EQ(carte(QStringLiteral("cardks"))->bitmapNumber(), 217);
    EXPECT_EQ(carte(QStringLiteral("card2c"))->bitmapNumber(), 268);

    demarrer(124);
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0"));
    for (platform::ImageControl* image : fenetre->cards52()) {
        EXPECT_TRUE(image->isEnabled()) << image->objectName().toStdString();
        EXPECT_EQ(image->bitmapNumber(), 279) << image->objectName().toStdString();
    }
    presser(point124(QStringLiteral("card2c")));
    EXPECT_EQ(carte(QStringLiteral("card2c"))->bitmapNumber(), 217);

    // On the trick's second secret page, whose caption differs, a card shown takes no part.
    fenetre->setTitrefenetre(QStringLiteral("Tour N° 124 : Apothéose magique (secret, page 2/2)"));
    presser(point124(QStringLiteral("cardqh")));
    EXPECT_EQ(carte(QStringLiteral("cardqh"))->bitmapNumber(), 279);
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("1"));
}

// --- N°74 ------------------------------------------------------------------------------

TEST_F(CardImagesTest, Trick74TakesAwayTheTopmostCardAtThePointEachTime)
{
    demarrer(74);
    // x = 220 lies in the four spades laid first; each press takes the one in front.
    const QPoint point(220, 60);
    const QStringList attendues = {QStringLiteral("card4s"), QStringLiteral("card3s"), QStringLiteral("card2s"),
                                   QStringLiteral("cardas")};
    for (const QString& nom : attendues) {
        ASSERT_EQ(sousLePointeur(point), carte(nom));
        presser(point);
        EXPECT_FALSE(carte(nom)->isVisible()) << nom.toStdString();
    }
    EXPECT_EQ(sousLePointeur(point), fenetre->page);
    presser(point);
    EXPECT_EQ(cartesVisibles().size(), 22);
    EXPECT_TRUE(boites().calls().empty());
}

TEST_F(CardImagesTest, Trick74TakesCardsAwayInEveryPartButNotUnderAnotherState)
{
    demarrer(74);
    // The bottom row's king lies in front of its whole row.
    const QPoint roiDeTrefle(430, 220);
    ASSERT_EQ(sousLePointeur(roiDeTrefle), carte(QStringLiteral("cardkc")));

    cards::cartesVariables().etattour = QStringLiteral("instruction 1");
    presser(roiDeTrefle);
    EXPECT_TRUE(carte(QStringLiteral("cardkc"))->isVisible());
    cards::cartesVariables().etattour.clear();

    fenetre->titrepage = QStringLiteral("SECRET :");
    presser(roiDeTrefle);
    EXPECT_TRUE(carte(QStringLiteral("cardkc"))->isVisible());
    fenetre->titrepage.clear();

    presser(roiDeTrefle, Qt::RightButton);
    EXPECT_TRUE(carte(QStringLiteral("cardkc"))->isVisible());

    fenetre->setTitrefenetre(QStringLiteral("Tour N° 74 : Elimination parfaite (6/6)"));
    presser(roiDeTrefle);
    EXPECT_FALSE(carte(QStringLiteral("cardkc"))->isVisible());
}

// --- Cards of no running trick ---------------------------------------------------------

TEST_F(CardImagesTest, ACardOutsideTheRunningTricksLayoutDoesNothing)
{
    const QPoint ailleurs(540, 300);
    auto montrer = [&](const QString& nom) {
        platform::ImageControl* image = carte(nom);
        image->move(ailleurs - QPoint(10, 10));
        image->show();
        image->bringToFront();
        EXPECT_EQ(sousLePointeur(ailleurs), image);
        return image;
    };

    // No trick yet.
    platform::ImageControl* dame = montrer(QStringLiteral("cardqh"));
    presser(ailleurs);
    EXPECT_TRUE(dame->isVisible());

    // N°74 lays out no heart.
    demarrer(74);
    dame = montrer(QStringLiteral("cardqh"));
    presser(ailleurs);
    EXPECT_TRUE(dame->isVisible());
    EXPECT_EQ(dame->bitmapNumber(), 263);
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0"));
    EXPECT_TRUE(boites().calls().empty());
}

} // namespace
} // namespace cardtests
