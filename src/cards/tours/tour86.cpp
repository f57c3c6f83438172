// N°86 "Le tour de l'horloge": one of four layouts of eight cards on a ring and two beside
// it; the trick timer animates the ring's centre and the keys stop and restart it. The
// cards: a left press frames the card in red and wipes the frames of the nine other places;
// a right press takes a tail card off the page. The frame follows the card pressed, at its
// place in the layout the start drew.
#include "app/tricktimer.h"
#include "cards/cartes.h"
#include "cards/circles.h"
#include "cards/figures.h"
#include "cards/reactionhelpers.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/timer.h"

namespace cards {

namespace {

constexpr int kTour = 86;

constexpr int layoutCount86 = 4;

// Ten positions, 1..8 clockwise around the ring from the top, 9 and 10 beside it.
const std::array<QPoint, 10>& clockPositions86()
{
    static const std::array<QPoint, 10> positions = {
        QPoint(165, 22),
        QPoint(268, 62),
        QPoint(315, 172),
        QPoint(268, 276),
        QPoint(165, 322),
        QPoint(65, 276),
        QPoint(15, 172),
        QPoint(65, 62),
        QPoint(402, 172),
        QPoint(490, 172),
    };
    return positions;
}

// Layout k (1..4): the card at each position, in position order.
const CardLayout& clock86(int layout)
{
    static const std::vector<CardLayout> layouts = {
        {
            {"card10s", 165, 22},
            {"cardkd", 268, 62},
            {"card5h", 315, 172},
            {"card8c", 268, 276},
            {"card4d", 165, 322},
            {"cardas", 65, 276},
            {"cardqc", 15, 172},
            {"cardjh", 65, 62},
            {"card9c", 402, 172},
            {"card3h", 490, 172},
        },
        {
            {"card4h", 165, 22},
            {"cardqs", 268, 62},
            {"card7d", 315, 172},
            {"cardjc", 268, 276},
            {"card2h", 165, 322},
            {"cardad", 65, 276},
            {"cardks", 15, 172},
            {"cardqc", 65, 62},
            {"card8h", 402, 172},
            {"card6s", 490, 172},
        },
        {
            {"cardjd", 165, 22},
            {"card2h", 268, 62},
            {"card9c", 315, 172},
            {"cardqh", 268, 276},
            {"card10d", 165, 322},
            {"card3s", 65, 276},
            {"cardjc", 15, 172},
            {"card7h", 65, 62},
            {"card5d", 402, 172},
            {"card8s", 490, 172},
        },
        {
            {"cardad", 165, 22},
            {"card8c", 268, 62},
            {"cardkh", 315, 172},
            {"card7d", 268, 276},
            {"card10s", 165, 322},
            {"card4c", 65, 276},
            {"card6d", 15, 172},
            {"cardah", 65, 62},
            {"card9s", 402, 172},
            {"card3d", 490, 172},
        },
    };
    return layoutNumber(layouts, layout);
}

const QColor rouge(255, 0, 0);

// The card's place (1..10) in the current layout, 0 when that layout does not lay it out.
int position(const Cartes& fenetre, const QString& carte)
{
    if (!fenetre.onTrickScreen(kTour))
        return 0;
    bool nombre = false;
    const int layout = fenetre.compteurdejeu.toInt(&nombre);
    if (!nombre || layout < 1 || layout > layoutCount86)
        return 0;
    return placeIn(clock86(layout), carte) + 1;
}

bool enQueue(int position)
{
    return position == 9 || position == 10;
}

void encadrerhorloge(Cartes& fenetre, int k)
{
    platform::Surface& page = *fenetre.page;
    for (int p = 1; p <= int(clockPositions86().size()); ++p)
        drawCardFrame(page, clockPositions86()[p - 1], p == k ? rouge : page.backColor());
}

void encadrer(Cartes& fenetre, const QString& carte)
{
    if (const int k = position(fenetre, carte))
        encadrerhorloge(fenetre, k);
}

void retirerDeLaQueue(Cartes& fenetre, const QString& carte)
{
    const int k = position(fenetre, carte);
    if (!enQueue(k))
        return;
    drawCardFrame(*fenetre.page, clockPositions86()[k - 1], fenetre.page->backColor());
    fenetre.card(carte)->setVisible(false);
}

void installerCartes86(Cartes& fenetre)
{
    CardReactions reactions;
    reactions.carries = [](const QString& carte) {
        for (int layout = 1; layout <= layoutCount86; ++layout)
            if (placeIn(clock86(layout), carte) >= 0)
                return true;
        return false;
    };
    reactions.leftDown = [&fenetre](const QString& carte) { encadrer(fenetre, carte); };
    reactions.rightDown = [&fenetre](const QString& carte) { retirerDeLaQueue(fenetre, carte); };
    addCardReactions(fenetre, kTour, std::move(reactions));
}

// The trick timer's flickering circles.
const CircleAnimation circles = {{{200, 220}}, {randomCircle(70), ellipse(30), circle(15)}};

} // namespace

void installerTour86(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        fenetre.page->setFocus();
        const int layout = randomDraw(layoutCount86, 1);
        fenetre.compteurdejeu = QString::number(layout);
        layCards(fenetre, clock86(layout), Face::Up, Stacking::AsLaid);
        const QColor gris(120, 120, 120);
        fenetre.page->setFillStyle(0);
        fenetre.page->setFillColor(gris);
        fenetre.page->circle(600, 220, 20, gris);
        fenetre.Timer1->setEnabled(true);
    });
    installerCartes86(fenetre);
    addCircles(fenetre, kTour, circles);
    app::addTimerKeys(fenetre, kTour);
}

} // namespace cards
