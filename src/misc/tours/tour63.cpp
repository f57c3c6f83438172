// N°63 "Les dates du calendrier": one month of a calendar, in one of five layouts, under
// the name of a real month laid out that way. The spectator circles one date in each week
// and adds them up; every week has a Wednesday, the middle the magician counts from.
#include "app/imagepage.h"
#include "app/randomdraw.h"
#include "misc/calendrier63.h"
#include "misc/entourercase.h"
#include "misc/form2.h"
#include "misc/saisiepage.h"
#include "platform/services.h"
#include "platform/surface.h"

namespace misc {

namespace {

constexpr int kTour = 63;

void imprimerEnColonne(platform::Surface& page, int colonne, const QString& texte)
{
    page.tab(colonne);
    page.print(texte);
}

void demarrer(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    platform::Surface& page = *fenetre.page;
    page.setFocus();
    app::montrerImagepage(fenetre, 107, 405, 49);
    const Mois63& mois = mois63()[std::size_t(app::tirerAuHasard(5) - 1)];
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(18);
    page.setForeColor(QColor(128, 0, 128));
    const int k = app::tirerAuHasard(int(mois.etiquettes.size()));
    imprimerEnColonne(page, 10, mois.etiquettes[k - 1]);
    imprimerEnColonne(page, 3, QString());
    page.setForeColor(QColor(255, 0, 0));
    imprimerEnColonne(page, 3, QString::fromLatin1(kJoursSemaine63));
    imprimerEnColonne(page, 3, QString());
    page.setForeColor(QColor(78, 118, 112));
    for (std::size_t w = 0; w < mois.semaines.size(); ++w) {
        if (w > 0)
            imprimerEnColonne(page, 3, QString());
        imprimerEnColonne(page, 3, QString::fromLatin1(mois.semaines[w]));
    }
    page.setDrawWidth(1);
    page.setDrawStyle(0);
    const QColor bleu(20, 20, 255);
    for (int y : {135, 189, 243, 297, 351})
        page.line(15, y, 400, y, bleu);
    for (int x : {68, 124, 180, 236, 292, 348})
        page.line(x, 103, x, 408, bleu);
}

// entourercase's block: any cell of the grid, dated or not, takes the ring, red from a
// left click, white from a right one.
void entourerDateCliquee(Form2& fenetre)
{
    if (fenetre.codetour != QLatin1String("A63"))
        return;
    if (const auto c = grilleCalendrier().caseEn(fenetre.CurrentX, fenetre.CurrentY))
        entourerDate(*fenetre.page, *c, fenetre.page->foreColor());
}

} // namespace

void installerTour63(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { demarrer(fenetre); });
    ajouterClicPage(fenetre, kTour, {.bouton = 1, .etat = {.foreColor = QColor(255, 0, 0)}}, [&fenetre] { entourerDateCliquee(fenetre); });
    ajouterClicPage(fenetre, kTour, {.bouton = 2, .etat = {.foreColor = QColor(255, 255, 255)}}, [&fenetre] { entourerDateCliquee(fenetre); });
}

} // namespace misc
