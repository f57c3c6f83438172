#pragma once
// The three dice of the dice window and their launchers: the face drawing, the roll and
// the launchers' presses, shared by the rolling tricks and by N°28's part changes.
#include "app/fenetretour.h"
#include <QColor>
#include <vector>

namespace dice {

class Deajouer;

// Dice and launchers are numbered 1 (left) to 3 (right), as dice1..dice3 and Image1..Image3.
platform::Surface* de(Deajouer& fenetre, int numero);
platform::ImageControl* lanceur(Deajouer& fenetre, int numero);
float& pointsDe(Deajouer& fenetre, int numero);
// The pips' colour belongs to the die's place: blue, yellow, green from left to right.
QColor couleurPoints(int numero);

// Draws the face of value v on the die; a value that is no face (0: not rolled since the
// last page reset) leaves the die as it is.
void dessinerde(Deajouer& fenetre, int numero, float valeur);

// A roll of the die: a face at random, drawn, with its sound.
void lancerDe(Deajouer& fenetre, int numero);

// Reactions of the dice and launchers of a rolling trick: a die's Click rolls it on the
// screen captioned ecran (any trick screen when empty), never on a text page.
void reactionDes(Deajouer& fenetre, const QString& control, const app::MouseEvent& event,
                 const QString& ecran = {});

// The opening scene of a rolling trick: these dice and their launchers shown and enabled,
// the others hidden and disabled.
void montrerDes(Deajouer& fenetre, const std::vector<int>& numeros);

// A trick played on rolled dice: its start shows these dice after the common start, and
// its dice roll on its screen captioned ecran, or on any of its screens when empty.
void installerDesQuiRoulent(Deajouer& fenetre, int number, std::vector<int> numeros,
                            const QString& ecran = {});

} // namespace dice
