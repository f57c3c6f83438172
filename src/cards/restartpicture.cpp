#include "cards/restartpicture.h"
#include "app/pages/windowpages.h"
#include "cards/cartes.h"
#include "cards/reactionhelpers.h"
#include "platform/controls.h"

namespace cards {

namespace {

constexpr int litFace = 158;
constexpr int normalFace = 159;

} // namespace

void addRestartPicture(Cartes& fenetre, int number, int secretPage)
{
    const app::TrickInfo* row = fenetre.trickInfo(number);
    if (!row)
        return;
    auto onThePage = [&fenetre, code = row->code(), secretPage] {
        return fenetre.codetour == code
            && app::pages::onTextPage(fenetre, app::pages::PageKind::Secret, secretPage);
    };
    CardReactions reactions;
    reactions.carries = [](const QString& card) { return card == QLatin1String("card7s"); };
    reactions.leftDown = [&fenetre, onThePage](const QString& card) {
        if (onThePage())
            fenetre.card(card)->setBitmap(normalFace);
    };
    reactions.mouseUp = [&fenetre, onThePage](const QString& card, const app::MouseEvent& event) {
        if ((event.button & platform::LeftButton) && onThePage())
            fenetre.card(card)->setBitmap(litFace);
    };
    addCardReactions(fenetre, number, std::move(reactions));
}

} // namespace cards
