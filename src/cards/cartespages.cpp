// The card window's side of its page commands: the card images the pages place, and the
// commands installed with them.
#include "app/tricknavigation.h"
#include "cards/cartes.h"
#include "cards/cartespages.h"
#include "cards/printing.h"
#include "platform/controls.h"
#include <QDebug>

namespace cards {

namespace {

void placeCard(Cartes& fenetre, const app::pages::CardPlacement& card)
{
    platform::ImageControl* image = fenetre.card(card.card);
    if (!image) {
        qWarning() << "page names an unknown card image:" << card.card;
        return;
    }
    app::pages::placeCardImage(*image, card, fenetre.cardback->picture());
}

} // namespace

app::pages::WindowPages& installCartesPages(Cartes& fenetre)
{
    // Once per window: a second call would run every page button twice.
    if (auto* installed = app::pages::WindowPages::installed(fenetre))
        return *installed;

    app::pages::PageSettings settings;
    settings.pageFolder = QStringLiteral("cards");
    settings.effectItems = 2;
    settings.secretItems = 8;
    // Effet page 2 has no page behind it and leaves the picture box as it is.
    settings.hidesPicture = [](app::pages::PageKind kind, int k) {
        return !(kind == app::pages::PageKind::Effect && k == 2);
    };
    auto* pages = new app::pages::WindowPages(fenetre, std::move(settings));   // owned by the window
    pages->surfaceTarget().onCard = [&fenetre](const app::pages::CardPlacement& card) { placeCard(fenetre, card); };
    pages->installCommands();

    app::installTrickNavigation(fenetre);
    installPrinting(fenetre);
    return *pages;
}

} // namespace cards
