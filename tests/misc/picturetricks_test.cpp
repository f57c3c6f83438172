// The tricks played on pictures: N°1's prediction, N°56's letter tiles and recorded
// instructions, N°97's banknotes, N°131's hats and N°134's photograph.
#include "miscwindow.h"
#include "platform/bitmaps.h"
#include "support/magnetopanel.h"
#include "support/pixels.h"
#include <QTest>
#include <algorithm>
#include <set>

namespace misctests {
namespace {

const QString sonClic = QStringLiteral("sound\\click.wav");
const QString sonRingin = QStringLiteral("sound\\ringin.wav");

class Images : public MiscWindowTest {
protected:
    platform::ImageControl* image(const char* nom) const { return fenetre->card(QString::fromLatin1(nom)); }
    void cliquer(const char* nom, Qt::MouseButton bouton = Qt::LeftButton)
    {
        testsupport::clickOver(fenetre, image(nom), bouton);
    }
    void doubleCliquer(const char* nom)
    {
        QTest::mouseDClick(fenetre->windowHandle(), Qt::LeftButton, {}, testsupport::pointOver(fenetre, image(nom)));
    }
    QPoint surPage(const QWidget* controle) const
    {
        const QPoint origine = controle->parentWidget() == fenetre->page ? QPoint() : fenetre->page->pos();
        return controle->pos() - origine;
    }
    bool montre(const platform::Surface& boite, int bitmap) const
    {
        return boite.isVisible() && boite.picture() == platform::bitmap(bitmap).convertToFormat(QImage::Format_ARGB32);
    }
    QStringList sons() { return services.sounds->takeNew(); }
};

// --- N°1 -------------------------------------------------------------------------------

TEST_F(Images, N1AClickOnThePanelShowsThePredictionOverThePage)
{
    services.writeProgramFile(QStringLiteral("parametres/tour001.rtf"),
                              QByteArrayLiteral("{\\rtf1\\ansi Vous avez choisi le roi de c\\'9cur.}"));
    demarrer(1);
    ASSERT_TRUE(montre(*fenetre->imagepage, 101));
    EXPECT_EQ(surPage(fenetre->imagepage), QPoint(317, 49));

    testsupport::clickOver(fenetre, fenetre->imagepage);
    EXPECT_FALSE(fenetre->imagepage->isVisible());
    ASSERT_TRUE(fenetre->RichTextBox1->isVisible());
    EXPECT_EQ(fenetre->RichTextBox1->geometry(), QRect(fenetre->page->mapTo(fenetre->RichTextBox1->parentWidget(), QPoint()),
                                                       QSize(626, 430)));
    EXPECT_EQ(fenetre->RichTextBox1->toPlainText(), QStringLiteral("Vous avez choisi le roi de cœur."));
    EXPECT_TRUE(services.dialogs.calls().empty());

    // A restart hides the document and brings the panel back; the file is read anew.
    services.writeProgramFile(QStringLiteral("parametres/tour001.rtf"), QByteArrayLiteral("{\\rtf1 Le sept de pique.}"));
    demarrer(1);
    EXPECT_FALSE(fenetre->RichTextBox1->isVisible());
    testsupport::clickOver(fenetre, fenetre->imagepage);
    EXPECT_EQ(fenetre->RichTextBox1->toPlainText(), QStringLiteral("Le sept de pique."));
}

TEST_F(Images, N1TheMagiciansOwnPredictionComesBeforeTheProgramsOne)
{
    services.writeProgramFile(QStringLiteral("parametres/tour001.rtf"), QByteArrayLiteral("{\\rtf1 Le sept de pique.}"));
    services.writeUserFile(QStringLiteral("parametres/tour001.rtf"), QByteArrayLiteral("{\\rtf1 La dame de tr\\'e8fle.}"));
    demarrer(1);
    testsupport::clickOver(fenetre, fenetre->imagepage);
    EXPECT_EQ(fenetre->RichTextBox1->toPlainText(), QStringLiteral("La dame de trèfle."));
}

TEST_F(Images, N1WithoutItsFileNamesItAndKeepsThePanel)
{
    demarrer(1);
    services.dialogs.answerMsgBox(platform::AnswerOk);
    testsupport::clickOver(fenetre, fenetre->imagepage);
    ASSERT_EQ(services.dialogs.calls().size(), 1u);
    // Named where the magician writes it.
    EXPECT_EQ(services.dialogs.lastCall().prompt,
              QStringLiteral("Le fichier \"%1/parametres/tour001.rtf\" est absent ou illisible.").arg(services.userFolder()));
    EXPECT_EQ(services.dialogs.lastCall().style, 64);
    EXPECT_TRUE(montre(*fenetre->imagepage, 101));
    EXPECT_FALSE(fenetre->RichTextBox1->isVisible());

    // Not a document either: the same.
    services.writeProgramFile(QStringLiteral("parametres/tour001.rtf"), QByteArray("\x00\x01\x02\xff\xfe\x00", 6));
    services.dialogs.answerMsgBox(platform::AnswerOk);
    testsupport::clickOver(fenetre, fenetre->imagepage);
    EXPECT_EQ(services.dialogs.calls().size(), 2u);
    EXPECT_TRUE(montre(*fenetre->imagepage, 101));
}

TEST_F(Images, N1OnItsSecretPageTheMagicianTakesThePanelsPlace)
{
    demarrer(1);
    menu(QStringLiteral("SECRETPAGE1"));
    ASSERT_EQ(legende(), QStringLiteral("Tour N° 1 : Prédiction (secret, page 1/1)"));
    // The page shows the panel beside its text.
    if (!fenetre->imagepage->isVisible()) {
        fenetre->imagepage->setBitmap(101);
        fenetre->imagepage->move(fenetre->page->mapTo(fenetre->imagepage->parentWidget(), QPoint(320, 170)));
        fenetre->imagepage->show();
        fenetre->imagepage->raise();
    }
    testsupport::clickOver(fenetre, fenetre->imagepage);
    EXPECT_TRUE(montre(*fenetre->imagepage, 170));
    EXPECT_EQ(surPage(fenetre->imagepage), QPoint(405, 49));
    EXPECT_EQ(fenetre->imagepage->size(), QSize(83, 105));
    EXPECT_FALSE(fenetre->RichTextBox1->isVisible());
    EXPECT_TRUE(services.dialogs.calls().empty()) << "no file is read there";
}

// --- N°56 ------------------------------------------------------------------------------

struct Tuile {
    const char* image;
    QPoint coin;
};
const Tuile tuiles[] = {{"cardjs", {20, 20}},   {"cardkh", {111, 20}},  {"cardqd", {202, 20}},
                        {"cardqh", {20, 136}},  {"cardjd", {111, 136}}, {"cardkc", {202, 136}},
                        {"cardks", {20, 252}},  {"cardqs", {111, 252}}, {"cardjh", {202, 252}}};

using L = testsupport::LignePanneau;

class Loterie : public Images {
protected:
    void appuyer() { testsupport::clickOver(fenetre, fenetre->boutonson1); }
    ::testing::AssertionResult panneau(double taille, const std::vector<L>& lignes) const
    {
        return testsupport::montrePanneau(*fenetre->imagepage, 372, Qt::black, taille, lignes);
    }
    // Every text the parchment shows is bold, as all text on the picture box.
    ::testing::AssertionResult parcheminEnGras() const
    {
        const auto& textes = fenetre->imagepage->printed();
        if (textes.empty())
            return ::testing::AssertionFailure() << "nothing printed";
        for (const auto& t : textes)
            if (!t.bold)
                return ::testing::AssertionFailure() << '"' << t.text.toStdString() << "\" is not bold";
        return ::testing::AssertionSuccess();
    }
    int tuilesEncadrees() const
    {
        int n = 0;
        for (const Tuile& t : tuiles)
            n += testsupport::hasColour(fenetre->page->snapshot(), QRect(t.coin - QPoint(7, 7), QSize(4, 110)),
                                        QColor(255, 255, 0));
        return n;
    }
};

TEST_F(Loterie, StartLaysTheNineTilesTheParchmentAndTheButton)
{
    demarrer(56);
    for (std::size_t k = 0; k < 9; ++k) {
        platform::ImageControl* tuile = image(tuiles[k].image);
        EXPECT_TRUE(tuile->isVisible()) << tuiles[k].image;
        EXPECT_EQ(tuile->bitmapNumber(), 354 + 2 * int(k)) << tuiles[k].image;
        EXPECT_EQ(tuile->geometry(), QRect(tuiles[k].coin, QSize(71, 96))) << tuiles[k].image;
    }
    EXPECT_EQ(surPage(fenetre->imagepage), QPoint(325, 10));
    EXPECT_TRUE(panneau(16, {{0, ""}, {0, ""}, {0, ""}, {5, "CLIQUEZ SUR "}, {5, "L'ICÔNE MAGNETO"},
                             {5, "POUR CONNAÎTRE"}, {5, "  LA SUITE"}}));
    EXPECT_TRUE(parcheminEnGras());
    EXPECT_TRUE(fenetre->boutonson1->isVisible());
    EXPECT_TRUE(fenetre->boutonson1->isEnabled());
    EXPECT_EQ(fenetre->boutonson1->pos(), QPoint(149, 388));
    EXPECT_EQ(fenetre->boutonson1->bitmapNumber(), 118);
}

TEST_F(Loterie, RecordedInstructionsInOrderWithTheirVoicesUntilTileFiveIsLeft)
{
    demarrer(56);
    sons();
    appuyer();   // no tile yet: the rules
    EXPECT_EQ(sons(), QStringList{QStringLiteral("sound\\A56IS00.wav")});
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0"));
    EXPECT_TRUE(panneau(10, testsupport::reglesMagneto()));
    EXPECT_TRUE(parcheminEnGras());

    cliquer("cardjd");   // E, the centre: an odd place
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("I"));
    EXPECT_EQ(tuilesEncadrees(), 1);
    EXPECT_EQ(sons(), QStringList{sonClic});
    appuyer();
    EXPECT_EQ(sons(), (QStringList{QStringLiteral("sound\\A56IS00.wav"), QStringLiteral("sound\\A56ISI0.wav")}));
    EXPECT_TRUE(panneau(14, testsupport::instructionMagneto("Déplacez-vous une fois... ", "Eliminez la carte N° 9.")));

    // The spectator follows: eliminations by right presses (tiles C, I, B, G, F, H, A, E).
    const char* elimines[] = {"cardqd", "cardjh", "cardkh", "cardks", "cardkc", "cardqs", "cardjs", "cardjd"};
    cliquer(elimines[0], Qt::RightButton);
    const char* suites[][2] = {{"Déplacez-vous 4 fois...", "Eliminez la carte N° 1"},
                               {"Déplacez-vous 5 fois...", "Eliminez la carte N° 7"},
                               {"Déplacez-vous 3 fois...", "Eliminez la carte N° 6 "},
                               {"Déplacez-vous 1 fois...", "Eliminez la carte N° 4"},
                               {"Déplacez-vous 2 fois...", "Eliminez la carte N° 2 "},
                               {"Déplacez-vous 5 fois...", "Eliminez la carte N° 8"},
                               {"Déplacez-vous 2 fois...", "Eliminez la carte N° 3 "}};
    for (int i = 0; i < 7; ++i) {
        sons();
        appuyer();
        EXPECT_EQ(sons(), QStringList{QStringLiteral("sound\\A56IS0%1.wav").arg(i + 1)});
        EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0%1").arg(i + 2));
        EXPECT_TRUE(panneau(14, testsupport::instructionMagneto(suites[i][0], suites[i][1]))) << "instruction " << i + 1;
        cliquer(elimines[i + 1], Qt::RightButton);
    }
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("I")) << "frozen since the first instruction";
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(image(tuiles[k].image)->bitmapNumber(), k == 3 ? 360 : 355 + 2 * k) << "only D stays sharp";

    for (int encore = 0; encore < 2; ++encore) {
        sons();
        appuyer();
        EXPECT_EQ(sons(), QStringList{QStringLiteral("sound\\A56IS08.wav")});
        EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("08"));
        EXPECT_TRUE(panneau(14, testsupport::conclusionMagneto("la carte N° 5.")));
        EXPECT_TRUE(parcheminEnGras());
    }
}

// The method behind the instructions shown above: from any tile, moving only up, down, left
// or right onto tiles still in play, the spectator never stands on the tile named, and the
// tile numbered 5 (D) is the one left.
TEST(LoterieMethode, EveryWalkOfEveryStartAvoidsTheNamedTilesAndEndsOnTileFive)
{
    // Numbers on the backs of tiles A to I.
    const int numeros[9] = {8, 7, 9, 5, 3, 4, 6, 2, 1};
    auto tuileNumero = [&numeros](int n) { return int(std::find(numeros, numeros + 9, n) - numeros); };
    // Moves then the number eliminated: 4/1, 5/7, 3/6, 1/4, 2/2, 5/8, 2/3 (shown above).
    const int etapes[7][2] = {{4, 1}, {5, 7}, {3, 6}, {1, 4}, {2, 2}, {5, 8}, {2, 3}};
    for (int depart = 0; depart < 9; ++depart) {
        SCOPED_TRACE(depart);
        std::set<int> elimines;
        std::set<int> places = {depart};
        auto deplacer = [&places, &elimines] {
            std::set<int> suivantes;
            for (int p : places)
                for (int v : {p - 3, p + 3, p % 3 ? p - 1 : -1, p % 3 < 2 ? p + 1 : -1})
                    if (v >= 0 && v < 9 && !elimines.count(v))
                        suivantes.insert(v);
            places = suivantes;
        };
        // An odd start moves once before the first elimination; an even one stays.
        if ((depart / 3 + depart % 3) % 2 == 0)
            deplacer();
        EXPECT_FALSE(places.count(tuileNumero(9)));
        elimines.insert(tuileNumero(9));
        for (const auto& etape : etapes) {
            for (int fois = 0; fois < etape[0]; ++fois)
                deplacer();
            ASSERT_FALSE(places.empty()) << "the spectator can always move";
            EXPECT_FALSE(places.count(tuileNumero(etape[1]))) << "N° " << etape[1];
            elimines.insert(tuileNumero(etape[1]));
        }
        EXPECT_EQ(places, std::set<int>{3});
        EXPECT_EQ(elimines.size(), 8u);
        EXPECT_FALSE(elimines.count(3));
    }
}

TEST_F(Loterie, EvenStartAndTheLastTileClickedCounts)
{
    demarrer(56);
    cliquer("cardjd");
    cliquer("cardkh");   // B, the middle of a side: even
    sons();
    appuyer();
    EXPECT_EQ(sons(), (QStringList{QStringLiteral("sound\\A56IS00.wav"), QStringLiteral("sound\\A56ISP0.wav")}));
    EXPECT_TRUE(panneau(14, testsupport::instructionMagneto("Vous avez bien commencé.", "Eliminez la carte N° 9.", true)));
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("01"));
}

TEST_F(Loterie, TilesBlurComeBackAndRestartPutsAllBack)
{
    demarrer(56);
    cliquer("cardqd", Qt::RightButton);
    EXPECT_EQ(image("cardqd")->bitmapNumber(), 359);
    cliquer("cardqd");   // a blurred tile is framed, still blurred
    EXPECT_EQ(image("cardqd")->bitmapNumber(), 359);
    EXPECT_EQ(tuilesEncadrees(), 1);
    doubleCliquer("cardqd");
    EXPECT_EQ(image("cardqd")->bitmapNumber(), 358);
    EXPECT_EQ(tuilesEncadrees(), 0);

    cliquer("cardks", Qt::RightButton);
    cliquer("cardjs");
    appuyer();
    ASSERT_EQ(fenetre->compteurdejeu, QStringLiteral("01"));
    demarrer(56);
    EXPECT_EQ(image("cardks")->bitmapNumber(), 366);
    EXPECT_EQ(tuilesEncadrees(), 0);
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0"));
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("0"));
}

TEST_F(Loterie, WithTheSoundOffTheButtonIsHiddenAndTheTilesStillReactSilently)
{
    menu(QStringLiteral("OPTIONSSONOFF"));
    demarrer(56);
    EXPECT_FALSE(fenetre->boutonson1->isVisible());
    EXPECT_FALSE(fenetre->boutonson1->isEnabled());
    EXPECT_TRUE(panneau(16, {{0, ""}, {0, ""}, {0, ""}, {5, "CLIQUEZ SUR "}, {5, "L'ICÔNE MAGNETO"},
                             {5, "POUR CONNAÎTRE"}, {5, "  LA SUITE"}}));
    sons();
    cliquer("cardjs", Qt::RightButton);
    EXPECT_EQ(image("cardjs")->bitmapNumber(), 355);
    EXPECT_TRUE(sons().isEmpty());

    // Switched off after the start: the button stays, a press does nothing.
    menu(QStringLiteral("OPTIONSSONON"));
    demarrer(56);
    menu(QStringLiteral("OPTIONSSONOFF"));
    ASSERT_TRUE(fenetre->boutonson1->isVisible());
    const QImage avant = fenetre->imagepage->snapshot();
    sons();
    appuyer();
    EXPECT_EQ(fenetre->compteurdejeu, QStringLiteral("0"));
    EXPECT_TRUE(fenetre->imagepage->snapshot() == avant);
    EXPECT_TRUE(sons().isEmpty());
}

TEST_F(Loterie, TheTilesReactOnlyOnTheTrickScreen)
{
    demarrer(56);
    fenetre->titrepage = QStringLiteral("BIBLIOGRAPHIE :");
    cliquer("cardjs");
    cliquer("cardks", Qt::RightButton);
    fenetre->titrepage.clear();
    EXPECT_EQ(tuilesEncadrees(), 0);
    EXPECT_EQ(image("cardks")->bitmapNumber(), 366);
    EXPECT_EQ(fenetre->compteur1, QStringLiteral("0"));
}

TEST_F(Loterie, TheButtonLightsUnderThePointer)
{
    demarrer(56);
    testsupport::hoverOver(fenetre, fenetre->page);
    testsupport::hoverOver(fenetre, fenetre->boutonson1);
    EXPECT_EQ(fenetre->boutonson1->bitmapNumber(), 119);
    EXPECT_EQ(fenetre->LABELPANEL3DBOTTOM->text(), QStringLiteral("Magnéto"));
    testsupport::pressOver(fenetre, fenetre->boutonson1);
    testsupport::releaseOver(fenetre, fenetre->boutonson1);
    EXPECT_EQ(fenetre->boutonson1->bitmapNumber(), 118);
}

// --- N°97 ------------------------------------------------------------------------------

TEST_F(Images, N97FourNotesBesideTheLineAndAPressHidesOne)
{
    demarrer(97);
    struct Billet {
        const char* image;
        int bitmap;
        QRect place;
    };
    const Billet billets[] = {{"cardjd", 452, QRect(10, 75, 150, 79)}, {"cardjh", 453, QRect(10, 200, 150, 80)},
                              {"cardkc", 452, QRect(476, 75, 150, 79)}, {"cardkh", 453, QRect(476, 200, 150, 80)}};
    for (const Billet& b : billets) {
        EXPECT_TRUE(image(b.image)->isVisible()) << b.image;
        EXPECT_EQ(image(b.image)->bitmapNumber(), b.bitmap) << b.image;
        EXPECT_EQ(image(b.image)->geometry(), b.place) << b.image;
    }
    const QImage page = fenetre->page->snapshot();
    const QColor trait(120, 120, 155);
    EXPECT_EQ(page.pixelColor(313, 42), trait);
    EXPECT_EQ(page.pixelColor(313, 360), trait);
    EXPECT_EQ(page.pixelColor(312, 200), trait) << "three pixels wide";
    EXPECT_EQ(page.pixelColor(313, 380), QColor(Qt::white));

    cliquer("cardjh", Qt::RightButton);
    EXPECT_TRUE(image("cardjh")->isVisible()) << "the right button does nothing";
    for (const Billet& b : billets)
        cliquer(b.image);
    for (const Billet& b : billets)
        EXPECT_FALSE(image(b.image)->isVisible()) << b.image;
    demarrer(97);
    EXPECT_TRUE(image("cardkh")->isVisible()) << "a restart lays them out again";
}

// --- N°131 -----------------------------------------------------------------------------

TEST_F(Images, N131TheRabbitWhileHeldThenADotInTheChosenHat)
{
    demarrer(131);
    const char* chapeaux[] = {"cardqh", "cardqs", "cardqd"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(image(chapeaux[k])->geometry(), QRect(50 + 200 * k, 100, 141, 219));
        EXPECT_EQ(image(chapeaux[k])->bitmapNumber(), 112);
    }
    sons();
    testsupport::pressOver(fenetre, image("cardqs"));
    EXPECT_EQ(image("cardqs")->bitmapNumber(), 113);
    EXPECT_EQ(image("cardqh")->bitmapNumber(), 112);
    EXPECT_EQ(sons(), QStringList{sonRingin});
    testsupport::releaseOver(fenetre, image("cardqs"));
    EXPECT_EQ(image("cardqs")->bitmapNumber(), 114);
    EXPECT_EQ(image("cardqh")->bitmapNumber(), 112);
    EXPECT_EQ(image("cardqd")->bitmapNumber(), 112);

    cliquer("cardqd");   // the dot moves
    EXPECT_EQ(image("cardqd")->bitmapNumber(), 114);
    EXPECT_EQ(image("cardqs")->bitmapNumber(), 112);

    sons();
    cliquer("cardqh", Qt::RightButton);   // a dot without the rabbit, the other dot kept
    EXPECT_EQ(image("cardqh")->bitmapNumber(), 114);
    EXPECT_EQ(image("cardqd")->bitmapNumber(), 114);
    EXPECT_TRUE(sons().isEmpty());

    // The marked hat differs from the empty one by its two dark pixels only.
    const QImage vide = platform::bitmap(112), marque = platform::bitmap(114);
    int differences = 0;
    for (int y = 0; y < vide.height(); ++y)
        for (int x = 0; x < vide.width(); ++x)
            differences += vide.pixel(x, y) != marque.pixel(x, y);
    EXPECT_EQ(differences, 2);
}

// --- N°134 -----------------------------------------------------------------------------

TEST_F(Images, N134TheNegativeWhileHeldThenTheCueOfThePiece)
{
    demarrer(134);
    const char* pieces[] = {"cardjd", "cardkc", "cardqd", "cardjh", "cardkh", "cardqh", "cardjs", "cardks", "cardqs"};
    for (int k = 1; k <= 9; ++k) {
        platform::ImageControl* piece = image(pieces[k - 1]);
        EXPECT_EQ(piece->geometry(), QRect(80 + 136 * ((k - 1) % 3), 100 + 91 * ((k - 1) / 3), 135, 90)) << k;
        EXPECT_EQ(piece->bitmapNumber(), 511 + k);
    }
    EXPECT_EQ(fenetre->Imagebottom[9]->bitmapNumber(), 130);
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        platform::ImageControl* piece = image(pieces[k - 1]);
        sons();
        testsupport::pressOver(fenetre, piece);
        EXPECT_EQ(piece->bitmapNumber(), 520 + k);
        EXPECT_EQ(sons(), QStringList{sonRingin});
        testsupport::releaseOver(fenetre, piece);
        EXPECT_EQ(piece->bitmapNumber(), 511 + k);
        EXPECT_EQ(fenetre->Imagebottom[9]->bitmapNumber(), 499 + k);
    }
    // A right click shows no negative but still sets the cue.
    cliquer("cardkh", Qt::RightButton);
    EXPECT_EQ(image("cardkh")->bitmapNumber(), 516);
    EXPECT_EQ(fenetre->Imagebottom[9]->bitmapNumber(), 504);
    // A text page puts the plain cue back.
    menu(QStringLiteral("EFFETPAGE1"));
    EXPECT_EQ(fenetre->Imagebottom[9]->bitmapNumber(), 130);
}

TEST_F(Images, ThePicturesReactOnlyOnTheirTrickScreen)
{
    demarrer(134);
    fenetre->titrepage = QStringLiteral("BIBLIOGRAPHIE :");
    cliquer("cardkh");
    EXPECT_EQ(image("cardkh")->bitmapNumber(), 516);
    EXPECT_EQ(fenetre->Imagebottom[9]->bitmapNumber(), 130);
    fenetre->titrepage.clear();

    demarrer(131);
    fenetre->setTitrefenetre(QStringLiteral("Tour N° 131 : Le chapeau du lapin (secret, page 1/1)"));
    cliquer("cardqs");
    EXPECT_EQ(image("cardqs")->bitmapNumber(), 112);

    demarrer(97);
    fenetre->titrepage = QStringLiteral("BIBLIOGRAPHIE :");
    cliquer("cardjd");
    EXPECT_TRUE(image("cardjd")->isVisible());
    fenetre->titrepage.clear();
}

} // namespace
} // namespace misctests
