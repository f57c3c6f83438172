#include "app/tricknavigation.h"
#include "app/fenetretour.h"
#include "platform/services.h"

namespace app {

namespace {

constexpr int kCurtainClosed = 159;

const TrickTable& trickTableOf(const FenetreTour& fenetre)
{
    static const TrickTable aucun;
    const TrickTable* tours = fenetre.profile().tricks;
    return tours ? *tours : aucun;
}

// Where the running trick stands in the menu's order; -1 with no trick of the window running.
int runningTrickIndex(const FenetreTour& fenetre)
{
    const TrickTable& tours = trickTableOf(fenetre);
    for (std::size_t rang = 0; rang < tours.size(); ++rang)
        if (tours[rang].code() == fenetre.codetour)
            return static_cast<int>(rang);
    return -1;
}

} // namespace

QString firstInListMessage() { return QStringLiteral("Ce tour est le premier de la liste. "); }
QString lastInListMessage() { return QStringLiteral("Ce tour est le dernier de la liste. "); }
QString noTrickToRestartMessage()
{
    return QStringLiteral("Vous devez démarrer un tour de brivane pour afficher le contenu.");
}

void previousTrick(FenetreTour& fenetre)
{
    const int rang = runningTrickIndex(fenetre);
    if (rang == 0)
        platform::informationBox(firstInListMessage());
    else if (rang > 0)
        fenetre.startTrick(trickTableOf(fenetre)[std::size_t(rang - 1)].number);
}

void nextTrick(FenetreTour& fenetre)
{
    const TrickTable& tours = trickTableOf(fenetre);
    const int rang = runningTrickIndex(fenetre);
    if (rang < 0)
        return;
    if (rang + 1 == int(tours.size()))
        platform::informationBox(lastInListMessage());
    else
        fenetre.startTrick(tours[std::size_t(rang + 1)].number);
}

void restartTrick(FenetreTour& fenetre)
{
    fenetre.AFFICHERTOUR->setBitmap(kCurtainClosed);
    if (fenetre.codetour == QLatin1String("0")) {
        platform::informationBox(noTrickToRestartMessage());
        return;
    }
    if (const int rang = runningTrickIndex(fenetre); rang >= 0)
        fenetre.startTrick(trickTableOf(fenetre)[std::size_t(rang)].number);
}

void installTrickNavigation(FenetreTour& fenetre)
{
    FenetreTour* f = &fenetre;
    fenetre.setCommand(QStringLiteral("TOURTOURDAVANT"), [f] { previousTrick(*f); });
    fenetre.setCommand(QStringLiteral("TOURPROCHAINTOUR"), [f] { nextTrick(*f); });
    platform::chainAfter(fenetre.Command3DLEFT[2]->mouse().click, [f] { f->click(QStringLiteral("TOURTOURDAVANT")); });
    platform::chainAfter(fenetre.Command3DLEFT[3]->mouse().click, [f] { f->click(QStringLiteral("TOURPROCHAINTOUR")); });

    // Any mouse button restarts, on its release.
    platform::MouseHandlers& rideau = fenetre.AFFICHERTOUR->mouse();
    platform::chainAfter(rideau.mouseUp, [f](int, int, int, int) { restartTrick(*f); });
}

} // namespace app
