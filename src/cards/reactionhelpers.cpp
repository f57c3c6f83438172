#include "cards/reactionhelpers.h"
#include "cards/cartes.h"
#include "platform/controls.h"
#include "platform/surface.h"

namespace cards {

namespace {
constexpr int transparentFill = 1;
constexpr int margin = 5;
constexpr int cardWidth = 71;
constexpr int cardHeight = 96;
} // namespace

void addCardReactions(Cartes& fenetre, int number, CardReactions reactions)
{
    takeDoubleClicks(fenetre.trick(number), reactions);
    auto& hook = fenetre.trick(number).image;
    hook = [before = std::move(hook), reactions = std::move(reactions)](const QString& card,
                                                                        const app::MouseEvent& event) {
        if (before)
            before(card, event);
        runCardEvent(reactions, card, event);
    };
}

void drawCardFrame(platform::Surface& page, QPoint corner, const QColor& colour)
{
    page.setFillStyle(transparentFill);
    page.box(corner.x() - margin, corner.y() - margin, corner.x() + cardWidth + margin, corner.y() + cardHeight + margin,
             colour);
}

int placeIn(const CardLayout& layout, const QString& card)
{
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (card == QLatin1String(layout[i].card))
            return int(i);
    return -1;
}

void showBack(const Cartes& fenetre, platform::ImageControl& image)
{
    const int back = fenetre.cardback->bitmapNumber();
    if (back != 0)
        image.setBitmap(back);
    else
        image.setPicture(fenetre.cardback->picture());
}

} // namespace cards
