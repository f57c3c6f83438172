#pragma once
// The instruction-box scripts of the card tricks played wholly in their start: an opening
// question, then boxes that only ask for OK, some followed by something to show.
#include <QString>
#include <functional>
#include <vector>

namespace cards {

// "Instructions pour le magicien" or "Instructions pour le spectateur".
enum class Recipient { Magician, Spectator };
QString instructionsTitle(Recipient recipient);
inline QString boitemagicien() { return instructionsTitle(Recipient::Magician); }
inline QString boitespectateur() { return instructionsTitle(Recipient::Spectator); }

struct InstructionStep {
    const char* text;
    Recipient recipient;
    std::function<void()> then;   // run once the box is closed; may be empty
};

// Asks " Voulez-vous commencer ?" (OK and Cancel); on OK shows every step's box (style 64)
// in order. False when the magician did not start.
bool playInstructions(const std::vector<InstructionStep>& steps);

} // namespace cards
