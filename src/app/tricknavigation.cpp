#include "app/tricknavigation.h"
#include "app/fenetretour.h"
#include "platform/controls.h"
#include "platform/services.h"

namespace app {

namespace {

constexpr int kCurtainClosed = 159;

const TrickTable& trickTableOf(const FenetreTour& window)
{
    static const TrickTable none;
    const TrickTable* table = window.profile().tricks;
    return table ? *table : none;
}

// Where the running trick stands in the menu's order; -1 with no trick of the window running.
int runningTrickIndex(const FenetreTour& window)
{
    const TrickTable& table = trickTableOf(window);
    for (std::size_t index = 0; index < table.size(); ++index)
        if (table[index].code() == window.codetour)
            return static_cast<int>(index);
    return -1;
}

} // namespace

QString firstInListMessage() { return QStringLiteral("Ce tour est le premier de la liste. "); }
QString lastInListMessage() { return QStringLiteral("Ce tour est le dernier de la liste. "); }
QString noTrickToRestartMessage()
{
    return QStringLiteral("Vous devez démarrer un tour de brivane pour afficher le contenu.");
}

void previousTrick(FenetreTour& window)
{
    const int index = runningTrickIndex(window);
    if (index == 0)
        platform::informationBox(firstInListMessage());
    else if (index > 0)
        window.startTrick(trickTableOf(window)[std::size_t(index - 1)].number);
}

void nextTrick(FenetreTour& window)
{
    const TrickTable& table = trickTableOf(window);
    const int index = runningTrickIndex(window);
    if (index < 0)
        return;
    if (index + 1 == int(table.size()))
        platform::informationBox(lastInListMessage());
    else
        window.startTrick(table[std::size_t(index + 1)].number);
}

void restartTrick(FenetreTour& window)
{
    window.AFFICHERTOUR->setBitmap(kCurtainClosed);
    if (window.codetour == QLatin1String("0")) {
        platform::informationBox(noTrickToRestartMessage());
        return;
    }
    if (const int index = runningTrickIndex(window); index >= 0)
        window.startTrick(trickTableOf(window)[std::size_t(index)].number);
}

void installTrickNavigation(FenetreTour& window)
{
    FenetreTour* f = &window;
    window.setCommand(QStringLiteral("TOURTOURDAVANT"), [f] { previousTrick(*f); });
    window.setCommand(QStringLiteral("TOURPROCHAINTOUR"), [f] { nextTrick(*f); });
    platform::chainAfter(window.Command3DLEFT[2]->mouse().click, [f] { f->click(QStringLiteral("TOURTOURDAVANT")); });
    platform::chainAfter(window.Command3DLEFT[3]->mouse().click, [f] { f->click(QStringLiteral("TOURPROCHAINTOUR")); });

    // Any mouse button restarts, on its release.
    platform::MouseHandlers& curtain = window.AFFICHERTOUR->mouse();
    platform::chainAfter(curtain.mouseUp, [f](int, int, int, int) { restartTrick(*f); });
}

} // namespace app
