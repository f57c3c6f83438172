// The question screens played on the page: N°78's yes/no tree answered in the OUI and NON
// boxes, N°98's six lists behind their tabs, N°132's six question boxes and the card beside
// the page. Presses and moves go through the window at page points, as a person makes them.
#include "scenes_helpers.h"
#include "support/mouse.h"
#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <map>

namespace cardtests {
namespace {

const QString ring = QStringLiteral("sound\\ring02.wav");
const QColor gris(50, 50, 50);
const QColor grisPalette(128, 128, 128);
const QColor contour(20, 50, 200);
const QColor contourAllume(200, 50, 20);

class QuestionsTest : public CardWindowTest {
protected:
    QPoint dansFenetre(QPoint point) const { return fenetre->page->mapTo(fenetre, point); }
    void presser(QPoint point, Qt::MouseButton bouton = Qt::LeftButton)
    {
        ASSERT_EQ(fenetre->childAt(dansFenetre(point)), fenetre->page) << point.x() << "," << point.y() << " is on the page";
        presserPage(point, bouton);
    }
    void survoler(QPoint point)
    {
        QTest::mouseMove(fenetre->windowHandle(), dansFenetre(point));
        QApplication::processEvents();
    }
    int sonneries() { return harness.takeSounds(ring); }
    testsupport::ScriptedDialogs& boites() { return services.dialogs; }
};

// --- N°78 -------------------------------------------------------------------------------

const QPoint oui(145, 390);
const QPoint non(345, 390);

struct Noeud78 {
    const char* epeler;
    std::vector<const char*> lignes;
};

const std::vector<const char*> questionH = {
    "Votre carte est une carte HAUTE (roi, dame ou valet) ",
    "ou une carte BASSE ayant des POINTS (10, 9, 8, 7, etc).  ",
    "Si c'est une carte HAUTE cliquez sur OUI.",
    "Si c'est une carte BASSE cliquez sur NON.  ",
};
const std::vector<const char*> questionP = {
    "Votre carte est PAIRE ou IMPAIRE. ",
    "Si c'est une carte PAIRE cliquez sur OUI.",
    "Si c'est une carte IMPAIRE cliquez sur NON. ",
};
const std::vector<const char*> finales = {
    "Enlevez autant de cartes qu'il faut en épelant la valeur ",
    "de la carte (AS, deux, trois, quatre, cinq, six, sept, ",
    "huit, neuf, dix, valet, dame, roi.)",
    "Retournez la dernière carte épelée, c'est votre carte. ",
};

const std::map<QString, Noeud78> noeuds78 = {
    {"ROUGE", {"Epelez R-O-U-G-E en retirant une carte par lettre. ",
               {"Votre carte est de la famille des COEURS ou des CARREAUX. ", "Si c'est du COEUR cliquez sur OUI.     ",
                "Si c'est du CARREAU cliquez sur NON.            "}}},
    {"NOIR", {"Epelez N-O-I-R-E en retirant une carte par lettre. ",
              {"Votre carte est de la famille des PIQUES ou des TREFLES. ", "Si c'est du TREFLE cliquez sur OUI.     ",
               "Si c'est du PIQUE cliquez sur NON.            "}}},
    {"COEUR", {"Enlevez des cartes une par une en épelant C-O-E-U-R-S", questionH}},
    {"CARREAU", {"Enlevez des cartes une par une en épelant C-A-R-R-E-A-U-X.", questionH}},
    {"TREFLE", {"Enlevez des cartes une par une en épelant T-R-E-F-L-E-S.", questionH}},
    {"PIQUE", {"Enlevez des cartes une par une en épelant P-I-Q-U-E-S", questionH}},
    {"HAUTE", {"Enlevez des cartes une par une en épelant H-A-U-T-E.", questionP}},
    {"BASSE", {"Enlevez des cartes une par une en épelant B-A-S-S-E.", questionP}},
    {"PAIRE", {"Enlevez des cartes une par une en épelant P-A-I-R-E.", finales}},
    {"IMPAIR", {"Enlevez des cartes une par une en épelant I-M-P-A-I-R-E.", finales}},
};

// Every way down the tree: the four answers and the nodes they lead through.
struct Chemin78 {
    const char* reponses;   // O for OUI, N for NON
    std::array<const char*, 4> noeuds;
};
const Chemin78 chemins78[] = {
    {"OOOO", {"ROUGE", "COEUR", "HAUTE", "PAIRE"}},   {"OOON", {"ROUGE", "COEUR", "HAUTE", "IMPAIR"}},
    {"OONO", {"ROUGE", "COEUR", "BASSE", "PAIRE"}},   {"OONN", {"ROUGE", "COEUR", "BASSE", "IMPAIR"}},
    {"ONOO", {"ROUGE", "CARREAU", "HAUTE", "PAIRE"}}, {"ONON", {"ROUGE", "CARREAU", "HAUTE", "IMPAIR"}},
    {"ONNO", {"ROUGE", "CARREAU", "BASSE", "PAIRE"}}, {"ONNN", {"ROUGE", "CARREAU", "BASSE", "IMPAIR"}},
    {"NOOO", {"NOIR", "TREFLE", "HAUTE", "PAIRE"}},   {"NOON", {"NOIR", "TREFLE", "HAUTE", "IMPAIR"}},
    {"NONO", {"NOIR", "TREFLE", "BASSE", "PAIRE"}},   {"NONN", {"NOIR", "TREFLE", "BASSE", "IMPAIR"}},
    {"NNOO", {"NOIR", "PIQUE", "HAUTE", "PAIRE"}},    {"NNON", {"NOIR", "PIQUE", "HAUTE", "IMPAIR"}},
    {"NNNO", {"NOIR", "PIQUE", "BASSE", "PAIRE"}},    {"NNNN", {"NOIR", "PIQUE", "BASSE", "IMPAIR"}},
};

void PrintTo(const Chemin78& chemin, std::ostream* os) { *os << chemin.reponses; }

const Police courier12{QStringLiteral("Courier New"), 12, gris};

// The page above the boxes as a node leaves it: its lines only.
std::vector<Texte> texteDuNoeud(const QString& nom)
{
    const Noeud78& n = noeuds78.at(nom);
    std::vector<Texte> textes = {{10, 100, QString::fromUtf8(n.epeler), courier12}};
    int y = 200;
    for (const char* ligne : n.lignes) {
        textes.push_back({10, y, QString::fromUtf8(ligne), courier12});
        y += 20;
    }
    return textes;
}

// The red band shows "QUESTION N° n : " at column 30, in the band's own font, and nothing else.
::testing::AssertionResult bandeQuestion(const platform::Surface& bande, int n)
{
    if (!montreBitmap(bande, 422))
        return ::testing::AssertionFailure() << "the band is not the red band";
    return testsupport::showsOnly(bande, 0, bande.height(),
                                  testsupport::linesAt(0, 0, QStringLiteral("MS Sans Serif"), 8.25, true, Qt::black,
                                                       {{30, QStringLiteral("QUESTION N° %1 : ").arg(n)}}));
}

const QRect etiquetteOui(105, 381, 85, 18);
const QRect etiquetteNon(305, 381, 85, 18);

class Tree78 : public QuestionsTest {
protected:
    void SetUp() override
    {
        QuestionsTest::SetUp();
        demarrer(78);
        sonneries();
    }
    // Outline colours of the two boxes and colours of their labels, as seen.
    void attendreBoites(const QColor& boiteOui, const QColor& boiteNon, const QColor& texteOui, const QColor& texteNon)
    {
        const QImage vue = pageVue();
        for (QPoint p : {QPoint(100, 390), QPoint(190, 390), QPoint(150, 380), QPoint(150, 400)})
            EXPECT_EQ(vue.pixelColor(p), boiteOui) << "OUI box at " << p.x() << "," << p.y();
        for (QPoint p : {QPoint(300, 390), QPoint(390, 390), QPoint(345, 380), QPoint(345, 400)})
            EXPECT_EQ(vue.pixelColor(p), boiteNon) << "NON box at " << p.x() << "," << p.y();
        // The labels as last printed, in the colours they show.
        const Police oui{courier12.nom, courier12.taille, texteOui};
        const Police non{courier12.nom, courier12.taille, texteNon};
        EXPECT_EQ(textesDans(*fenetre->page, 375, 20),
                  imprimes({{105, 383, QStringLiteral("   OUI   "), oui}, {305, 383, QStringLiteral("   NON   "), non}}));
        EXPECT_GT(testsupport::countColour(vue, etiquetteOui, texteOui), 20) << "OUI label";
        EXPECT_GT(testsupport::countColour(vue, etiquetteNon, texteNon), 20) << "NON label";
    }
};

class Paths78 : public Tree78, public ::testing::WithParamInterface<Chemin78> {};

TEST_P(Paths78, EachAnswerSpellsAWordAndAsksTheNextQuestion)
{
    const Chemin78& chemin = GetParam();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        presser(chemin.reponses[i] == 'O' ? oui : non);
        const QString attendu = QString::fromLatin1(chemin.noeuds[std::size_t(i)]);
        EXPECT_EQ(fenetre->etattour, attendu);
        EXPECT_EQ(sonneries(), 1);
        const QImage vue = pageVue();
        EXPECT_TRUE(seulsTextes(*fenetre->page, texteDuNoeud(attendu), 0, 378)) << "the lines of " << attendu.toStdString();
        attendreBoites(contour, contour, gris, gris);
        EXPECT_TRUE(bandeQuestion(*fenetre->imagepage, i + 2)) << "question band";
    }
    // The last screen tells how to find the card; the boxes only ring from then on (the
    // pointer coming onto a box lights it, the text stays).
    const QImage fin = pageVue();
    for (QPoint boite : {oui, non}) {
        presser(boite);
        EXPECT_EQ(sonneries(), 1);
        EXPECT_EQ(fenetre->etattour, QString::fromLatin1(chemin.noeuds[3]));
        EXPECT_TRUE(memeBande(pageVue(), fin, 0, 378));
        EXPECT_TRUE(bandeQuestion(*fenetre->imagepage, 5));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, Paths78, ::testing::ValuesIn(chemins78),
                         [](const auto& info) { return std::string(info.param.reponses); });

TEST_F(Tree78, PressesOnTheOutlinesOrOffTheBoxesAndOtherButtonsAnswerNothing)
{
    const QImage avant = pageVue();
    const QImage bandeAvant = fenetre->imagepage->snapshot();
    for (QPoint p : {QPoint(100, 390), QPoint(190, 390), QPoint(150, 380), QPoint(150, 400), QPoint(300, 390),
                     QPoint(390, 390), QPoint(345, 380), QPoint(345, 400), QPoint(250, 390), QPoint(300, 200)}) {
        presser(p);
        EXPECT_EQ(fenetre->etattour, QStringLiteral("ROUGE OU NOIR")) << p.x() << "," << p.y();
    }
    presser(oui, Qt::RightButton);
    EXPECT_EQ(fenetre->etattour, QStringLiteral("ROUGE OU NOIR"));
    EXPECT_EQ(sonneries(), 0);
    EXPECT_TRUE(memeBande(pageVue(), avant, 0, 378));
    EXPECT_EQ(fenetre->imagepage->snapshot(), bandeAvant);
}

TEST_F(Tree78, WithTheSoundOffTheTreeMovesWithoutRinging)
{
    fenetre->compteurson = QStringLiteral("1");
    presser(oui);
    presser(non);
    EXPECT_EQ(fenetre->etattour, QStringLiteral("CARREAU"));
    EXPECT_EQ(sonneries(), 0);
}

TEST_F(Tree78, MiddleButtonPrintsUnderTheNonLabelAfterAMove)
{
    presser(non);
    ASSERT_EQ(fenetre->etattour, QStringLiteral("NOIR"));
    const QImage avant = pageVue();
    const int y = fenetre->page->currentY();
    EXPECT_EQ(fenetre->page->currentX(), 0);
    EXPECT_GT(y, 383);
    EXPECT_LT(y, 410) << "the line under the labels";
    presser(QPoint(250, 200), Qt::MiddleButton);
    EXPECT_EQ(fenetre->etattour, QStringLiteral("NOIR")) << "a middle press answers nothing";
    EXPECT_EQ(textesDans(*fenetre->page, y, 1), imprimes({{0, y, QStringLiteral("bouton central"), courier12}}));
    const QRect ligne(0, y, 200, 20);
    EXPECT_GT(testsupport::countColour(pageVue(), ligne, gris) - testsupport::countColour(avant, ligne, gris), 20);
}

TEST_F(Tree78, PointerOverABoxLightsItAndAroundTheBoxesPutsBothBack)
{
    survoler(QPoint(150, 390));
    attendreBoites(contourAllume, contour, QColor(200, 50, 20), gris);
    // Between the boxes, on the thin strips beside them and right of the page: no change.
    for (QPoint p : {QPoint(250, 390), QPoint(150, 379), QPoint(150, 401), QPoint(610, 200)}) {
        survoler(p);
        attendreBoites(contourAllume, contour, QColor(200, 50, 20), gris);
    }
    survoler(QPoint(300, 200));
    attendreBoites(contour, contour, gris, gris);
    survoler(QPoint(340, 391));
    attendreBoites(contour, contourAllume, gris, QColor(200, 0, 0));
    survoler(QPoint(300, 410));
    attendreBoites(contour, contour, gris, gris);
    EXPECT_EQ(fenetre->etattour, QStringLiteral("ROUGE OU NOIR"));
    EXPECT_EQ(sonneries(), 0);
}

TEST_F(Tree78, RestartGoesBackToTheFirstQuestion)
{
    presser(oui);
    presser(oui);
    testsupport::triggerItem(*fenetre, QStringLiteral("TOURSTOUR78"));
    EXPECT_EQ(fenetre->etattour, QStringLiteral("ROUGE OU NOIR"));
    EXPECT_TRUE(bandeQuestion(*fenetre->imagepage, 1));
    presser(non);
    EXPECT_EQ(fenetre->etattour, QStringLiteral("NOIR"));
}

TEST_F(Tree78, TheBibliographyPageShownOverTheScreenTakesNoAnswer)
{
    testsupport::triggerItem(*fenetre, QStringLiteral("OPTIONSBIBLIO"));
    ASSERT_FALSE(fenetre->titrepage.isEmpty());
    presser(oui);
    survoler(QPoint(150, 390));
    EXPECT_EQ(fenetre->etattour, QStringLiteral("ROUGE OU NOIR"));
    EXPECT_EQ(sonneries(), 0);
    EXPECT_FALSE(testsupport::hasColour(pageVue(), QRect(100, 380, 91, 21), contourAllume));
}

// --- N°98 -------------------------------------------------------------------------------

const QColor magenta(255, 0, 255);
const QColor bleu(20, 20, 255);
const QColor texteListe(78, 118, 112);

// The six lists as the magician's table gives them, row by row: spades, hearts, clubs,
// diamonds ("" an empty cell). List A holds the two of hearts in its sixth row.
using Rangee98 = std::array<const char*, 4>;
const std::vector<Rangee98> listes98[6] = {
    {{"AS", "6", "9", "6"}, {"", "4", "5", "2"}, {"ROI", "DAME", "3", "8"}, {"3", "8", "7", "10"},
     {"5", "10", "VALET", "DAME"}, {"9", "2", "AS", "4"}, {"7", "", "ROI", ""}, {"VALET", "", "", ""}},
    {{"2", "AS", "5", "3"}, {"10", "ROI", "8", "7"}, {"3", "5", "DAME", "8"}, {"6", "2", "4", "DAME"},
     {"7", "9", "9", "4"}, {"VALET", "6", "AS", "VALET"}, {"", "10", "ROI", ""}},
    {{"", "8", "10", "7"}, {"ROI", "AS", "VALET", "ROI"}, {"5", "9", "3", "5"}, {"7", "10", "DAME", "8"},
     {"6", "7", "2", "6"}, {"4", "2", "4", ""}, {"DAME", "", "5", ""}, {"", "", "ROI", ""}},
    {{"", "2", "3", "7"}, {"8", "ROI", "5", "8"}, {"VALET", "DAME", "AS", "3"}, {"9", "VALET", "4", "6"},
     {"ROI", "AS", "2", "5"}, {"10", "", "", "4"}, {"DAME", "", "", "AS"}, {"", "", "", "2"}},
    {{"", "DAME", "AS", "ROI"}, {"", "3", "2", "DAME"}, {"", "VALET", "3", "10"}, {"", "6", "4", "9"},
     {"", "9", "5", "VALET"}, {"", "8", "", ""}, {"", "10", "", ""}, {"", "ROI", "", ""}, {"", "5", "", ""},
     {"", "4", "", ""}, {"", "7", "", ""}},
    {{"", "", "10", "AS"}, {"", "", "ROI", "2"}, {"", "", "DAME", "4"}, {"", "", "9", "6"}, {"", "", "7", "9"},
     {"", "", "6", "7"}, {"", "", "8", "DAME"}, {"", "", "VALET", "8"}, {"", "", "", "10"}, {"", "", "", "3"},
     {"", "", "", "VALET"}, {"", "", "", "5"}, {"", "", "", "ROI"}},
};
const QStringList valeurs98 = {"AS", "2", "3", "4", "5", "6", "7", "8", "9", "10", "VALET", "DAME", "ROI"};
const QString entete98 = QStringLiteral("PIQUES   COEURS   TREFLES   CARREAUX");
const char* const mots98[4] = {"PIQUES", "COEURS", "TREFLES", "CARREAUX"};

QPoint centreOnglet(int k) { return QPoint(109 + 80 * (k - 1), 395); }

// Reads a list off the page from what it printed: the entries in their suit's column, line
// by line under the heading, printed in fixed pitch from column 5 of a cleared page. An
// entry is the text of its line in its suit's columns, one character of slack on either
// side of the heading word.
class LecteurListe {
public:
    explicit LecteurListe(const platform::Surface& page)
    {
        platform::Surface mesure;   // for the font's metrics
        mesure.setFontName(QStringLiteral("Courier New"));
        mesure.setFontSize(16);
        mesure.setFontBold(page.fontBold());
        ligne_ = mesure.textHeight();
        gauche_ = 4 * QFontMetrics(mesure.drawingFont()).averageCharWidth();
        for (const testsupport::Printed& p : testsupport::printedOn(page))
            if (p.font == QLatin1String("Courier New") && p.size == 16 && p.colour == texteListe)
                lignes_[p.y].push_back(p);
    }
    int hauteurLigne() const { return ligne_; }
    // The entry shown in the suit's column on the row, blanks trimmed; "?" when the row's
    // line is not one line printed from column 5.
    QString entree(int couleur, int rangee) const
    {
        const auto ligne = lignes_.find(ligne_ * (rangee + 2));
        if (ligne == lignes_.end())
            return {};
        if (ligne->second.size() != 1 || ligne->second.front().x != gauche_)
            return QStringLiteral("?");
        const int debut = std::max(0, int(entete98.indexOf(QLatin1String(mots98[couleur]))) - 1);
        const int fin = int(entete98.indexOf(QLatin1String(mots98[couleur]))) + int(qstrlen(mots98[couleur])) + 1;
        return ligne->second.front().text.mid(debut, fin - debut).trimmed();
    }
    bool montre(int couleur, int rangee, const QString& mot) const { return entree(couleur, rangee) == mot; }
    bool vide(int couleur, int rangee) const { return entree(couleur, rangee).isEmpty(); }
    bool montreDansLaColonne(int couleur, const QString& mot) const
    {
        for (int rangee = 0; rangee < 14; ++rangee)
            if (montre(couleur, rangee, mot))
                return true;
        return false;
    }

private:
    int ligne_ = 0;
    int gauche_ = 0;
    std::map<int, std::vector<testsupport::Printed>> lignes_;   // by the top of their line
};

class Lists98 : public QuestionsTest {
protected:
    void SetUp() override
    {
        QuestionsTest::SetUp();
        demarrer(98);
    }
    void attendreOnglets(int choisi)
    {
        const QImage vue = pageVue();
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(vue.pixelColor(centreOnglet(k)), k == choisi ? magenta : bleu) << "tab " << k;
            // No outline: the fill reaches the corners.
            EXPECT_EQ(vue.pixelColor(70 + 80 * (k - 1), 381), k == choisi ? magenta : bleu) << "tab " << k;
        }
    }
};

TEST_F(Lists98, EachTabShowsItsListUnderTheSuitHeading)
{
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        presser(centreOnglet(k));
        attendreOnglets(k);
        const LecteurListe lecteur(*fenetre->page);
        const int L = lecteur.hauteurLigne();
        const QImage vue = pageVue();
        EXPECT_EQ(testsupport::countColour(vue, QRect(0, 0, 626, L), QColor(255, 0, 0)), 0) << "an empty line first";
        EXPECT_GT(testsupport::countColour(vue, QRect(0, L, 626, L), QColor(255, 0, 0)), 100) << "the red heading";
        const std::vector<Rangee98>& liste = listes98[k - 1];
        for (int r = 0; r < int(liste.size()); ++r)
            for (int c = 0; c < 4; ++c) {
                const QString attendu = QString::fromLatin1(liste[std::size_t(r)][std::size_t(c)]);
                if (attendu.isEmpty())
                    EXPECT_TRUE(lecteur.vide(c, r)) << "row " << r + 1 << " " << mots98[c] << " is blank";
                else
                    EXPECT_EQ(lecteur.entree(c, r), attendu) << "row " << r + 1 << " " << mots98[c];
            }
        const int fin = L * (int(liste.size()) + 2);
        EXPECT_FALSE(testsupport::hasColour(vue, QRect(0, fin, 626, 380 - fin), texteListe)) << "nothing below the list";
    }
}

TEST_F(Lists98, TheListsThatShowACardAddUpToItsNumber)
{
    std::vector<int> somme(53, 0);
    for (int k = 1; k <= 6; ++k) {
        presser(centreOnglet(k));
        const LecteurListe lecteur(*fenetre->page);
        for (int couleur = 0; couleur < 4; ++couleur)
            for (int v = 0; v < 13; ++v)
                if (lecteur.montreDansLaColonne(couleur, valeurs98[v]))
                    somme[13 * couleur + v + 1] += 1 << (k - 1);
    }
    for (int numero = 1; numero <= 52; ++numero)
        EXPECT_EQ(somme[numero], numero) << "card " << numero;
    // The magician's worked case: the seven of diamonds is in lists B, C, D and F.
    EXPECT_EQ(somme[46], 2 + 4 + 8 + 32);
}

TEST_F(Lists98, PressesOffTheTabsOrWithOtherButtonsShowNothingNew)
{
    presser(centreOnglet(3));
    const QImage liste3 = pageVue();
    presser(centreOnglet(3));
    EXPECT_EQ(pageVue(), liste3) << "the same tab prints the same list again";
    for (QPoint p : {QPoint(149, 395), QPoint(229, 395), QPoint(309, 395), QPoint(389, 395), QPoint(469, 395),
                     QPoint(69, 395), QPoint(549, 395), QPoint(109, 380), QPoint(109, 410), QPoint(300, 200)}) {
        presser(p);
        EXPECT_EQ(pageVue(), liste3) << p.x() << "," << p.y();
    }
    presser(centreOnglet(5), Qt::RightButton);
    EXPECT_EQ(pageVue(), liste3) << "right button";
    attendreOnglets(3);
}

TEST_F(Lists98, TheBibliographyPageShownOverTheScreenHasNoTabs)
{
    testsupport::triggerItem(*fenetre, QStringLiteral("OPTIONSBIBLIO"));
    ASSERT_FALSE(fenetre->titrepage.isEmpty());
    const QImage biblio = pageVue();
    presser(centreOnglet(2));
    EXPECT_EQ(pageVue(), biblio);
}

// --- N°132 ------------------------------------------------------------------------------

const char* const questions132[6] = {
    " Question 1 : Votre sexe ?",
    " Question 2 : Votre année de naissance ?",
    " Question 3 : Votre signe du zodiaque ?",
    " Question 4 : Votre couleur préférée ?",
    " Question 5 : Votre animal de compagnie ?",
    " Question 6 : Croyez-vous au pouvoir de l'esprit ?",
};
const Police courier14{QStringLiteral("Courier New"), 14, grisPalette};
constexpr int dos = 279;

// Where in box k the magician presses: its left half, its right half or its middle line.
QPoint dansBoite(int k, char moitie)
{
    const int gauche = 100 * (k - 1);
    return QPoint(moitie == 'L' ? gauche + 20 : moitie == 'R' ? gauche + 70 : gauche + 45, 390);
}

TEST_F(QuestionsTest, N132ShowsTheCardBackBeforeItsStartClicks)
{
    fenetre->compteurson = QStringLiteral("0");
    // What the person sees beside the page as each sound is heard.
    QStringList vu;
    services.sounds->onPlay = [&] {
        const bool carte = fenetre->imagepage->isVisible() && montreBitmap(*fenetre->imagepage, dos);
        vu << services.sounds->played.back().path + (carte ? QStringLiteral(" + dos") : QString());
    };
    demarrer(132);
    services.sounds->onPlay = nullptr;
    // The page reset's click on the bare page, then the start's own once the card is there.
    EXPECT_EQ(vu, (QStringList{QStringLiteral("sound\\click.wav"), QStringLiteral("sound\\click.wav + dos")}));
}

class Questions132 : public QuestionsTest {
protected:
    void SetUp() override
    {
        QuestionsTest::SetUp();
        demarrer(132);
    }
    // Presses box k and answers its question, when one is expected.
    void repondre(int k, char moitie, const QString& reponse = QStringLiteral("réponse"))
    {
        boites().answerInputBox(reponse);
        const std::size_t avant = boites().calls().size();
        presser(dansBoite(k, moitie));
        ASSERT_EQ(boites().calls().size(), avant + 1) << "box " << k << " asks its question";
        EXPECT_EQ(boites().lastCall().prompt, QString::fromUtf8(questions132[k - 1]));
        EXPECT_EQ(boites().lastCall().title, QString()) << "no title";
    }
    void presserSansQuestion(QPoint point, Qt::MouseButton bouton = Qt::LeftButton)
    {
        const std::size_t avant = boites().calls().size();
        presser(point, bouton);
        EXPECT_EQ(boites().calls().size(), avant) << point.x() << "," << point.y() << " asks nothing";
    }
    void retourner(Qt::MouseButton bouton = Qt::LeftButton)
    {
        testsupport::clickOver(fenetre, fenetre->imagepage, bouton);
    }
    bool carteMontree(int bitmap) const
    {
        return montreBitmap(*fenetre->imagepage, bitmap) && fenetre->imagepage->size() == platform::bitmapSize(bitmap);
    }
    bool pointeur(int icone) const
    {
        const QCursor pointeurVu = fenetre->imagepage->cursor();
        return pointeurVu.shape() == Qt::BitmapCursor
            && pointeurVu.pixmap().toImage() == platform::pointer(icone).pixmap().toImage();
    }
    void forcer()
    {
        testsupport::clickOver(fenetre, fenetre->MASQUEAFFICHERTOUR);
        ASSERT_EQ(fenetre->etattour, QStringLiteral("masque"));
    }
    void attendreContours(int allumee)
    {
        const QImage vue = pageVue();
        for (int k = 1; k <= 6; ++k) {
            const QColor attendu = k == allumee ? contourAllume : contour;
            EXPECT_EQ(vue.pixelColor(100 * (k - 1), 390), attendu) << "box " << k;
            EXPECT_EQ(vue.pixelColor(100 * (k - 1) + 60, 400), attendu) << "box " << k;
        }
    }
};

struct Chemin132 {
    const char* nom;
    const char* moities;   // boxes 1 to 6 in order: L left half, R right half
    int carte;             // the picture the card turns into; the back when none
};

using platform::imagecarte;   // rank 0..12 for 2..10, ace, jack, queen, king; suit c d h s
const Chemin132 chemins132[] = {
    {"JackOfSpades", "LLLLRL", imagecarte(10, 3)},
    {"KingOfSpades", "LLLRLL", imagecarte(12, 3)},
    {"AceOfSpades", "LLLRRR", imagecarte(9, 3)},
    {"ThreeOfClubs", "LRLLRR", imagecarte(1, 0)},
    {"TenOfClubs", "LRRLRL", imagecarte(8, 0)},
    {"NineOfHearts", "RLLRRL", 247},
    {"QueenOfHearts", "RLRRLL", imagecarte(11, 2)},
    {"FiveOfDiamonds", "RRLRLR", imagecarte(3, 1)},
    {"AceOfDiamonds", "RRLRRR", imagecarte(9, 1)},
    {"Joker", "RLRRRR", 269},
    {"FifteenNamesNoCard", "LLLLLL", dos},
    {"FourteenNamesNoCard", "LRRLLL", dos},
};

void PrintTo(const Chemin132& chemin, std::ostream* os) { *os << chemin.nom; }

class Paths132 : public Questions132, public ::testing::WithParamInterface<Chemin132> {};

TEST_P(Paths132, TheHalvesPressedEncodeTheCardTheBackTurnsInto)
{
    const Chemin132& chemin = GetParam();
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(fenetre->etattour, QStringLiteral("oui"));
        repondre(k, chemin.moities[k - 1]);
    }
    EXPECT_EQ(fenetre->etattour, QStringLiteral("IMAGE"));
    EXPECT_TRUE(carteMontree(dos)) << "the card waits to be pressed";
    presserSansQuestion(dansBoite(3, 'L'));
    retourner();
    EXPECT_TRUE(carteMontree(chemin.carte));
    EXPECT_TRUE(pointeur(101)) << "the hat, even when the back stays";
    // Pressed again, the card stays what it is; the pointer over it turns to "?".
    testsupport::hoverOver(fenetre, fenetre->page);
    testsupport::hoverOver(fenetre, fenetre->imagepage);
    EXPECT_TRUE(pointeur(114));
    retourner(Qt::RightButton);
    EXPECT_TRUE(carteMontree(chemin.carte));
    EXPECT_TRUE(pointeur(101));
}

INSTANTIATE_TEST_SUITE_P(Cards, Paths132, ::testing::ValuesIn(chemins132),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Questions132, EachAnswerIsPrintedOnItsLineCancelPrintsTheLineAlone)
{
    const QString reponses[6] = {"Femme", "1971", "", "Bleu", "Chat", "Oui"};
    for (int k = 1; k <= 6; ++k)
        repondre(k, 'L', reponses[k - 1]);
    std::vector<Texte> lignes;
    for (int k = 1; k <= 6; ++k)
        lignes.push_back({20, 80 + 20 * k, QStringLiteral("Réponse %1 : ").arg(k) + reponses[k - 1], courier14});
    EXPECT_TRUE(seulsTextes(*fenetre->page, lignes, 95, 130));
}

// Lines pasted into the box stay on the answer's own row, clear of the next answer's.
TEST_F(Questions132, AnAnswerOfSeveralLinesIsPrintedOnItsOwnRow)
{
    const struct {
        const char* tape;
        const char* imprime;
    } cas[] = {{"Homme\nFemme", "Homme Femme"}, {"19\r\n71\r\n", "19 71 "}, {"Chat\rChien", "Chat Chien"},
               {"Lion\u2029Vierge\u2028", "Lion Vierge "}};
    std::vector<Texte> lignes;
    for (int k = 3; k <= 6; ++k) {
        repondre(k, 'L', QString::fromUtf8(cas[k - 3].tape));
        lignes.push_back({20, 80 + 20 * k, QStringLiteral("Réponse %1 : ").arg(k) + QString::fromUtf8(cas[k - 3].imprime),
                          courier14});
    }
    EXPECT_TRUE(seulsTextes(*fenetre->page, lignes, 95, 130));
}

TEST_F(Questions132, ABoxPressedTwiceAsksTwiceAndPrintsOverItsFirstAnswer)
{
    repondre(3, 'L', QStringLiteral("Lion"));
    repondre(3, 'R', QStringLiteral("Vierge"));
    EXPECT_TRUE(seulsTextes(*fenetre->page, {{20, 140, QStringLiteral("Réponse 3 : Lion"), courier14},
                                             {20, 140, QStringLiteral("Réponse 3 : Vierge"), courier14}},
                            95, 130));
    EXPECT_EQ(fenetre->etattour, QStringLiteral("oui"));
}

TEST_F(Questions132, ColourChangedAfterTheSuitLeavesNoMatchingSuit)
{
    repondre(1, 'L');
    repondre(2, 'L');   // spades
    repondre(1, 'R');   // red now, spades kept
    for (int k = 3; k <= 6; ++k)
        repondre(k, 'R');
    retourner();
    EXPECT_TRUE(carteMontree(dos));
    EXPECT_TRUE(pointeur(101));
}

TEST_F(Questions132, TheSuitBoxWaitsForTheColourBox)
{
    presserSansQuestion(dansBoite(2, 'L'));
    presserSansQuestion(dansBoite(2, 'R'));
    repondre(1, 'R');
    repondre(2, 'R');   // diamonds
    for (int k = 3; k <= 6; ++k)
        repondre(k, k == 5 ? 'L' : 'R');
    retourner();
    EXPECT_TRUE(carteMontree(imagecarte(2, 1))) << "four of diamonds";
}

TEST_F(Questions132, OutlinesMiddleLinesAndOtherButtonsAskNothing)
{
    for (QPoint p : {QPoint(0, 390), QPoint(90, 390), QPoint(20, 380), QPoint(20, 400), QPoint(95, 390),
                     QPoint(300, 200), QPoint(45, 390), QPoint(145, 390), QPoint(245, 390), QPoint(345, 390),
                     QPoint(445, 390)})
        presserSansQuestion(p);
    for (int k = 1; k <= 6; ++k)
        presserSansQuestion(dansBoite(k, 'L'), Qt::RightButton);
    EXPECT_EQ(fenetre->etattour, QStringLiteral("oui"));
    // Box 6's middle line asks nothing but ends the questions all the same.
    presserSansQuestion(dansBoite(6, 'M'));
    EXPECT_EQ(fenetre->etattour, QStringLiteral("IMAGE"));
}

TEST_F(Questions132, BoxSixFirstEndsTheQuestionsAndRevealsNothing)
{
    repondre(6, 'L');
    EXPECT_EQ(fenetre->etattour, QStringLiteral("IMAGE"));
    for (int k = 1; k <= 5; ++k)
        presserSansQuestion(dansBoite(k, 'L'));
    retourner(Qt::MiddleButton);
    EXPECT_TRUE(carteMontree(dos));
    EXPECT_FALSE(pointeur(101)) << "no colour chosen: the pointer stays";
}

TEST_F(Questions132, TheCardAnswersNoPressBeforeTheSixthBox)
{
    repondre(1, 'L');
    repondre(2, 'L');
    retourner();
    EXPECT_TRUE(carteMontree(dos));
    EXPECT_FALSE(pointeur(101));
    EXPECT_EQ(fenetre->etattour, QStringLiteral("oui"));
}

// The forced mode: the boxes in any order, pressed anywhere inside, box 6 last.
struct Force132 {
    const char* nom;
    std::vector<std::pair<int, char>> appuis;
    int carte;
};
const Force132 forces132[] = {
    {"InOrderLeftHalves", {{1, 'L'}, {2, 'L'}, {3, 'L'}, {4, 'L'}, {5, 'L'}, {6, 'L'}}, 247},
    {"AnyOrderAnyPlace", {{3, 'R'}, {1, 'M'}, {5, 'R'}, {2, 'R'}, {4, 'M'}, {6, 'R'}}, 247},
    {"BoxPressedTwice", {{2, 'L'}, {2, 'R'}, {1, 'R'}, {4, 'L'}, {3, 'L'}, {5, 'L'}, {6, 'M'}}, 247},
    {"BoxFourLeftOut", {{1, 'L'}, {2, 'L'}, {3, 'L'}, {5, 'L'}, {6, 'L'}}, dos},
    {"BoxSixFirst", {{6, 'L'}}, dos},
};

void PrintTo(const Force132& cas, std::ostream* os) { *os << cas.nom; }

class Forced132 : public Questions132, public ::testing::WithParamInterface<Force132> {};

TEST_P(Forced132, AllSixBoxesThenTheCardShowTheNineOfHearts)
{
    forcer();
    const Force132& cas = GetParam();
    for (const auto& [boite, moitie] : cas.appuis)
        repondre(boite, moitie);
    EXPECT_EQ(fenetre->etattour, QStringLiteral("IMAGE"));
    for (int k = 1; k <= 5; ++k)
        presserSansQuestion(dansBoite(k, 'L'));
    retourner();
    EXPECT_TRUE(carteMontree(cas.carte));
    EXPECT_EQ(pointeur(101), cas.carte != dos);
}

INSTANTIATE_TEST_SUITE_P(Presses, Forced132, ::testing::ValuesIn(forces132),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Questions132, PointerOverABoxLightsItInEveryMode)
{
    for (int k = 1; k <= 6; ++k) {
        survoler(dansBoite(k, k % 2 ? 'L' : 'R'));
        attendreContours(k);
    }
    // Between boxes, on the strips beside them and right of the page nothing changes.
    for (QPoint p : {QPoint(595, 390), QPoint(300, 379), QPoint(300, 401), QPoint(610, 200)}) {
        survoler(p);
        attendreContours(6);
    }
    survoler(QPoint(300, 200));
    attendreContours(0);
    survoler(QPoint(250, 390));
    attendreContours(3);
    survoler(QPoint(300, 410));
    attendreContours(0);
    // Once the questions are over, and in the forced mode.
    repondre(6, 'L');
    survoler(QPoint(150, 391));
    attendreContours(2);
    forcer();
    survoler(QPoint(450, 391));
    attendreContours(5);
}

} // namespace
} // namespace cardtests
