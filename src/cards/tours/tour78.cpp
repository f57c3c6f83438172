// N°78 "L'ordinateur surdoué": a tree of yes/no questions answered in the OUI and NON boxes;
// each answer has the spectator spell a word, dealing a card a letter, down to his card.
// Each answer leads one level down the question tree; the last one spells the card's value.
#include "cards/cardevents.h"
#include "cards/cardpointer.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "platform/events.h"
#include <QRect>
#include <vector>

namespace cards {

namespace {

// The OUI and NON boxes with their labels in the normal colours.
void dessinerBoitesOuiNon78(platform::Surface& page)
{
    const QColor contour(20, 50, 200);
    page.setFillStyle(1);
    page.box(100, 380, 190, 400, contour);
    page.box(300, 380, 390, 400, contour);
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(12);
    page.setForeColor(QColor(50, 50, 50));
    page.printAt(105, 383, QStringLiteral("   OUI   "));
    page.printAt(305, 383, QStringLiteral("   NON   "));
}

// The question number on the title band.
void imprimerQuestion78(Cartes& fenetre, int numero)
{
    // The band's own font, fixed here so that what an earlier trick left on imagepage
    // cannot change the look of the question number.
    platform::Surface& bandeau = *fenetre.imagepage;
    bandeau.cls();
    bandeau.setFontName(QStringLiteral("MS Sans Serif"));
    bandeau.setFontSize(8.25);
    bandeau.setFontBold(true);
    bandeau.setFontItalic(false);
    bandeau.setFontUnderline(false);
    bandeau.setForeColor(Qt::black);
    bandeau.tab(30);
    bandeau.print(QStringLiteral("QUESTION N° %1 : ").arg(numero));
}

constexpr int kTour = 78;

const QColor texteNormal(50, 50, 50);
const QColor contourNormal(20, 50, 200);
const QColor contourAllume(200, 50, 20);
const QColor ouiAllume(200, 50, 20);
const QColor nonAllume(200, 0, 0);

// Strictly inside: a press on the outline itself answers nothing.
bool dans(int x1, int y1, int x2, int y2, int x, int y) { return x1 < x && x < x2 && y1 < y && y < y2; }
bool dansOui(int x, int y) { return dans(100, 380, 190, 400, x, y); }
bool dansNon(int x, int y) { return dans(300, 380, 390, 400, x, y); }

const std::vector<const char*> questionHaute = {
    "Votre carte est une carte HAUTE (roi, dame ou valet) ",
    "ou une carte BASSE ayant des POINTS (10, 9, 8, 7, etc).  ",
    "Si c'est une carte HAUTE cliquez sur OUI.",
    "Si c'est une carte BASSE cliquez sur NON.  ",
};
const std::vector<const char*> questionPaire = {
    "Votre carte est PAIRE ou IMPAIRE. ",
    "Si c'est une carte PAIRE cliquez sur OUI.",
    "Si c'est une carte IMPAIRE cliquez sur NON. ",
};
const std::vector<const char*> consigneFinale = {
    "Enlevez autant de cartes qu'il faut en épelant la valeur ",
    "de la carte (AS, deux, trois, quatre, cinq, six, sept, ",
    "huit, neuf, dix, valet, dame, roi.)",
    "Retournez la dernière carte épelée, c'est votre carte. ",
};

// One node of the tree: what entering it prints and where each answer leads from it
// (nullptr: the tree ends there).
struct Noeud {
    const char* nom;
    int question;               // the number on the band once the node is entered
    const char* epeler;         // the line at y 100
    std::vector<const char*> lignes;   // from y 200
    const char* oui;
    const char* non;
};

const std::vector<Noeud> arbre = {
    {"ROUGE OU NOIR", 1, nullptr, {}, "ROUGE", "NOIR"},
    {"ROUGE", 2, "Epelez R-O-U-G-E en retirant une carte par lettre. ",
     {"Votre carte est de la famille des COEURS ou des CARREAUX. ", "Si c'est du COEUR cliquez sur OUI.     ",
      "Si c'est du CARREAU cliquez sur NON.            "},
     "COEUR", "CARREAU"},
    {"NOIR", 2, "Epelez N-O-I-R-E en retirant une carte par lettre. ",
     {"Votre carte est de la famille des PIQUES ou des TREFLES. ", "Si c'est du TREFLE cliquez sur OUI.     ",
      "Si c'est du PIQUE cliquez sur NON.            "},
     "TREFLE", "PIQUE"},
    {"COEUR", 3, "Enlevez des cartes une par une en épelant C-O-E-U-R-S", questionHaute, "HAUTE", "BASSE"},
    {"CARREAU", 3, "Enlevez des cartes une par une en épelant C-A-R-R-E-A-U-X.", questionHaute, "HAUTE", "BASSE"},
    {"TREFLE", 3, "Enlevez des cartes une par une en épelant T-R-E-F-L-E-S.", questionHaute, "HAUTE", "BASSE"},
    {"PIQUE", 3, "Enlevez des cartes une par une en épelant P-I-Q-U-E-S", questionHaute, "HAUTE", "BASSE"},
    {"HAUTE", 4, "Enlevez des cartes une par une en épelant H-A-U-T-E.", questionPaire, "PAIRE", "IMPAIR"},
    {"BASSE", 4, "Enlevez des cartes une par une en épelant B-A-S-S-E.", questionPaire, "PAIRE", "IMPAIR"},
    {"PAIRE", 5, "Enlevez des cartes une par une en épelant P-A-I-R-E.", consigneFinale, nullptr, nullptr},
    {"IMPAIR", 5, "Enlevez des cartes une par une en épelant I-M-P-A-I-R-E.", consigneFinale, nullptr, nullptr},
};

const Noeud* noeud(const QString& nom)
{
    for (const Noeud& n : arbre)
        if (nom == QString::fromUtf8(n.nom))
            return &n;
    return nullptr;
}

void entrer(Cartes& fenetre, const Noeud& n)
{
    platform::Surface& page = *fenetre.page;
    page.cls();
    page.printAt(10, 100, QString::fromUtf8(n.epeler));
    int y = 200;
    for (const char* ligne : n.lignes) {
        page.printAt(10, y, QString::fromUtf8(ligne));
        y += 20;
    }
    dessinerBoitesOuiNon78(page);
    fenetre.etattour = QString::fromUtf8(n.nom);
    imprimerQuestion78(fenetre, n.question);
}

void appuyer(Cartes& fenetre, int x, int y)
{
    platform::Surface& page = *fenetre.page;
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(12);
    page.setForeColor(texteNormal);
    const bool oui = dansOui(x, y);
    if (!oui && !dansNon(x, y))
        return;
    fenetre.playSound(QStringLiteral("sound\\ring02.wav"));
    // Unknown state (none of the tree's nodes): the boxes answer nothing.
    const Noeud* ici = noeud(fenetre.etattour);
    if (!ici)
        return;
    const char* reponse = oui ? ici->oui : ici->non;
    if (reponse)
        entrer(fenetre, *noeud(QString::fromUtf8(reponse)));
}

// Redraws both boxes and labels; the labels keep the page's current font.
void eclairer(platform::Surface& page, bool ouiAllumee, bool nonAllumee)
{
    page.box(100, 380, 190, 400, ouiAllumee ? contourAllume : contourNormal);
    page.box(300, 380, 390, 400, nonAllumee ? contourAllume : contourNormal);
    page.setForeColor(ouiAllumee ? ouiAllume : texteNormal);
    page.printAt(105, 383, QStringLiteral("   OUI   "));
    page.setForeColor(nonAllumee ? nonAllume : texteNormal);
    page.printAt(305, 383, QStringLiteral("   NON   "));
}

void survoler(Cartes& fenetre, int x, int y)
{
    platform::Surface& page = *fenetre.page;
    const bool autourDesBoites = 0 < x && x < 600 && ((0 < y && y < 379) || (401 < y && y < 420));
    if (dansOui(x, y))
        eclairer(page, true, false);
    else if (dansNon(x, y))
        eclairer(page, false, true);
    else if (autourDesBoites)
        eclairer(page, false, false);
}

// The OUI and NON boxes: a press answers, the pointer lights the box under it. A double
// click answers once: its second press would answer the next question unread.
void installerJeu(Cartes& fenetre)
{
    Cartes* f = &fenetre;
    app::addDoubleClicks(fenetre.trick(kTour), [](const QString& control) { return control == QLatin1String("page"); });
    platform::chainAfter(fenetre.trick(kTour).page, [f](const app::MouseEvent& event) {
        if (!f->onTrickScreen(kTour))
            return;
        if (event.kind == app::MouseEvent::Down && (event.button & platform::LeftButton))
            appuyer(*f, event.x, event.y);
        else if (event.kind == app::MouseEvent::Move)
            survoler(*f, event.x, event.y);
    });
}

} // namespace

void installerTour78(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        showImagepage(fenetre, 422, 10, 15);
        fenetre.etattour = QStringLiteral("ROUGE OU NOIR");
        platform::Surface& page = *fenetre.page;
        dessinerBoitesOuiNon78(page);
        page.printAt(10, 100, QStringLiteral("Votre carte est ROUGE ou NOIRE"));
        page.printAt(10, 120, QStringLiteral("Si ROUGE cliquez sur OUI."));
        page.printAt(10, 140, QStringLiteral("Si NOIR cliquez sur NON."));
        imprimerQuestion78(fenetre, 1);
    });
    installerJeu(fenetre);
}

} // namespace cards
