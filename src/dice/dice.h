#pragma once
// The three dice of the dice window and their launchers: the face drawing, the roll and
// the launchers' presses, which the tricks played on rolled dice and their part changes use.
#include "app/fenetretour.h"
#include <QColor>
#include <vector>

namespace dice {

class Deajouer;

// Dice and launchers are numbered 1 (left) to 3 (right), as dice1..dice3 and Image1..Image3.
platform::Surface* die(Deajouer& window, int number);
platform::ImageControl* launcher(Deajouer& window, int number);
float& diePoints(Deajouer& window, int number);
// The pips' colour belongs to the die's place: blue, yellow, green from left to right.
QColor pipColour(int number);

// Draws the face of value v on the die; a value that is no face (0: not rolled since the
// last page reset) leaves the die as it is.
void dessinerde(Deajouer& window, int number, float value);

// A roll of the die: a face at random, drawn, with its sound.
void rollDie(Deajouer& window, int number);

// Reactions of the dice and launchers of a rolling trick: a die's Click rolls it on the
// screen captioned caption (any trick screen when empty), never on a text page.
void reactToDice(Deajouer& window, const QString& control, const app::MouseEvent& event,
                 const QString& caption = {});

// The opening scene of a rolling trick: these dice and their launchers shown and enabled,
// the others hidden and disabled.
void showDice(Deajouer& window, const std::vector<int>& numbers);

// A trick played on rolled dice: its start shows these dice after the common start, and
// its dice roll on its screen captioned caption, or on any of its screens when empty.
void addRollingDice(Deajouer& window, int number, std::vector<int> numbers,
                    const QString& caption = {});

} // namespace dice
