#include "misc/saisiepage.h"
#include "app/magneto.h"
#include "misc/form2.h"
#include "platform/events.h"
#include "platform/surface.h"
#include <QCursor>

namespace misc {

namespace {

void preparerEtat(platform::Surface& page, const EtatDessin& etat)
{
    if (etat.fillStyle)
        page.setFillStyle(*etat.fillStyle);
    if (etat.fillColor)
        page.setFillColor(*etat.fillColor);
    if (etat.foreColor)
        page.setForeColor(*etat.foreColor);
    if (etat.drawWidth)
        page.setDrawWidth(*etat.drawWidth);
}

// 1 for the left button alone, 2 for the right one alone; 0 otherwise.
int numeroDuBouton(int bouton)
{
    if (bouton == platform::LeftButton)
        return 1;
    if (bouton == platform::RightButton)
        return 2;
    return 0;
}

void pressionPage(Form2& fenetre, int bouton, int x, int y)
{
    // The middle button does nothing, not even the hand-over.
    if (numeroDuBouton(bouton) == 0)
        return;
    fenetre.CurrentX = float(x);
    fenetre.CurrentY = float(y);
}

void mouvementPage(Form2& fenetre, int x, int y)
{
    fenetre.CurrentX = float(x);
    fenetre.CurrentY = float(y);
    // A trick that shows another pointer over part of its screen sets it after this.
    fenetre.page->setPointer(QCursor(Qt::ArrowCursor));
    if (fenetre.compteurson == QLatin1String("0"))
        app::eteindreMagneto(fenetre);
}

} // namespace

bool dansZone(const QRect& zone, float x, float y)
{
    return x > zone.left() && x < zone.right() && y > zone.top() && y < zone.bottom();
}

void addPageClick(Form2& fenetre, int numero, ClicPage clic, std::function<void()> reaction)
{
    auto jouer = [&fenetre, numero, clic = std::move(clic), reaction = std::move(reaction)](const app::MouseEvent& evenement) {
        if (evenement.kind != app::MouseEvent::Down || numeroDuBouton(evenement.button) != clic.bouton)
            return;
        // The page's play never runs on a text page (the bibliography page keeps the caption).
        if (!fenetre.titrepage.isEmpty())
            return;
        const app::TrickInfo* row = fenetre.trickInfo(numero);
        if (!row || fenetre.titrefenetre() != (clic.legende.isEmpty() ? row->startCaption : clic.legende))
            return;
        preparerEtat(*fenetre.page, clic.etat);
        reaction();
    };
    platform::chainAfter(fenetre.trick(numero).page, std::move(jouer));
}

void installerSaisiePage(Form2& fenetre)
{
    Form2* f = &fenetre;
    platform::MouseHandlers& souris = fenetre.page->mouse();
    // Before the running trick's hook, which reads the click point.
    platform::chainBefore(souris.mouseDown,
                          [f](int bouton, int, int x, int y) { pressionPage(*f, bouton, x, y); });
    platform::chainAfter(souris.mouseMove, [f](int, int, int x, int y) { mouvementPage(*f, x, y); });
}

} // namespace misc
