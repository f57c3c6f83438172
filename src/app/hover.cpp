#include "app/hover.h"
#include "app/fenetretour.h"
#include <QAction>
#include <QEvent>
#include <QMenu>

namespace app {

namespace {

struct BoutonGauche {
    int index;
    int normal;
    int allume;
    const char* statut;
    int partenaire;   // the other button of its pair, -1 when none
};

const BoutonGauche kGauche[] = {
    {0, 135, 136, "Description du tour (effet)", -1},
    {1, 146, 147, "Le secret du tour (secret)", -1},
    {2, 156, 157, "Le tour précédent", 3},
    {3, 154, 155, "Le tour suivant", 2},
    {5, 142, 143, "Page précédente", 6},
    {6, 140, 141, "Page suivante", 5},
};

constexpr int kRideauFerme = 159;
constexpr int kRideauOuvert = 158;

struct BoutonHaut {
    int normal;
    int allume;
    const char* statut;
};

// The top panel's button that leads to each trick window, in WindowId order.
const BoutonHaut kVersFenetre[] = {
    {202, 203, "Tours de cartes"},
    {200, 201, "Tours divers"},
    {210, 211, "La brivane des chiffres"},
    {206, 207, "Les dés à jouer"},
};

BoutonHaut boutonVers(WindowId cible)
{
    const auto index = std::size_t(cible);
    return index < std::size(kVersFenetre) ? kVersFenetre[index] : BoutonHaut{0, 0, ""};
}
const BoutonHaut kQuitter = {208, 209, "Quitter"};

// Command3DTOP 0, 1, 3 and 5: the three other windows, then leaving.
const int kIndexHaut[] = {0, 1, 3, 5};

BoutonHaut boutonHaut(const FenetreTour& fenetre, int index)
{
    switch (index) {
    case 0: return boutonVers(fenetre.profile().topTargets[0]);
    case 1: return boutonVers(fenetre.profile().topTargets[1]);
    case 3: return boutonVers(fenetre.profile().topTargets[2]);
    default: return kQuitter;
    }
}

enum class Quand { Toujours, SonActif, SonCoupe };

struct BoutonBas {
    int index;
    int normal;
    int allume;
    const char* statut;
    Quand quand;
};

// Button 8, the padlock, is apart: its picture shows the lock, not the pointer.
const BoutonBas kBas[] = {
    {0, 131, 132, "Plein écran", Quand::Toujours},
    {1, 150, 151, "Son ON", Quand::SonActif},
    {5, 152, 153, "Son OFF", Quand::SonCoupe},
    {2, 128, 129, "A propos de l'auteur...", Quand::Toujours},
    {3, 125, 126, "Afficher la calculatrice", Quand::Toujours},
    {4, 133, 134, "Ecran normal", Quand::Toujours},
    {6, 123, 124, "Applaudissez", Quand::Toujours},
};

bool sonActif(const FenetreTour& fenetre)
{
    return fenetre.compteurson == QLatin1String("0");
}

bool vaut(const FenetreTour& fenetre, Quand quand)
{
    switch (quand) {
    case Quand::Toujours: return true;
    case Quand::SonActif: return fenetre.compteurson == QLatin1String("0");
    case Quand::SonCoupe: return fenetre.compteurson == QLatin1String("1");
    }
    return false;
}

bool allume(const FenetreTour& fenetre)
{
    return fenetre.Labelallboutons == QLatin1String("on");
}

void allumerGauche(FenetreTour& fenetre, const BoutonGauche& bouton)
{
    ecrireStatut(fenetre, QString::fromUtf8(bouton.statut));
    fenetre.Command3DLEFT[bouton.index]->setBitmap(bouton.allume);
    if (bouton.partenaire >= 0)
        for (const BoutonGauche& autre : kGauche)
            if (autre.index == bouton.partenaire)
                fenetre.Command3DLEFT[autre.index]->setBitmap(autre.normal);
}

void hoverTopButton(FenetreTour& fenetre, int index)
{
    const BoutonHaut bouton = boutonHaut(fenetre, index);
    ecrireStatut(fenetre, QString::fromUtf8(bouton.statut));
    fenetre.Command3DTOP[index]->setBitmap(bouton.allume);
    for (int autre : kIndexHaut)
        if (autre != index)
            fenetre.Command3DTOP[autre]->setBitmap(boutonHaut(fenetre, autre).normal);
    fenetre.Labelallboutons = QStringLiteral("on");
}

void hoverBottomButton(FenetreTour& fenetre, const BoutonBas& bouton)
{
    if (!vaut(fenetre, bouton.quand))
        return;
    fenetre.Imagebottom[bouton.index]->setBitmap(bouton.allume);
    ecrireStatut(fenetre, QString::fromUtf8(bouton.statut));
    fenetre.Labelallboutons = QStringLiteral("on");
}

void hoverPadlock(FenetreTour& fenetre)
{
    const bool visible = fenetre.SECRET->menuAction()->isEnabled();
    ecrireStatut(fenetre, visible ? QStringLiteral("Rubrique secret visible") : QStringLiteral("Rubrique secret invisible"));
    fenetre.Labelallboutons = QStringLiteral("on");
}

void hoverCurtain(FenetreTour& fenetre)
{
    fenetre.AFFICHERTOUR->setBitmap(kRideauOuvert);
    ecrireStatut(fenetre, QStringLiteral("Refaire le tour"));
    // Only the miscellaneous window counts its curtain as a lit button.
    if (fenetre.profile().restartHoverLights)
        fenetre.Labelallboutons = QStringLiteral("on");
}

// What a pointer move over one of the surfaces around the buttons does.
struct Surface {
    bool videStatut;
    bool gauche, haut, bas;   // the panels it puts back when a button was lit
};

void hoverSurface(FenetreTour& fenetre, const Surface& surface)
{
    if (surface.videStatut)
        ecrireStatut(fenetre, QString());
    if (!allume(fenetre) || !(surface.gauche || surface.haut || surface.bas))
        return;
    if (surface.gauche)
        restaurerPanneauGauche(fenetre);
    if (surface.haut)
        restaurerPanneauHaut(fenetre);
    if (surface.bas)
        restaurerPanneauBas(fenetre);
    fenetre.Labelallboutons = QStringLiteral("out");
}

const Surface kFenetre = {true, true, true, true};
const Surface kPanneauGauche = {true, true, false, false};
const Surface kPanneauHaut = {false, false, true, false};
const Surface kPanneauBas = {true, false, false, true};
const Surface kBordureHaut = {true, false, true, false};
const Surface kBordureBas = {true, false, false, true};
const Surface kBordureGauche = {true, false, false, false};

// Adds a step before what the handler already did.
void avantMouvement(platform::MouseHandlers& handlers, std::function<void()> etape)
{
    platform::chainBefore(handlers.mouseMove, [etape = std::move(etape)](int, int, int, int) { etape(); });
}

void avantAppui(platform::MouseHandlers& handlers, std::function<void()> etape)
{
    platform::chainBefore(handlers.mouseDown, [etape = std::move(etape)](int, int, int, int) { etape(); });
}

// The window's own surface is a plain widget: its moves are watched.
class WindowHover : public QObject {
public:
    explicit WindowHover(FenetreTour& fenetre)
        : QObject(&fenetre), fenetre_(fenetre), client_(fenetre.client) {}

protected:
    // The filter still sees events while the window's children are being destroyed, when
    // the window is no longer a FenetreTour: only the remembered client is compared then.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && watched == client_)
            hoverSurface(fenetre_, kFenetre);
        return false;
    }

private:
    FenetreTour& fenetre_;
    const QObject* client_;
};

} // namespace

int imageVersFenetre(WindowId cible)
{
    return boutonVers(cible).normal;
}

void ecrireStatut(FenetreTour& fenetre, const QString& texte)
{
    fenetre.LABELPANEL3DBOTTOM->setText(texte);
    fenetre.LABELPANEL3DBOTTOM->adjustSize();
}

void restaurerPanneauGauche(FenetreTour& fenetre)
{
    for (const BoutonGauche& bouton : kGauche)
        fenetre.Command3DLEFT[bouton.index]->setBitmap(bouton.normal);
    fenetre.AFFICHERTOUR->setBitmap(kRideauFerme);
}

void restaurerPanneauHaut(FenetreTour& fenetre)
{
    for (int index : kIndexHaut)
        fenetre.Command3DTOP[index]->setBitmap(boutonHaut(fenetre, index).normal);
}

void restaurerPanneauBas(FenetreTour& fenetre)
{
    for (const BoutonBas& bouton : kBas)
        if (bouton.quand == Quand::Toujours)
            fenetre.Imagebottom[bouton.index]->setBitmap(bouton.normal);
    if (sonActif(fenetre))
        fenetre.Imagebottom[1]->setBitmap(150);
    else if (fenetre.compteurson == QLatin1String("1"))
        fenetre.Imagebottom[5]->setBitmap(152);
}

void hoverPage(FenetreTour& fenetre)
{
    hoverSurface(fenetre, kFenetre);
}

void installHover(FenetreTour& fenetre)
{
    FenetreTour* f = &fenetre;
    for (const BoutonGauche& bouton : kGauche) {
        platform::MouseHandlers& souris = fenetre.Command3DLEFT[bouton.index]->mouse();
        avantMouvement(souris, [f, &bouton] {
            allumerGauche(*f, bouton);
            f->Labelallboutons = QStringLiteral("on");
        });
        // A press lights the button without counting it as hovered.
        avantAppui(souris, [f, &bouton] {
            allumerGauche(*f, bouton);
            const bool page = bouton.index == 0 || bouton.index == 1;
            if (page && f->profile().pageCommandsResetPageButtons) {
                f->Command3DLEFT[5]->setBitmap(142);
                f->Command3DLEFT[6]->setBitmap(140);
            }
        });
    }
    avantMouvement(fenetre.AFFICHERTOUR->mouse(), [f] { hoverCurtain(*f); });
    avantAppui(fenetre.AFFICHERTOUR->mouse(), [f] { f->AFFICHERTOUR->setBitmap(kRideauOuvert); });

    for (int index : kIndexHaut)
        avantMouvement(fenetre.Command3DTOP[index]->mouse(), [f, index] { hoverTopButton(*f, index); });

    for (const BoutonBas& bouton : kBas)
        avantMouvement(fenetre.Imagebottom[bouton.index]->mouse(), [f, &bouton] { hoverBottomButton(*f, bouton); });
    avantMouvement(fenetre.Imagebottom[8]->mouse(), [f] { hoverPadlock(*f); });

    const std::pair<platform::Surface*, const Surface*> surfaces[] = {
        {fenetre.Panel3DLEFT, &kPanneauGauche}, {fenetre.Panel3DTOP, &kPanneauHaut},
        {fenetre.Panel3DBOTTOM, &kPanneauBas},  {fenetre.bordure[0], &kBordureHaut},
        {fenetre.bordure[1], &kBordureBas},     {fenetre.bordure[2], &kBordureGauche},
    };
    for (const auto& [widget, surface] : surfaces)
        avantMouvement(widget->mouse(), [f, surface = surface] { hoverSurface(*f, *surface); });
    avantMouvement(fenetre.page->mouse(), [f] { hoverPage(*f); });
    fenetre.client->installEventFilter(new WindowHover(fenetre));
}

} // namespace app
