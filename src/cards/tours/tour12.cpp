// N°12 "Ordivision": nine court cards in a 3 x 3 grid, a panel inviting the spectator to
// press the recorded-instructions button, which then leads the trick. The court cards of
// the grid: the left button puts the spectator on a card (a yellow frame, and before the
// first instruction the parity letter the Magnéto reads), the right button eliminates it
// (blurred), a double click brings it back.
#include "app/magneto.h"
#include "cards/cartes.h"
#include "cards/deck.h"
#include "cards/figures.h"
#include "cards/reactionhelpers.h"
#include "platform/controls.h"

namespace cards {

namespace {

constexpr int kTour = 12;

// The nine court cards in a 3 x 3 grid.
const CardLayout& courtGrid12()
{
    // The grid the recorded instructions lead the spectator over.
    static const CardLayout layout = [] {
        CardLayout places;
        for (const app::MagnetoPlace& place : app::magnetoGrid())
            places.push_back({place.image, place.corner.x(), place.corner.y()});
        return places;
    }();
    return layout;
}

// The blurred face (270..278) that a court card of the grid shows once the spectator
// eliminates it; 0 for a card that is not in the grid.
int visageFlou12(const QString& carte)
{
    static const struct {
        const char* carte;
        int flou;
    } visages[] = {
        {"cardjd", 270}, {"cardjh", 271}, {"cardjs", 272}, {"cardkc", 273}, {"cardkh", 274},
        {"cardks", 275}, {"cardqd", 276}, {"cardqh", 277}, {"cardqs", 278},
    };
    for (const auto& visage : visages)
        if (carte == QLatin1String(visage.carte))
            return visage.flou;
    return 0;
}

const app::MagnetoSequence sequence12 = {.panel = 296,
                                          .ink = QColor(255, 255, 255),
                                          .voice = QStringLiteral("sound\\A12IS"),
                                          .lastCard = "la DAME de COEUR"};

void placeSpectator(Cartes& fenetre, const QString& carte)
{
    if (fenetre.onTrickScreen(kTour))
        app::placeSpectator(fenetre, app::magnetoPlaceOf(carte));
}

void eliminer(Cartes& fenetre, const QString& carte)
{
    if (!fenetre.onTrickScreen(kTour))
        return;
    fenetre.card(carte)->setBitmap(visageFlou12(carte));
    app::leavePlace(fenetre, app::magnetoPlaceOf(carte));
}

void ramener(Cartes& fenetre, const QString& carte)
{
    if (!fenetre.onTrickScreen(kTour))
        return;
    fenetre.card(carte)->setBitmap(cardFace(carte));
    app::leavePlace(fenetre, app::magnetoPlaceOf(carte));
}

void installerCartes12(Cartes& fenetre)
{
    CardReactions reactions;
    reactions.carries = [](const QString& carte) { return app::magnetoPlaceOf(carte) >= 0; };
    reactions.leftDown = [&fenetre](const QString& carte) { placeSpectator(fenetre, carte); };
    reactions.rightDown = [&fenetre](const QString& carte) { eliminer(fenetre, carte); };
    reactions.dblClick = [&fenetre](const QString& carte) { ramener(fenetre, carte); };
    addCardReactions(fenetre, kTour, std::move(reactions));
}

} // namespace

void installerTour12(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        layCards(fenetre, courtGrid12(), Face::Up, Stacking::ToFront);

        app::showMagnetoInvitation(fenetre, sequence12);
    });
    installerCartes12(fenetre);
    app::addMagnetoButton(fenetre, kTour, sequence12);
}

} // namespace cards
