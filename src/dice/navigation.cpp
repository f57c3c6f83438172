#include "dice/navigation.h"
#include "dice/deajouer.h"
#include "dice/tricktable.h"
#include "platform/services.h"

namespace dice {

namespace {

constexpr int kRideauFerme = 159;

void information(const QString& texte)
{
    platform::services().dialogs->msgBox(texte, 64, QStringLiteral("Information!"));
}

// Where the running trick stands in the menu's order; -1 with no trick running.
int rangDuTour(const Deajouer& fenetre)
{
    const app::TrickTable& tours = trickTable();
    for (std::size_t rang = 0; rang < tours.size(); ++rang)
        if (tours[rang].code == fenetre.codetour)
            return static_cast<int>(rang);
    return -1;
}

void ajouterClic(platform::MouseHandlers& handlers, std::function<void()> command)
{
    handlers.click = [previous = handlers.click, command] {
        if (previous)
            previous();
        command();
    };
}

} // namespace

void tourPrecedent(Deajouer& fenetre)
{
    const int rang = rangDuTour(fenetre);
    if (rang < 0)
        return;
    if (rang == 0) {
        information(QStringLiteral("Ce tour est le premier de la liste. "));
        return;
    }
    fenetre.demarrerTour(trickTable()[rang - 1].number);
}

void tourSuivant(Deajouer& fenetre)
{
    const int rang = rangDuTour(fenetre);
    if (rang < 0)
        return;
    if (rang + 1 == static_cast<int>(trickTable().size())) {
        information(QStringLiteral("Ce tour est le dernier de la liste. "));
        return;
    }
    fenetre.demarrerTour(trickTable()[rang + 1].number);
}

void refaireLeTour(Deajouer& fenetre)
{
    fenetre.AFFICHERTOUR->setBitmap(kRideauFerme);
    if (fenetre.codetour == QLatin1String("0")) {
        information(QStringLiteral("Vous devez démarrer un tour de brivane pour afficher le contenu."));
        return;
    }
    fenetre.demarrerTour(fenetre.runningTrick());
}

void installerNavigation(Deajouer& fenetre)
{
    Deajouer* f = &fenetre;
    fenetre.setCommand(QStringLiteral("TOURTOURDAVANT"), [f] { tourPrecedent(*f); });
    fenetre.setCommand(QStringLiteral("TOURPROCHAINTOUR"), [f] { tourSuivant(*f); });
    ajouterClic(fenetre.Command3DLEFT[2]->mouse(), [f] { f->click(QStringLiteral("TOURTOURDAVANT")); });
    ajouterClic(fenetre.Command3DLEFT[3]->mouse(), [f] { f->click(QStringLiteral("TOURPROCHAINTOUR")); });

    // Any mouse button restarts, on its release.
    platform::MouseHandlers& restart = fenetre.AFFICHERTOUR->mouse();
    restart.mouseUp = [previous = restart.mouseUp, f](int button, int shift, int x, int y) {
        if (previous)
            previous(button, shift, x, y);
        refaireLeTour(*f);
    };

    // N°83's nets read the pointer where the page last saw it.
    platform::MouseHandlers& page = fenetre.page->mouse();
    page.mouseMove = [previous = page.mouseMove, f](int button, int shift, int x, int y) {
        f->positionPointeur = QPoint(x, y);
        if (previous)
            previous(button, shift, x, y);
    };
}

} // namespace dice
