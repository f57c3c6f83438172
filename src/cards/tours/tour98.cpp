// N°98 "Divination d'une carte pensée": six lists of cards behind six tabs; the spectator
// says which lists hold his card and the magician adds their values (1, 2, 4, 8, 16, 32).
// A press on a tab shows its list of cards, from the same table the start shows list A
// from.
#include "app/palette.h"
#include "cards/cardevents.h"
#include "cards/cardpointer.h"
#include "cards/cartes.h"
#include "cards/tours/tour98.h"
#include "platform/events.h"
#include "platform/surface.h"

namespace cards {

namespace {

// One table for the start and the tab clicks. Each column holds the cards of its suit whose
// number has the list's bit set; the order down a column is the magician's.
const std::array<std::vector<ListRow98>, listCount98> listes = {{
    {{"AS", "6", "9", "6"},
     {"", "4", "5", "2"},
     {"ROI", "DAME", "3", "8"},
     {"3", "8", "7", "10"},
     {"5", "10", "VALET", "DAME"},
     {"9", "2", "AS", "4"},
     {"7", "", "ROI", ""},
     {"VALET", "", "", ""}},
    {{"2", "AS", "5", "3"},
     {"10", "ROI", "8", "7"},
     {"3", "5", "DAME", "8"},
     {"6", "2", "4", "DAME"},
     {"7", "9", "9", "4"},
     {"VALET", "6", "AS", "VALET"},
     {"", "10", "ROI", ""}},
    {{"", "8", "10", "7"},
     {"ROI", "AS", "VALET", "ROI"},
     {"5", "9", "3", "5"},
     {"7", "10", "DAME", "8"},
     {"6", "7", "2", "6"},
     {"4", "2", "4", ""},
     {"DAME", "", "5", ""},
     {"", "", "ROI", ""}},
    {{"", "2", "3", "7"},
     {"8", "ROI", "5", "8"},
     {"VALET", "DAME", "AS", "3"},
     {"9", "VALET", "4", "6"},
     {"ROI", "AS", "2", "5"},
     {"10", "", "", "4"},
     {"DAME", "", "", "AS"},
     {"", "", "", "2"}},
    {{"", "DAME", "AS", "ROI"},
     {"", "3", "2", "DAME"},
     {"", "VALET", "3", "10"},
     {"", "6", "4", "9"},
     {"", "9", "5", "VALET"},
     {"", "8", "", ""},
     {"", "10", "", ""},
     {"", "ROI", "", ""},
     {"", "5", "", ""},
     {"", "4", "", ""},
     {"", "7", "", ""}},
    {{"", "", "10", "AS"},
     {"", "", "ROI", "2"},
     {"", "", "DAME", "4"},
     {"", "", "9", "6"},
     {"", "", "7", "9"},
     {"", "", "6", "7"},
     {"", "", "8", "DAME"},
     {"", "", "VALET", "8"},
     {"", "", "", "10"},
     {"", "", "", "3"},
     {"", "", "", "VALET"},
     {"", "", "", "5"},
     {"", "", "", "ROI"}},
}};

const QString entete = QStringLiteral("PIQUES   COEURS   TREFLES   CARREAUX");

// Each entry is centred under its suit's word in the heading (Courier New is fixed-pitch).
QString ligneImprimee(const ListRow98& ligne)
{
    struct Colonne { int debut; int largeur; };
    static const Colonne colonnes[4] = {{0, 6}, {9, 6}, {18, 7}, {28, 8}};
    QString texte(entete.size(), QLatin1Char(' '));
    for (int c = 0; c < 4; ++c) {
        const QString entree = QString::fromLatin1(ligne[c]);
        const int debut = colonnes[c].debut + std::max(0, (colonnes[c].largeur - int(entree.size())) / 2);
        texte.replace(debut, entree.size(), entree);
    }
    return texte;
}

} // namespace

const std::vector<ListRow98>& list98(int k)
{
    static const std::vector<ListRow98> aucune;
    return k >= 1 && k <= listCount98 ? listes[k - 1] : aucune;
}

void showList98(platform::Surface& page, int k)
{
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(16);
    page.setForeColor(QColor(255, 0, 0));
    page.tab(5);
    page.print(QString());
    page.tab(5);
    page.print(entete);
    page.setForeColor(app::palette::pageText);
    for (const ListRow98& ligne : list98(k)) {
        page.tab(5);
        page.print(ligneImprimee(ligne));
    }

    // Tabs without outline: the selected one in palette colour 13, the others blue.
    page.setDrawWidth(1);
    page.setDrawStyle(5);
    page.setForeColor(QColor(20, 20, 255));
    for (int onglet = 1; onglet <= listCount98; ++onglet) {
        const int gauche = 69 + 80 * (onglet - 1);
        const QColor couleur = onglet == k ? QColor(255, 0, 255) : page.foreColor();
        page.filledBox(gauche, 380, gauche + 80, 410, couleur);
    }
    page.setDrawStyle(0);
}

namespace {

constexpr int kTour = 98;

// The tab under (x, y), strictly inside it; 0 on a tab's edge or off the tabs.
int ongletSous(int x, int y)
{
    if (!(380 < y && y < 410))
        return 0;
    for (int k = 1; k <= listCount98; ++k) {
        const int gauche = 69 + 80 * (k - 1);
        if (gauche < x && x < gauche + 80)
            return k;
    }
    return 0;
}

void appuyer(Cartes& fenetre, int x, int y)
{
    platform::Surface& page = *fenetre.page;
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(16);
    if (const int onglet = ongletSous(x, y)) {
        page.cls();
        // The tabs are drawn with a transparent fill, which the following screens inherit.
        page.setFillStyle(1);
        showList98(page, onglet);
    }
}

void installerJeu(Cartes& fenetre)
{
    Cartes* f = &fenetre;
    platform::chainAfter(fenetre.trick(kTour).page, [f](const app::MouseEvent& event) {
        if (event.kind == app::MouseEvent::Down && (event.button & platform::LeftButton) && f->onTrickScreen(kTour))
            appuyer(*f, event.x, event.y);
    });
}

} // namespace

void installerTour98(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        showList98(*fenetre.page, 1);
    });
    installerJeu(fenetre);
}

} // namespace cards
