#include "misc/saisiepage.h"
#include "app/magneto.h"
#include "app/hover.h"
#include "misc/form2.h"
#include "platform/events.h"
#include "platform/services.h"
#include <QCursor>

namespace misc {

namespace {

using Legende = LigneSaisie::Legende;
using Action = LigneSaisie::Action;

const QColor kRouge(255, 0, 0);
const QColor kBlanc(255, 255, 255);
const QColor kNoir(0, 0, 0);
const QColor kGrisPalette8(128, 128, 128);

// N°39's central plate: a right click inside it handles the innkeeper's plate.
const QRect kAssietteCentrale39 = QRect(QPoint(470, 180), QPoint(530, 240));

// Rectangles are given by their edges, as the hit tests compare them.
QRect zone(int gauche, int haut, int droite, int bas) { return QRect(QPoint(gauche, haut), QPoint(droite, bas)); }

LigneSaisie ligne(int tour, int bouton, Procedure procedure, EtatDessin etat = {})
{
    LigneSaisie l;
    l.tour = tour;
    l.bouton = bouton;
    l.etat = etat;
    l.procedure = procedure;
    return l;
}

LigneSaisie enLigne(int tour, int bouton, EtatDessin etat = {})
{
    LigneSaisie l;
    l.tour = tour;
    l.bouton = bouton;
    l.etat = etat;
    l.action = Action::EnLigne;
    return l;
}

LigneSaisie avecZone(LigneSaisie l, QRect z)
{
    l.zone = z;
    return l;
}

EtatDessin avant(std::optional<int> fillStyle, std::optional<QColor> fillColor, std::optional<QColor> foreColor,
                 std::optional<int> drawWidth)
{
    return EtatDessin{fillStyle, fillColor, foreColor, drawWidth, false};
}
EtatDessin plume(QColor foreColor) { return avant({}, {}, foreColor, {}); }

std::vector<LigneSaisie> construireLignes()
{
    using P = Procedure;
    std::vector<LigneSaisie> l;
    // Left button.
    for (int k = 1; k <= 5; ++k)
        l.push_back(avecZone(enLigne(3, 1), zone(109 + 80 * (k - 1), 380, 189 + 80 * (k - 1), 410)));
    for (int tour : {4, 5, 13})
        l.push_back(ligne(tour, 1, P::entourercase, plume(kRouge)));
    l.push_back(ligne(18, 1, P::choisirheure));
    l.push_back(ligne(63, 1, P::entourercase, plume(kRouge)));
    l.push_back(enLigne(9, 1, avant(1, {}, {}, 3)));
    l.push_back(ligne(17, 1, P::clicjeu1));
    l.push_back(ligne(22, 1, P::clicjeu1));
    l.push_back(ligne(32, 1, P::clicjeu1, avant(0, kBlanc, QColor(240, 240, 240), 5)));
    l.push_back(ligne(33, 1, P::clicjeu1, plume(kRouge)));
    {
        LigneSaisie chapeaux = ligne(34, 1, P::clicjeu1);
        chapeaux.compteurdejeu = QStringLiteral("1");
        l.push_back(chapeaux);
    }
    l.push_back(ligne(37, 1, P::clicjeu1));
    l.push_back(ligne(39, 1, P::clicjeu1, avant(0, QColor(245, 245, 245), QColor(245, 245, 245), 1)));
    l.push_back(ligne(42, 1, P::clicjeu1));
    l.push_back(ligne(50, 1, P::clicjeu2, plume(kNoir)));
    l.push_back(ligne(51, 1, P::clicjeu2));
    l.push_back(ligne(128, 1, P::clicjeu2));
    l.push_back(ligne(54, 1, P::clicjeu2, avant(0, kBlanc, kBlanc, 1)));
    l.push_back(ligne(64, 1, P::clicjeu2));
    l.push_back(ligne(69, 1, P::clicjeu2));
    l.push_back(ligne(90, 1, P::clicjeu2));
    l.push_back(ligne(95, 1, P::clicjeu2));
    {
        LigneSaisie partie2 = ligne(94, 1, P::clicjeu3);
        partie2.legende = Legende::Autre;
        partie2.autreLegende = QStringLiteral("Tour N° 94 : Le crime presque parfait (2/2)");
        l.push_back(partie2);
    }
    l.push_back(ligne(97, 1, P::clicjeu3));
    l.push_back(ligne(108, 1, P::clicjeu3));
    l.push_back(ligne(110, 1, P::dessinsymboles));
    l.push_back(ligne(105, 1, P::afficherannuaire));

    // Right button: erasing and restoring colours.
    for (int tour : {4, 5, 13})
        l.push_back(ligne(tour, 2, P::entourercase, plume(kBlanc)));
    l.push_back(enLigne(9, 2, avant(1, {}, {}, 3)));
    l.push_back(ligne(32, 2, P::clicjeu1, avant(0, kGrisPalette8, kNoir, 5)));
    l.push_back(ligne(33, 2, P::clicjeu1, plume(kNoir)));
    {
        LigneSaisie assiettes = ligne(39, 2, P::clicjeu1, avant(0, {}, {}, 1));
        assiettes.etat.couleurDuCompteur = true;
        assiettes.assietteCentrale = true;
        l.push_back(assiettes);
    }
    l.push_back(ligne(42, 2, P::clicjeu2));
    l.push_back(ligne(50, 2, P::clicjeu2, plume(kBlanc)));
    l.push_back(enLigne(51, 2, avant(1, {}, {}, 1)));
    l.push_back(ligne(54, 2, P::clicjeu2, avant(0, kNoir, kNoir, 1)));
    l.push_back(ligne(63, 2, P::entourercase, plume(kBlanc)));
    l.push_back(enLigne(69, 2, avant(1, {}, {}, 2)));
    l.push_back(enLigne(128, 2, avant(1, {}, {}, 1)));
    return l;
}

bool legendeTenue(const Form2& fenetre, const LigneSaisie& ligne)
{
    switch (ligne.legende) {
    case Legende::Autre:
        return fenetre.titrefenetre() == ligne.autreLegende;
    case Legende::Depart:
        break;
    }
    const app::TrickInfo* row = fenetre.trickInfo(ligne.tour);
    return row && fenetre.titrefenetre() == row->startCaption;
}

void preparerEtat(Form2& fenetre, const EtatDessin& etat)
{
    platform::Surface& page = *fenetre.page;
    if (etat.fillStyle)
        page.setFillStyle(*etat.fillStyle);
    if (etat.fillColor)
        page.setFillColor(*etat.fillColor);
    if (etat.foreColor)
        page.setForeColor(*etat.foreColor);
    if (etat.couleurDuCompteur) {
        page.setFillColor(fenetre.couleurcompteurdejeu);
        page.setForeColor(fenetre.couleurcompteurdejeu);
    }
    if (etat.drawWidth)
        page.setDrawWidth(*etat.drawWidth);
}

void jouerLigne(Form2& fenetre, const LigneSaisie& ligne, int bouton)
{
    preparerEtat(fenetre, ligne.etat);
    if (ligne.assietteCentrale && dansZone(kAssietteCentrale39, fenetre.CurrentX, fenetre.CurrentY)) {
        fenetre.page->setFillColor(kNoir);
        fenetre.page->setForeColor(kNoir);
        fenetre.page->circle(500, 210, 30);
    }
    switch (ligne.action) {
    case Action::Procedure:
        fenetre.procedure(ligne.procedure);
        break;
    case Action::EnLigne:
        if (const BlocsTour* blocs = fenetre.blocsDe(ligne.tour); blocs && blocs->clicPage)
            blocs->clicPage(bouton);
        break;
    }
}

void pressionPage(Form2& fenetre, int bouton, int x, int y)
{
    // The middle button does nothing, not even the hand-over.
    if (bouton != platform::LeftButton && bouton != platform::RightButton)
        return;
    fenetre.CurrentX = float(x);
    fenetre.CurrentY = float(y);
    const int numero = bouton == platform::LeftButton ? 1 : 2;
    if (const LigneSaisie* ligne = ligneSaisie(fenetre, numero, float(x), float(y)))
        jouerLigne(fenetre, *ligne, numero);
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

const std::vector<LigneSaisie>& lignesSaisie()
{
    static const std::vector<LigneSaisie> lignes = construireLignes();
    return lignes;
}

const LigneSaisie* ligneSaisie(const Form2& fenetre, int bouton, float x, float y)
{
    // The page's play never runs on a text page (the bibliography page keeps the caption).
    if (!fenetre.titrepage.isEmpty())
        return nullptr;
    for (const LigneSaisie& ligne : lignesSaisie()) {
        if (ligne.bouton != bouton || fenetre.runningTrick() != ligne.tour || !legendeTenue(fenetre, ligne))
            continue;
        if (ligne.zone && !dansZone(*ligne.zone, x, y))
            continue;
        if (!ligne.compteurdejeu.isEmpty() && fenetre.compteurdejeu != ligne.compteurdejeu)
            continue;
        return &ligne;
    }
    return nullptr;
}

void installerSaisiePage(Form2& fenetre)
{
    Form2* f = &fenetre;
    platform::MouseHandlers& souris = fenetre.page->mouse();
    platform::chainAfter(souris.mouseDown, [f](int bouton, int, int x, int y) { pressionPage(*f, bouton, x, y); });
    platform::chainAfter(souris.mouseMove, [f](int, int, int x, int y) { mouvementPage(*f, x, y); });
}

} // namespace misc
