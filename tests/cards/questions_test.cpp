// The question screens played on the page: N°78's yes/no tree answered in the OUI and NON
// boxes, N°98's six lists behind their tabs, N°132's six question boxes and the card beside
// the page. Presses and moves go through the window at page points, as a person makes them.
#include "scenes_helpers.h"
#include "support/mouse.h"
#include <QApplication>
#include <QTest>
#include <cstring>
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
        const QPoint at = dansFenetre(point);
        ASSERT_EQ(fenetre->childAt(at), fenetre->page) << point.x() << "," << point.y() << " is on the page";
        QTest::mousePress(fenetre->windowHandle(), bouton, {}, at);
        QTest::mouseRelease(fenetre->windowHandle(), bouton, {}, at);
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
QImage texteDuNoeud(const platform::Surface& page, const QString& nom)
{
    const Noeud78& n = noeuds78.at(nom);
    std::vector<Texte> textes = {{10, 100, QString::fromUtf8(n.epeler), courier12}};
    int y = 200;
    for (const char* ligne : n.lignes) {
        textes.push_back({10, y, QString::fromUtf8(ligne), courier12});
        y += 20;
    }
    return textesSeuls(page, textes);
}

// The red band with "QUESTION N° n : " at column 30, in the band's own font.
QImage bandeQuestion(int n)
{
    platform::Surface bande;
    bande.setAutoSize(true);
    bande.setBitmap(422);
    bande.setFontName(QStringLiteral("MS Sans Serif"));
    bande.setFontSize(8.25);
    bande.setFontBold(true);
    bande.setForeColor(Qt::black);
    bande.tab(30);
    bande.print(QStringLiteral("QUESTION N° %1 : ").arg(n));
    return bande.snapshot();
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
        const QImage labels = textesSeuls(*fenetre->page, {{105, 383, QStringLiteral("   OUI   "), courier12},
                                                          {305, 383, QStringLiteral("   NON   "), courier12}});
        const int encreOui = testsupport::countColour(labels, etiquetteOui, gris);
        const int encreNon = testsupport::countColour(labels, etiquetteNon, gris);
        ASSERT_GT(encreOui, 20);
        EXPECT_EQ(testsupport::countColour(vue, etiquetteOui, texteOui), encreOui) << "OUI label";
        EXPECT_EQ(testsupport::countColour(vue, etiquetteNon, texteNon), encreNon) << "NON label";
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
        EXPECT_TRUE(memeBande(vue, texteDuNoeud(*fenetre->page, attendu), 0, 378)) << "the lines of " << attendu.toStdString();
        attendreBoites(contour, contour, gris, gris);
        EXPECT_EQ(fenetre->imagepage->snapshot(), bandeQuestion(i + 2)) << "question band";
        EXPECT_TRUE(montreBitmap(*fenetre->imagepage, 422));
    }
    // The last screen tells how to find the card; the boxes only ring from then on (the
    // pointer coming onto a box lights it, the text stays).
    const QImage fin = pageVue();
    for (QPoint boite : {oui, non}) {
        presser(boite);
        EXPECT_EQ(sonneries(), 1);
        EXPECT_EQ(fenetre->etattour, QString::fromLatin1(chemin.noeuds[3]));
        EXPECT_TRUE(memeBande(pageVue(), fin, 0, 378));
        EXPECT_EQ(fenetre->imagepage->snapshot(), bandeQuestion(5));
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
    const QImage attendu = textesSeuls(*fenetre->page, {{0, y, QStringLiteral("bouton central"), courier12}});
    const QRect ligne(0, y, 200, 20);
    const int encre = testsupport::countColour(attendu, ligne, gris);
    ASSERT_GT(encre, 20);
    EXPECT_EQ(testsupport::countColour(pageVue(), ligne, gris) - testsupport::countColour(avant, ligne, gris), encre);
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
    EXPECT_EQ(fenetre->imagepage->snapshot(), bandeQuestion(1));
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

} // namespace
} // namespace cardtests
