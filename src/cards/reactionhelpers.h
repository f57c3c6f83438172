#pragma once
// What the card reactions of several tricks share: adding a trick's card reactions to
// those another file may already have given it, the frame drawn around a card, a card's
// place in a layout, and turning a card face down.
#include "cards/cardevents.h"
#include "cards/layouts.h"
#include <QColor>
#include <QPoint>
#include <QString>

namespace platform {
class ImageControl;
class Surface;
}

namespace cards {

class Cartes;

// Adds these reactions to trick N°number's card images after the ones it already has.
void addCardReactions(Cartes& fenetre, int number, CardReactions reactions);

// The outline of the box 5 pixels outside the 71 x 96 card whose top-left corner is at
// 'corner', in the page's current line width. Its inside is never painted: the fill style
// is set transparent first, whatever an earlier screen or tick left.
void drawCardFrame(platform::Surface& page, QPoint corner, const QColor& colour);

// Where the card stands in the layout (0 for the first card laid), -1 if it is not there.
int placeIn(const CardLayout& layout, const QString& card);

// The card takes the picture that cardback holds now.
void showBack(const Cartes& fenetre, platform::ImageControl& image);

} // namespace cards
