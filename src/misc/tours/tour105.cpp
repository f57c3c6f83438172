// N°105 "Magic-tél": a directory of one page per letter. The spectator picks a letter and
// reads the 11th number of its page; the magician names that number from the letter alone.
#include "app/imagepage.h"
#include "misc/annuaire.h"
#include "misc/zones.h"

namespace misc {

namespace {

const QColor kRouge(255, 0, 0);
const QColor kNoir(0, 0, 0);
constexpr int kTransparent = 1;

QString texteLettre(int k) { return k == 0 ? QStringLiteral("A") : QStringLiteral(" ") + QChar('A' + k); }
QPoint placeLettre(int k) { return k == 0 ? QPoint(4, 2) : QPoint(24 * k + 2, 2); }

// The letter strip along the top of the page: 26 open red squares with their letters.
void indexannuaire(platform::Surface& page)
{
    page.setFillStyle(kTransparent);
    page.setDrawWidth(1);
    page.setDrawStyle(0);
    page.setForeColor(kRouge);
    for (int k = 0; k < 26; ++k)
        page.box(24 * k, 0, 24 * k + 24, 24, kRouge);
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(13);
    page.setForeColor(kNoir);
    for (int k = 0; k < 26; ++k)
        page.printAt(placeLettre(k).x(), placeLettre(k).y(), texteLettre(k));
}

// Under the strip, the page of letter k, and its box shown red under its black letter.
void pageDeLaLettre(platform::Surface& page, int k)
{
    page.tab(5);
    page.print(QString());
    for (const Abonne& abonne : annuaire()[std::size_t(k)]) {
        page.tab(5);
        page.print(ligneAnnuaire(abonne));
    }
    page.filledBox(24 * k, 0, 24 * k + 24, 24, kRouge);
    page.setForeColor(kNoir);
    page.printAt(placeLettre(k).x(), placeLettre(k).y(), texteLettre(k));
}

// afficherannuaire: a click on the strip draws the page anew; on a border between two
// boxes only the bare strip remains.
void afficherannuaire(Form2& fenetre)
{
    if (!ecranDuTour(fenetre, 105))
        return;
    const QPointF clic = pointClique(fenetre);
    if (!dansZone(clic, 0, 0, 624, 24))
        return;
    platform::Surface& page = *fenetre.page;
    page.cls();
    indexannuaire(page);
    for (int k = 0; k < 26; ++k)
        if (dansZone(clic, 24 * k, 0, 24 * k + 24, 24))
            pageDeLaLettre(page, k);
}

} // namespace

void installerTour105(Form2& fenetre)
{
    fenetre.setTrickStart(105, [&fenetre] {
        fenetre.commonStart(105);
        app::montrerImagepage(fenetre, 109, 320, 49);
        indexannuaire(*fenetre.page);
        pageDeLaLettre(*fenetre.page, 0);
    });
    ajouterClicPage(fenetre, 105, {.bouton = 1}, [&fenetre] { afficherannuaire(fenetre); });
}

} // namespace misc
