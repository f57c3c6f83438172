#include "app/tricknavigation.h"
#include "app/fenetretour.h"
#include "platform/services.h"

namespace app {

namespace {

constexpr int kRideauFerme = 159;

const TrickTable& tableDesTours(const FenetreTour& fenetre)
{
    static const TrickTable aucun;
    const TrickTable* tours = fenetre.profile().tricks;
    return tours ? *tours : aucun;
}

// Where the running trick stands in the menu's order; -1 with no trick of the window running.
int rangDuTour(const FenetreTour& fenetre)
{
    const TrickTable& tours = tableDesTours(fenetre);
    for (std::size_t rang = 0; rang < tours.size(); ++rang)
        if (tours[rang].code() == fenetre.codetour)
            return static_cast<int>(rang);
    return -1;
}

// Runs the command after what the handler already did.
} // namespace

QString premierDeLaListe() { return QStringLiteral("Ce tour est le premier de la liste. "); }
QString dernierDeLaListe() { return QStringLiteral("Ce tour est le dernier de la liste. "); }
QString aucunTourARefaire()
{
    return QStringLiteral("Vous devez démarrer un tour de brivane pour afficher le contenu.");
}

void tourPrecedent(FenetreTour& fenetre)
{
    const int rang = rangDuTour(fenetre);
    if (rang == 0)
        platform::informationBox(premierDeLaListe());
    else if (rang > 0)
        fenetre.startTrick(tableDesTours(fenetre)[std::size_t(rang - 1)].number);
}

void tourSuivant(FenetreTour& fenetre)
{
    const TrickTable& tours = tableDesTours(fenetre);
    const int rang = rangDuTour(fenetre);
    if (rang < 0)
        return;
    if (rang + 1 == int(tours.size()))
        platform::informationBox(dernierDeLaListe());
    else
        fenetre.startTrick(tours[std::size_t(rang + 1)].number);
}

void refaireLeTour(FenetreTour& fenetre)
{
    fenetre.AFFICHERTOUR->setBitmap(kRideauFerme);
    if (fenetre.codetour == QLatin1String("0")) {
        platform::informationBox(aucunTourARefaire());
        return;
    }
    if (const int rang = rangDuTour(fenetre); rang >= 0)
        fenetre.startTrick(tableDesTours(fenetre)[std::size_t(rang)].number);
}

void installTrickNavigation(FenetreTour& fenetre)
{
    FenetreTour* f = &fenetre;
    fenetre.setCommand(QStringLiteral("TOURTOURDAVANT"), [f] { tourPrecedent(*f); });
    fenetre.setCommand(QStringLiteral("TOURPROCHAINTOUR"), [f] { tourSuivant(*f); });
    platform::chainAfter(fenetre.Command3DLEFT[2]->mouse().click, [f] { f->click(QStringLiteral("TOURTOURDAVANT")); });
    platform::chainAfter(fenetre.Command3DLEFT[3]->mouse().click, [f] { f->click(QStringLiteral("TOURPROCHAINTOUR")); });

    // Any mouse button restarts, on its release.
    platform::MouseHandlers& rideau = fenetre.AFFICHERTOUR->mouse();
    platform::chainAfter(rideau.mouseUp, [f](int, int, int, int) { refaireLeTour(*f); });
}

} // namespace app
